// The copy and export formats of the main table: the text report written out by hand blank
// by blank, the column numbers users type, the letters-box heading, the row-by-row and
// grouped verse copies, the workbooks and the surahs of a verse table with their sums.
#include "SearchCommand.h"
#include "TableReport.h"

#include <gtest/gtest.h>

namespace {

// Lines as one text, shown readably when a comparison fails.
std::string text(const QStringList &lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// Builds n blanks, so the expected report lines spell out their padding counts exactly.
QString b(int n) { return QString(n, QLatin1Char(' ')); }
QString dashes(int n) { return QString(n, QLatin1Char('-')); }

// Verse rows: global, sequence, label, verse number, text, words, letters, percent, repetition.
struct VerseRow {
    // Each field is copied as UTF-8 into columns 2 to 8 of its row; verseGrid makes the global and
    // sequence numbers itself.
    const char *label;
    const char *verse;
    const char *text;
    const char *words;
    const char *letters;
    const char *percent;
    const char *repetition;
};

// Builds a nine-column grid with the headers in row 0 and one row per VerseRow below. Column 0
// gets r*10 and column 1 gets r, for example 20 and 2 on the second row, so a test can tell which
// of the two an export reads.
StringGridData verseGrid(const std::vector<VerseRow> &rows)
{
    StringGridData g;
    // setCell and the grid size take the column first and the row second.
    g.setColCount(9);
    g.setRowCount(int(rows.size()) + 1);
    const char *heads[] = {"", "التسلسل", "السورة", "رقم الآية", "نص الآية الكريمة", "الكلمات", "الحروف", "النسبة", "التكرار"};
    for (int c = 0; c < 9; ++c)
        g.setCell(c, 0, QString::fromUtf8(heads[c]));
    int r = 1;
    for (const VerseRow &v : rows) {
        g.setCell(0, r, QString::number(r * 10));
        g.setCell(1, r, QString::number(r));
        g.setCell(2, r, QString::fromUtf8(v.label));
        g.setCell(3, r, QString::fromUtf8(v.verse));
        g.setCell(4, r, QString::fromUtf8(v.text));
        g.setCell(5, r, QString::fromUtf8(v.words));
        g.setCell(6, r, QString::fromUtf8(v.letters));
        g.setCell(7, r, QString::fromUtf8(v.percent));
        g.setCell(8, r, QString::fromUtf8(v.repetition));
        ++r;
    }
    return g;
}

// Two rows of surah 2, verses 5 and 6. Their sequence numbers are 1 and 2, and their repetitions
// are 2 and 3; several tests below share this grid.
StringGridData twoVerses()
{
    return verseGrid({{"002-البقرة", "5", "نص أ", "4", "17", "23.52941", "2"},
                      {"002-البقرة", "6", "نص ب", "10", "40", "25.00000", "3"}});
}

} // namespace

// Without the repetition column the report starts with infoBar and the sort line, and a rule of 75
// dashes frames the header and rows. Every field is padded to a fixed width: "1" plus nine blanks
// fills the same ten places as the sequence heading plus three.
TEST(TableReport, VerseReportWithoutRepetitionOrText)
{
    TableReport::Source s;
    s.infoBar = QStringLiteral("الآيات 2");
    // The caption starts with a blank, which gives the space after the fixed sort prefix in the
    // second line.
    s.sortCaption = QStringLiteral(" ترتيب المصحف");
    s.searchText = QStringLiteral("الرحمن");   // no search line without the repetition column
    s.first = 1;
    s.last = 2;
    // No text lines appear because withText is false.
    const QStringList expected = {
        QStringLiteral("الآيات 2"),
        QStringLiteral("فرز حسب ترتيب المصحف"),
        dashes(75),
        QStringLiteral("التسلسل") + b(3) + QStringLiteral("السُورة") + b(10) + QStringLiteral("الآية") + b(8)
            + QStringLiteral("الكلمات") + b(6) + QStringLiteral("الحروف") + b(7) + QStringLiteral("النسبة") + b(7),
        dashes(75),
        QStringLiteral("1") + b(9) + QStringLiteral("002-البقرة") + b(7) + QStringLiteral("5") + b(11) + QStringLiteral("4")
            + b(12) + QStringLiteral("17") + b(10) + QStringLiteral("23.52941") + b(6),
        QStringLiteral("2") + b(9) + QStringLiteral("002-البقرة") + b(7) + QStringLiteral("6") + b(11) + QStringLiteral("10")
            + b(11) + QStringLiteral("40") + b(10) + QStringLiteral("25.00000") + b(6),
        dashes(75),
    };
    EXPECT_EQ(text(TableReport::report(twoVerses(), s)), text(expected));
}

// With selectedOnly the count of selected rows (last - first + 1 = 1) replaces infoBar, and the
// repetition column adds a search line giving the phrase and its letter count. The rule widens to
// 80 and the other padding shrinks. withText adds an empty line and then the verse text indented
// by nine blanks under the row.
TEST(TableReport, SelectedVerseWithRepetitionAndText)
{
    TableReport::Source s;
    s.withText = true;
    s.selectedOnly = true;
    s.withRepetition = true;
    s.searchText = QStringLiteral("الرحمن");
    s.searchLetters = 6;
    s.infoBar = QStringLiteral("not written");
    s.first = 2;     // the selection
    s.last = 2;
    const QStringList expected = {
        QStringLiteral("عبارة البحث: ( الرحمن ) عدد حروفها 6"),
        QStringLiteral("الآيات المحددة : 1"),
        dashes(80),
        QStringLiteral("التسلسل") + b(2) + QStringLiteral("السُورة") + b(9) + QStringLiteral("الآية") + b(7)
            + QStringLiteral("الكلمات") + b(5) + QStringLiteral("الحروف") + b(6) + QStringLiteral("النسبة") + b(7)
            + QStringLiteral("التكرار") + b(2),
        dashes(80),
        QStringLiteral("2") + b(8) + QStringLiteral("002-البقرة") + b(6) + QStringLiteral("6") + b(10) + QStringLiteral("10")
            + b(10) + QStringLiteral("40") + b(9) + QStringLiteral("25.00000") + b(6) + QStringLiteral("3") + b(8),
        QString(),
        b(9) + QStringLiteral("نص ب"),
        dashes(80),
    };
    EXPECT_EQ(text(TableReport::report(twoVerses(), s)), text(expected));

    // The idle search box gives no search line.
    s.searchText = SearchCommand::kIdleText;
    // The report now opens straight on the selected-rows count.
    EXPECT_EQ(TableReport::report(twoVerses(), s).first(), QStringLiteral("الآيات المحددة : 1"));
}

// A surah grid is reported with its own header, and withText adds nothing to it. The value 2 from
// column 1 appears after the name under the number heading. The 18-digit last cell is written
// whole, with no padding after it.
TEST(TableReport, SurahReportIgnoresTextAndKeepsLongCellsWhole)
{
    StringGridData g;
    g.setColCount(8);
    // Row 0 stays empty, since the surah report writes its own headings.
    g.setRowCount(2);
    const char *cells[] = {"1", "2", "البقرة", "87", "286", "6144", "25613", "123456789012345678"};
    for (int c = 0; c < 8; ++c)
        g.setCell(c, 1, QString::fromUtf8(cells[c]));
    TableReport::Source s;
    s.verses = false;
    s.withText = true;
    s.selectedOnly = true;
    s.first = 1;
    s.last = 1;
    const QStringList expected = {
        QStringLiteral("السُور المحددة : 1"),
        dashes(80),
        QStringLiteral("التسلسل") + b(2) + QStringLiteral("السُورة") + b(7) + QStringLiteral("الرقم") + b(2)
            + QStringLiteral("النزول") + b(4) + QStringLiteral("الآيات") + b(4) + QStringLiteral("الكلمات") + b(4)
            + QStringLiteral("الحروف") + b(4) + QStringLiteral("النسبة") + b(9),
        dashes(80),
        QStringLiteral("1") + b(8) + QStringLiteral("البقرة") + b(8) + QStringLiteral("2") + b(6) + QStringLiteral("87") + b(8)
            + QStringLiteral("286") + b(6) + QStringLiteral("6144") + b(7) + QStringLiteral("25613") + b(5)
            + QStringLiteral("123456789012345678"),
        dashes(80),
    };
    EXPECT_EQ(text(TableReport::report(g, s)), text(expected));
}

// exportColumn turns the 1-based column number a user types into a grid column, or -1. In the
// verse table n maps to column n. In the surah table n maps to n - 1. Number 8 (verses) or 9
// (surahs) is only accepted when sortItems is 8, which is when the repetition column is shown.
// Zero, negative and very large numbers all give -1.
TEST(TableReport, ColumnNumbersCountTheVisibleColumns)
{
    struct Case {
        qint64 typed;
        bool verses;
        int sortItems;
        int column;
    } cases[] = {
        {1, true, 7, 1},    // the sequence column in both tables
        {1, false, 7, 0},
        {4, true, 7, 4},    // the verse text
        {7, true, 7, 7},
        {8, true, 7, -1},   // the repetition column only while present
        {8, true, 8, 8},
        {8, false, 7, 7},
        {9, false, 7, -1},
        {9, false, 8, 8},
        {0, true, 7, -1},
        {-2, false, 8, -1},
        {1LL << 40, true, 8, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TableReport::exportColumn(c.typed, c.verses, c.sortItems), c.column)
            << c.typed << (c.verses ? " verses" : " surahs") << " with " << c.sortItems;

    // Column 3 with last row 2 gives the header followed by rows 1 and 2.
    const QStringList col = TableReport::columnLines(twoVerses(), 3, 2);
    EXPECT_EQ(col, (QStringList{QStringLiteral("رقم الآية"), QStringLiteral("5"), QStringLiteral("6")}));
}

// With one row selected, the heading names that verse or surah with its counts. A verse heading
// also adds a " " line and the text in braces. With two rows the heading becomes a count phrase. A
// rule of 16 dashes then comes before the box lines.
TEST(TableReport, LettersBoxHeadingFollowsTheSelection)
{
    const StringGridData g = twoVerses();
    // The second line is the dash line that the whole-table case below lacks.
    const QStringList oneText = {QStringLiteral("الحروف"), QStringLiteral("-----"), QStringLiteral(" 03 = ب")};
    const QString rule = dashes(16);
    EXPECT_EQ(TableReport::lettersExport(oneText, g, true, 1, 1),
              (QStringList{QStringLiteral("سورة 002-البقرة الآية رقم 5 الكلمات 4 الحروف 17"), QStringLiteral(" "),
                           QStringLiteral("{ نص أ }"), rule}
               + oneText));
    EXPECT_EQ(TableReport::lettersExport(oneText, g, true, 1, 2),
              (QStringList{QStringLiteral("إحصاء حروف  آيتين إثنتين المحددة في جدول الآيات"), rule} + oneText));

    StringGridData surahs;
    const char *cells[] = {"1", "2", "البقرة", "87", "286", "6144", "25613"};
    for (int c = 0; c < 7; ++c)
        surahs.setCell(c, 1, QString::fromUtf8(cells[c]));
    EXPECT_EQ(TableReport::lettersExport(oneText, surahs, false, 1, 1),
              (QStringList{QStringLiteral("سورة البقرة الآيات 286 الكلمات 6144 الحروف 25613"), rule} + oneText));
    EXPECT_EQ(TableReport::lettersExport(oneText, surahs, false, 1, 2).first(),
              QStringLiteral("إحصاء حروف  سُورتين إثنتين المحددة في جدول السور"));

    // The whole table's statistics: no heading.
    const QStringList whole = {QStringLiteral("الحروف"), QStringLiteral("الآيات 2"), QStringLiteral(" 03 = ب")};
    // When the second box line is not the dash line, only the rule is put before the box.
    EXPECT_EQ(TableReport::lettersExport(whole, g, true, 1, 1), QStringList{rule} + whole);
}

// groupedCopy joins consecutive rows of the same surah whose verse numbers rise by exactly one.
// They go into one brace with each number after its text and a "first - last" citation. Descending
// rows, a row of another surah in between, or a rise across two surahs keep every row on its own
// line. The citation drops the number prefix and the blanks from the label.
TEST(TableReport, GroupedCopyJoinsAdjacentRisingVerses)
{
    struct Case {
        const char *what;
        std::vector<VerseRow> rows;
        QStringList lines;
    };
    const Case cases[] = {
        {"5, 6, 7 and 9",
         {{"002-البقرة", "5", "أ", "", "", "", ""},
          {"002-البقرة", "6", "ب", "", "", "", ""},
          {"002-البقرة", "7", "ج", "", "", "", ""},
          {"002-البقرة", "9", "د", "", "", "", ""}},
         {QStringLiteral("{ أ (5) ب (6) ج (7) }  [البقرة: 5 - 7]."), QStringLiteral("{ د }  [البقرة: 9].")}},
        {"descending",
         {{"002-البقرة", "9", "د", "", "", "", ""},
          {"002-البقرة", "7", "ج", "", "", "", ""},
          {"002-البقرة", "6", "ب", "", "", "", ""}},
         {QStringLiteral("{ د }  [البقرة: 9]."), QStringLiteral("{ ج }  [البقرة: 7]."), QStringLiteral("{ ب }  [البقرة: 6].")}},
        {"another row between",
         {{"002-البقرة", "5", "أ", "", "", "", ""},
          {"003-آل عمران", "1", "م", "", "", "", ""},
          {"002-البقرة", "6", "ب", "", "", "", ""}},
         {QStringLiteral("{ أ }  [البقرة: 5]."), QStringLiteral("{ م }  [آلعمران: 1]."), QStringLiteral("{ ب }  [البقرة: 6].")}},
        {"same verse number in the next surah",
         {{"002-البقرة", "286", "أ", "", "", "", ""}, {"003-آل عمران", "287", "ب", "", "", "", ""}},
         {QStringLiteral("{ أ }  [البقرة: 286]."), QStringLiteral("{ ب }  [آلعمران: 287].")}},
        {"a run at the end",
         {{"001-الفاتحة", "1", "أ", "", "", "", ""},
          {"003-آل عمران", "199", "ب", "", "", "", ""},
          {"003-آل عمران", "200", "ج", "", "", "", ""}},
         {QStringLiteral("{ أ }  [الفاتحة: 1]."), QStringLiteral("{ ب (199) ج (200) }  [آلعمران: 199 - 200].")}},
    };
    for (const Case &c : cases) {
        const StringGridData g = verseGrid(c.rows);
        // The arguments are the first and last rows, so every row is copied.
        EXPECT_EQ(TableReport::groupedCopy(g, 1, int(c.rows.size())), c.lines) << c.what;
    }
}

TEST(TableReport, RowCopyCitesEachRow)
{
    const StringGridData g = verseGrid({{"003-آل عمران", "7", "نص", "", "", "", ""}, {"002-البقرة", "5", "أ", "", "", "", ""}});
    // Verse rows are copied one per row with two blanks before the verse number. The row order is
    // kept even when the surahs are out of order.
    EXPECT_EQ(TableReport::rowCopy(g, true, 1, 2, {}),
              (QStringList{QStringLiteral("{ نص }  [آلعمران:  7]."), QStringLiteral("{ أ }  [البقرة:  5].")}));

    StringGridData surahs;
    surahs.setCell(1, 1, QStringLiteral("3"));
    surahs.setCell(2, 1, QStringLiteral("آل عمران"));
    // In surah mode the text is looked up by the surah number in column 1, so index 3 serves surah
    // 3. An empty paragraph follows the citation.
    const QStringList texts = {QString(), QString(), QString(), QStringLiteral("الم (1)")};
    EXPECT_EQ(TableReport::rowCopy(surahs, false, 1, 1, texts),
              (QStringList{QStringLiteral("{ الم (1) }  [سُورة آل عمران]."), QString()}));

    const QStringList paragraphs = {QStringLiteral("{ أ < ب }"), QString()};
    // Each paragraph ends with a newline, so two paragraphs give two newlines.
    EXPECT_EQ(TableReport::plainText(paragraphs), QStringLiteral("{ أ < ب }\n\n"));
    // The rich text sets right-to-left direction and the given font, and it escapes the '<' in the
    // text.
    const QString html = TableReport::richText(paragraphs, QStringLiteral("KFGQPC Uthmanic Script HAFS"));
    EXPECT_TRUE(html.contains(QStringLiteral("dir=\"rtl\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-family:'KFGQPC Uthmanic Script HAFS'")));
    EXPECT_TRUE(html.contains(QStringLiteral("{ أ &lt; ب }")));
}

TEST(TableReport, WorkbooksCarryTheShownColumns)
{
    const StringGridData g = twoVerses();
    // Verse grid, repetition shown, last row 2 and infoBar as the title. The title is merged over
    // a1:h1, and the columns start on row 3.
    const Spreadsheet::Workbook book = TableReport::tableWorkbook(g, true, true, 2, QStringLiteral("الآيات 2"));
    EXPECT_EQ(book.title, QStringLiteral("الآيات 2"));
    EXPECT_EQ(book.mergeRange, QStringLiteral("a1:h1"));
    ASSERT_EQ(book.columns.size(), 9);
    const char *starts[] = {"a3", "b3", "c3", "d3", "e3", "f3", "g3", "h3", "i3"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(book.columns[i].startCell, QLatin1String(starts[i]));
    EXPECT_EQ(book.columns[0].cells, (QStringList{QStringLiteral("التسلسل"), QStringLiteral("1"), QStringLiteral("2")}));
    // The surah label "002-البقرة" is split into a number column holding 2 and a name column
    // holding البقرة.
    EXPECT_EQ(book.columns[1].cells, (QStringList{QStringLiteral("رقم السورة"), QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(book.columns[2].cells, (QStringList{QStringLiteral("اسم السورة"), QStringLiteral("البقرة"), QStringLiteral("البقرة")}));
    EXPECT_EQ(book.columns[8].cells, (QStringList{QStringLiteral("التكرار"), QStringLiteral("2"), QStringLiteral("3")}));
    // Without repetition one column fewer is written.
    EXPECT_EQ(TableReport::tableWorkbook(g, true, false, 2, QString()).columns.size(), 8);

    // A long name is cut to twelve characters.
    const StringGridData longName = verseGrid({{"004-abcdefghijklmnop", "1", "", "", "", "", ""}});
    EXPECT_EQ(TableReport::tableWorkbook(longName, true, false, 1, QString()).columns[2].cells.value(1),
              QStringLiteral("abcdefghijkl"));

    // Column 6 (letters) up to row 2 becomes one untitled column at a1, holding the header and the
    // values 17 and 40.
    const Spreadsheet::Workbook one = TableReport::columnWorkbook(g, 6, 2);
    EXPECT_TRUE(one.title.isEmpty());
    ASSERT_EQ(one.columns.size(), 1);
    EXPECT_EQ(one.columns[0].startCell, QStringLiteral("a1"));
    EXPECT_EQ(one.columns[0].cells, (QStringList{QStringLiteral("الحروف"), QStringLiteral("17"), QStringLiteral("40")}));
}

TEST(TableReport, SurahsOfVersesInFirstAppearanceWithSums)
{
    const StringGridData g = verseGrid({{"003-آل عمران", "1", "", "", "", "", "4"},
                                        {"002-البقرة", "1", "", "", "", "", "2"},
                                        {"003-آل عمران", "2", "", "", "", "", "1"},
                                        {"002-البقرة", "9", "", "", "", "", "0"}});
    // Surahs are listed in the order they first appear, and each one's repetitions are summed.
    // Surah 3 gets 4 + 1 = 5, surah 2 gets 2 + 0 = 2, and the total is 7.
    const TableReport::SurahSums all = TableReport::surahsOfVerses(g, 1, 4);
    EXPECT_EQ(all.surahs, (QVector<int>{3, 2}));
    EXPECT_EQ(all.sums, (QVector<qint64>{5, 2}));
    EXPECT_EQ(all.total, 7);
    // Limiting the range to row 2 gives only that row's surah.
    EXPECT_EQ(TableReport::surahsOfVerses(g, 2, 2).surahs, QVector<int>{2});
}
