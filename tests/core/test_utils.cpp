/*
 * Checks the shared Tri helpers: padding and blank-edge tests, save-name checks, listing and
 * comparing saved files in a folder, reversing list sections and grid rows, and finding rows by
 * number or by a word's first or last letter. It also covers column totals and percentages, the
 * column choice for statistics, and the repetition-of-repetition table that modd builds. Grids are
 * made with gridOf, whose row 0 is the heading, and read back with column, which skips that row,
 * so every expected list starts at the first data row. The totals tests pass a Corpus whose texts
 * matter only in code mode.
 */
#include "Corpus.h"
#include "TextFile.h"
#include "TriUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A grid from rows of cells, row 0 being the heading row.
StringGridData gridOf(const QList<QStringList> &rows, int cols = 9)
{
    StringGridData g;
    g.setColCount(cols);
    // The row count is the number of lists given, heading included; nine columns by default cover
    // every column index the totals tests touch.
    g.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.setCell(c, r, rows[r][c]);
    return g;
}

QStringList column(const StringGridData &g, int col)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r)
        out << g.cell(col, r);
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Text tests and padding

TEST(TriUtils, PaddingAndBlankEdges)
{
    // Text shorter than n is padded with blanks on the right up to n characters; longer text, text
    // of exactly n ("سورة" has four letters) and a negative n come back unchanged.
    struct { QString text; int n; QString padded; } pads[] = {
        {"ab", 5, "ab   "}, {"abcdef", 5, "abcdef"}, {"", 2, "  "}, {"سورة", 4, "سورة"}, {"x", -1, "x"},
    };
    for (const auto &p : pads)
        EXPECT_EQ(Tri::ikmal_jomla(p.text, p.n), p.padded) << p.text.toStdString();

    // Only a space at either end counts: a tab in front does not, and the empty string has no edge
    // at all.
    struct { QString text; bool edge; } edges[] = {
        {"", false}, {" a", true}, {"a ", true}, {" ", true}, {"a b", false}, {"\ta", false},
    };
    for (const auto &e : edges)
        EXPECT_EQ(Tri::yamin_yasar_espase(e.text), e.edge) << e.text.toStdString();

    // Membership is an exact match of a whole item, so the empty item is found, but a prefix or a
    // trailing blank is not.
    const QStringList items{"بسم", "الله", ""};
    EXPECT_TRUE(Tri::if_inclu("الله", items));
    EXPECT_TRUE(Tri::if_inclu("", items));
    EXPECT_FALSE(Tri::if_inclu("الل", items));
    EXPECT_FALSE(Tri::if_inclu("بسم ", items));
}

// ---------------------------------------------------------------------------------------
// Save names

TEST(TriUtils, SaveNameChecksInOrder)
{
    const QStringList saved{"قائمة", "a.b"};
    // The checks run in order: empty means cancelled, then edge blanks (" ../x" stops there), then
    // an existing name, then unsafe forms such as separators, names made only of dots, and control
    // characters. Dots inside a name, or followed by other characters, are allowed.
    struct { QString name; Tri::SaveName expected; } cases[] = {
        {"", Tri::SaveName::Cancelled},
        {"جديدة", Tri::SaveName::Ok},
        {"a.b.c", Tri::SaveName::Ok},
        {"..x", Tri::SaveName::Ok},
        {" قائمة", Tri::SaveName::EdgeBlank},
        {"قائمة ", Tri::SaveName::EdgeBlank},
        {" ../x", Tri::SaveName::EdgeBlank},   // the blank rule comes first
        {"قائمة", Tri::SaveName::Exists},
        {"a.b", Tri::SaveName::Exists},
        {"../../etc/passwd", Tri::SaveName::Unsafe},
        {"x/y", Tri::SaveName::Unsafe},
        {"..\\x", Tri::SaveName::Unsafe},
        {".", Tri::SaveName::Unsafe},
        {"..", Tri::SaveName::Unsafe},
        {"...", Tri::SaveName::Unsafe},
        {QStringLiteral("a\u0000b"), Tri::SaveName::Unsafe},
        {QStringLiteral("a\nb"), Tri::SaveName::Unsafe},
        {QStringLiteral("a\tb"), Tri::SaveName::Unsafe},
        {QStringLiteral("a\u007Fb"), Tri::SaveName::Unsafe},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tri::check_ism(c.name, saved), c.expected) << c.name.toStdString();
    EXPECT_FALSE(Tri::ism_salim(""));
    EXPECT_FALSE(Tri::kUnsafeNameMessage.isEmpty());
}

// ---------------------------------------------------------------------------------------
// Saved files

TEST(TriUtils, ListingStripsTheExtensionAndSkipsFolders)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path() + "/qaima";
    // A folder whose name fits the pattern must be skipped, and the files with other extensions
    // must not be listed either.
    ASSERT_TRUE(QDir().mkpath(dir + "/y.qaima"));   // a folder: not listed
    ASSERT_TRUE(TextFile::writeLines(dir + "/x.qaima", {"1"}));
    ASSERT_TRUE(TextFile::writeLines(dir + "/أسماء الله.qaima", {"2"}));
    ASSERT_TRUE(TextFile::writeLines(dir + "/z.txt", {"3"}));
    ASSERT_TRUE(TextFile::writeLines(dir + "/w.ayate", {"4"}));
    // No name could open these: the extension alone, dots, another case of the extension.
    for (const char *file : {".qaima", "...qaima", "v.QAIMA"})
        ASSERT_TRUE(TextFile::writeLines(dir + "/" + file, {"5"}));

    // Listed names are appended after "kept", and the step count equals the two names listed.
    QStringList names{"kept"};   // the list is not cleared first
    int steps = 0;               // the caller's step runs once per listed file
    Tri::files(dir + "/", "*.qaima", names, [&] { ++steps; });
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(names.first(), "kept");
    QStringList listed = names.mid(1);
    // Sorted before comparing, because the order in which the folder lists its files is not part
    // of the contract.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"x", "أسماء الله"}));

    QStringList none;
    // A folder that does not exist lists nothing and leaves the list empty.
    Tri::files(tmp.path() + "/missing", "*.qaima", none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(TriUtils, SameContentIsFoundInAnySavedFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path();
    ASSERT_TRUE(TextFile::writeLines(dir + "/a.qaima", {"بسم", "الله"}, true));   // with BOM
    ASSERT_TRUE(TextFile::writeLines(dir + "/b.qaima", {"الرحمن"}));
    ASSERT_TRUE(TextFile::writeLines(dir + "/c.txt", {"الرحيم"}));

    // files_try2 is true when no file matching the pattern holds the same lines. The BOM written
    // into a.qaima does not keep its lines from matching, so the first two lists are not unique.
    struct { QStringList lines; bool unique; } lists[] = {
        {{"بسم", "الله"}, false},
        {{"الرحمن"}, false},
        {{"الله", "بسم"}, true},     // order matters
        {{"بسم", "الله", ""}, true}, // so does an extra empty item
        {{"الرحيم"}, true},          // other extensions are not compared
        {{}, true},
    };
    for (const auto &l : lists)
        EXPECT_EQ(Tri::files_try2(dir, "*.qaima", l.lines), l.unique) << l.lines.join('|').toStdString();

    // Pages: the text of the page, whatever its line-ending style.
    ASSERT_TRUE(TextFile::writeText(dir + "/p.saf7a", QStringLiteral("سطر أول\r\nسطر ثان")));
    // The page was saved with CRLF and is compared with LF text, yet it is found, so line ends do
    // not count; a mere first line of the page is not a match.
    EXPECT_FALSE(Tri::files_try(dir, "*.saf7a", QStringLiteral("سطر أول\nسطر ثان")));
    EXPECT_TRUE(Tri::files_try(dir, "*.saf7a", QStringLiteral("سطر أول")));
    EXPECT_TRUE(Tri::files_try(dir + "/missing", "*.saf7a", QStringLiteral("سطر أول")));

    // The caller's step runs after each file compared, up to the one found.
    int steps = 0;
    // No .qaima file holds this line, so both a.qaima and b.qaima are compared and the step runs
    // twice.
    EXPECT_TRUE(Tri::files_try2(dir, "*.qaima", {"الرحيم"}, [&] { ++steps; }));
    EXPECT_EQ(steps, 2);
}

// ---------------------------------------------------------------------------------------
// List reordering

TEST(TriUtils, SectionMarkersAndReversal)
{
    QStringList items{"head", "---a", "1", "2", "3", " ---b", "tail"};
    // The opening marker is at index 1 and the closing one at 5; the closing marker is found even
    // behind a blank, and only the items between the two are reversed.
    EXPECT_EQ(Tri::alkhat(items), 1);
    EXPECT_EQ(Tri::alkhat_2(items), 5);
    Tri::trilistbox(items);
    EXPECT_EQ(items, (QStringList{"head", "---a", "3", "2", "1", " ---b", "tail"}));

    QStringList noClose{"---", "1", "2"};
    // Without a closing marker alkhat_2 gives -1 and trilistbox leaves the list alone.
    EXPECT_EQ(Tri::alkhat_2(noClose), -1);
    Tri::trilistbox(noClose);
    EXPECT_EQ(noClose, (QStringList{"---", "1", "2"}));

    QStringList swapped{" ---", "1", "2", "---"};
    // With the blank-led marker first and the plain one last, nothing is reversed.
    Tri::trilistbox(swapped);
    EXPECT_EQ(swapped, (QStringList{" ---", "1", "2", "---"}));
}

TEST(TriUtils, KeepReverseAndRewriteLetterLines)
{
    // trilistbox_2 keeps the first n + 1 items in reverse: n = 2 keeps a, b and c as c, b, a. An n
    // past the end reverses the whole list, and -1 empties it.
    struct { int n; QStringList in, out; } reversals[] = {
        {2, {"a", "b", "c", "d", "e"}, {"c", "b", "a"}},
        {4, {"a", "b", "c", "d", "e"}, {"e", "d", "c", "b", "a"}},
        {9, {"a", "b"}, {"b", "a"}},
        {-1, {"a", "b"}, {}},
    };
    for (auto r : reversals) {
        Tri::trilistbox_2(r.n, r.in);
        EXPECT_EQ(r.in, r.out) << r.n;
    }

    // ta9deem swaps letter and number around " = " for a number of n digits, and a leading zero is
    // kept.
    EXPECT_EQ(Tri::ta9deem(3, QStringLiteral(" ب = 123")), QStringLiteral(" 123 = ب"));
    EXPECT_EQ(Tri::ta9deem(2, QStringLiteral(" ا = 07")), QStringLiteral(" 07 = ا"));

    QStringList box{QStringLiteral(" ب = 012"), QStringLiteral(" ت = 100"), QStringLiteral(" ث = 001")};
    // With these arguments the first two lines are rewritten to put the number first, and the
    // third line is dropped from the box.
    Tri::istibdallistbox(1, 3, box);
    EXPECT_EQ(box, (QStringList{QStringLiteral(" 012 = ب"), QStringLiteral(" 100 = ت")}));
}

// ---------------------------------------------------------------------------------------
// Grid rows

TEST(TriUtils, GoToRowByTypedNumber)
{
    const StringGridData three = gridOf({{"h"}, {"1"}, {"2"}, {"3"}});
    // Typed numbers from 1 to the last data row pick that row, and a leading zero is read as
    // usual. Zero, numbers too large, decimals, lone punctuation and numbers past 64 bits give 0
    // with kNoSuchRow; an empty answer gives 0 with no message.
    struct { QString answer; int row; bool message; } cases[] = {
        {"", 0, false}, {"1", 1, false}, {"3", 3, false}, {"03", 3, false},
        {"0", 0, true}, {"4", 0, true}, {"12,5", 0, true}, {",", 0, true}, {".", 0, true},
        {"99999999999999999999", 0, true},
    };
    for (const auto &c : cases) {
        // A stale message must be replaced, so a success has to clear it.
        QString msg = "stale";
        EXPECT_EQ(Tri::ba7t_satr(three, c.answer, msg), c.row) << c.answer.toStdString();
        EXPECT_EQ(msg, c.message ? Tri::kNoSuchRow : QString()) << c.answer.toStdString();
    }
    QString msg;
    // A grid with one data row gives 0 even for "1", and no message.
    EXPECT_EQ(Tri::ba7t_satr(gridOf({{"h"}, {"1"}}), "1", msg), 0);   // single data row
    EXPECT_TRUE(msg.isEmpty());
}

TEST(TriUtils, RowReversalKeepsTheSequenceColumn)
{
    auto rows = [] {
        return gridOf({{"0", "1", "2", "3", "4", "5", "6", "7", "8"},
                       {"a0", "1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"},
                       {"b0", "2", "b2", "b3", "b4", "b5", "b6", "b7", "b8"},
                       {"c0", "3", "c2", "c3", "c4", "c5", "c6", "c7", "c8"}});
    };
    StringGridData g = rows();
    // retri_aya reverses the data rows but keeps column 1, the sequence, in place; column 8 shows
    // that it reaches the last column.
    Tri::retri_aya(g);
    EXPECT_EQ(column(g, 1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(g, 0), (QStringList{"c0", "b0", "a0"}));
    EXPECT_EQ(column(g, 8), (QStringList{"c8", "b8", "a8"}));
    EXPECT_EQ(g.cell(4, 0), "4");   // heading untouched

    g = rows();
    g.setCell(0, 1, "1"); g.setCell(0, 2, "2"); g.setCell(0, 3, "3");
    // retri_aya0 keeps column 0 instead, and column 1 is reversed with the rest of the row.
    Tri::retri_aya0(g);
    EXPECT_EQ(column(g, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(g, 1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(column(g, 5), (QStringList{"c5", "b5", "a5"}));

    g = rows();
    g.setRowCount(3);   // only the shown rows are reversed
    // Only the rows within the row count are reversed: row 3, hidden by the smaller count, keeps
    // "c2".
    Tri::retri_soura(g);
    EXPECT_EQ(column(g, 2), (QStringList{"b2", "a2"}));
    EXPECT_EQ(g.cell(2, 3), "c2");
}

TEST(TriUtils, FirstWordByLetter)
{
    const StringGridData words = gridOf({{}, {"", "1", QStringLiteral("كتب")}, {"", "2", QStringLiteral("بيت")},
                                         {"", "3", QStringLiteral("بابٌ")}});
    const StringGridData phrases = gridOf({{}, {"", "1", QStringLiteral("في البيت")}, {"", "2", QStringLiteral("من بعد")}});
    // The letter after "= " in the item is looked for at the start or the end of column 2. On
    // ending ب, كتب in row 1 is found first. For the phrase grid the whole cell's start or end is
    // checked, and the not-found message says phrase instead of word.
    struct { const StringGridData *grid; QString item; bool begins; int row; QString message; } cases[] = {
        {&words, QStringLiteral(" 002 = ب"), true, 2, {}},
        {&words, QStringLiteral(" 002 = ب"), false, 1, {}},
        {&words, QStringLiteral(" 001 = ت"), false, 2, {}},
        {&words, QStringLiteral(" 001 = ج"), true, 0, QStringLiteral(" لا يوجد كلمة تبدأ بـ : ج")},
        {&words, QStringLiteral(" 001 = ج"), false, 0, QStringLiteral(" لا يوجد كلمة تنتهي بـ : ج")},
        {&phrases, QStringLiteral(" 001 = م"), true, 2, {}},
        {&phrases, QStringLiteral(" 001 = د"), false, 2, {}},
        {&phrases, QStringLiteral(" 001 = ج"), true, 0, QStringLiteral(" لا يوجد عبارة تبدأ بـ : ج")},
        {&phrases, QStringLiteral(" 001 = ج"), false, 0, QStringLiteral(" لا يوجد عبارة تنتهي بـ : ج")},
    };
    for (const auto &c : cases) {
        QString msg;
        EXPECT_EQ(Tri::harf_bidaya_nihaya(c.item, *c.grid, c.begins, msg), c.row) << c.item.toStdString();
        EXPECT_EQ(msg, c.message) << c.item.toStdString();
    }
}

// ---------------------------------------------------------------------------------------
// Column totals and percentages

TEST(TriUtils, PercentFormat)
{
    // nisba gives num × 100 / den with five decimals and the whole part padded to three digits:
    // 200/3 rounds to 066.66667, wider parts such as 12345 are not cut, a sign comes before the
    // padding, and a zero denominator gives 000.00000.
    struct { qint64 num, den; QString text; } cases[] = {
        {100, 4, "025.00000"}, {100, 3, "033.33333"}, {200, 3, "066.66667"}, {0, 7, "000.00000"},
        {123456, 10, "12345.60000"}, {100, 0, "000.00000"}, {0, 0, "000.00000"}, {-50, 4, "-012.50000"},
        {5, 1, "005.00000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tri::nisba(c.num, c.den), c.text) << c.num << "/" << c.den;
}

TEST(TriUtilsTotals, TotalsAndPercentagesByKind)
{
    // The Corpus is never read here, since code mode is off.
    const Corpus noText;   // outside code mode no text is read
    // Verse rows: words 5, letters 6, repetition 8; the last row is an empty no-result row
    // and one row has no letters, so zero and missing denominators are both covered.
    auto table = [] {
        return gridOf({{"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"},
                       {"1", "1", "", "", "", "4", "20", "x", "2"},
                       {"2", "2", "", "", "", "3", "0", "x", "3"},
                       {"3", "3", "", "", "", "0", "10", "x", "1"},
                       {"4", "4", "", "", "", "", "", "x", ""}});
    };
    // Column 5 holds words (4, 3, 0, empty), column 6 letters (20, 0, 10, empty) and column 8
    // repetition (2, 3, 1, empty). Kind 3 gives 4/20 = 20%, kind 2 gives 2/4 = 50% and 3/3 = 100%,
    // and kind 1 gives 2/20 and 1/10 = 10%. A zero or empty divisor gives 000.00000, and kind 0
    // writes zeros over the "x" cells.
    struct { int kind; QStringList percents; } kinds[] = {
        {3, {"020.00000", "000.00000", "000.00000", "000.00000"}},  // words / letters
        {2, {"050.00000", "100.00000", "000.00000", "000.00000"}},  // repetition / words
        {1, {"010.00000", "000.00000", "010.00000", "000.00000"}},  // repetition / letters
        {0, {"000.00000", "000.00000", "000.00000", "000.00000"}},  // none checked
    };
    for (const auto &k : kinds) {
        Tri::PercentOptions p;
        p.kind = k.kind;
        StringGridData g = table();
        // The returned text is the column's total, 4 + 3 + 0 = 7, with the empty cell left out.
        EXPECT_EQ(Tri::jam3_3amoud(g, 5, p, noText), "7");
        EXPECT_EQ(column(g, 7), k.percents);
    }

    // Column 6 totals without touching the percentages; digits are read from labels.
    StringGridData g = table();
    EXPECT_EQ(Tri::jam3_3amoud(g, 6, {}, noText), "30");
    // Totalling column 6 with default options leaves column 7 as it was.
    EXPECT_EQ(column(g, 7), (QStringList{"x", "x", "x", "x"}));
    g.setCell(2, 1, QStringLiteral("003-آل عمران"));
    g.setCell(2, 2, QStringLiteral("114-الناس"));
    // Only the digits before the dash are read, so the dash is no minus sign: 3 + 114 = 117.
    EXPECT_EQ(Tri::jam3_3amoud(g, 2, {}, noText), "117");
}

TEST(TriUtilsTotals, CodeModeDividesByTheLetterCountOfTheText)
{
    Tri::PercentOptions p;
    p.codeMode = true;   // column 6 holds code sums, not letters
    Corpus c;
    // In code mode the divisor is the letter count of the row's text in column 4: "بسم الله" has 7
    // letters, and 2/7 gives 028.57143; an empty text gives zero.
    StringGridData verses = gridOf({{}, {"1", "1", "", "", QStringLiteral("بسم الله"), "2", "999", "", "0"},
                                    {"2", "2", "", "", QStringLiteral(""), "1", "5", "", "0"}});
    Tri::jam3_3amoud(verses, 5, p, c);
    EXPECT_EQ(column(verses, 7), (QStringList{"028.57143", "000.00000"}));   // 2 words / 7 letters

    p.verseMode = false;
    // The surah number in column 1 picks the text from souar, so surah 1 reads "قل هو" (4 letters)
    // and gives 2/4 = 50%, while 115, past the list's end, gives 000.00000.
    c.souar = QStringList{QString(), QStringLiteral("قل هو")};
    StringGridData surahs = gridOf({{}, {"1", "1", "", "", "", "2", "999", "", ""},
                                    {"2", "115", "", "", "", "2", "999", "", ""}});
    Tri::jam3_3amoud(surahs, 5, p, c);
    EXPECT_EQ(column(surahs, 7), (QStringList{"050.00000", "000.00000"}));  // 2 words / 4 letters
}

TEST(TriUtilsTotals, ColumnTotalsKeepSignsAndLargeValues)
{
    const Corpus noText;
    // Code sums in the letters column may be negative or beyond 32 bits.
    const QString max = QString::number(std::numeric_limits<qint64>::max());
    const QString min = QString::number(std::numeric_limits<qint64>::min());
    struct Case { QStringList cells; QString total; };
    // Totals are signed 64-bit values that stop at the limits: max + 1 stays max and min - 1 stays
    // min, while max + min = -1 fits and is exact.
    const Case cases[] = {
        {{"-500", "3000000000"}, "2999999500"},
        {{"-500", "-20", "7"}, "-513"},
        {{max, "1"}, max},                    // stops at the limit instead of wrapping
        {{min, "-1"}, min},
        {{max, min}, "-1"},
    };
    for (const Case &c : cases) {
        QList<QStringList> rows = {{"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"}};
        for (const QString &cell : c.cells)
            rows.append({"", "", "", "", "", "", cell, "", ""});
        StringGridData g = gridOf(rows);
        EXPECT_EQ(Tri::jam3_3amoud(g, 6, {}, noText), c.total) << c.cells.join(' ').toStdString();
        // The group-table sum must agree with jam3_3amoud on every one of these columns.
        EXPECT_EQ(Tri::_jam3_3amoud(g, 6), c.total) << c.cells.join(' ').toStdString();
    }
}

TEST(TriUtils, GroupTableColumnSum)
{
    // The heading's 99 is skipped, "12,5" and the empty cell add nothing, and the blanks around 5
    // are allowed: 10 - 3 + 5 = 12.
    const StringGridData g = gridOf({{"h", "99"}, {"", "10"}, {"", "-3"}, {"", "12,5"}, {"", ""}, {"", " 5 "}});
    EXPECT_EQ(Tri::_jam3_3amoud(g, 1), "12");
    // With no data rows the total is "0".
    EXPECT_EQ(Tri::_jam3_3amoud(gridOf({{"h"}}), 0), "0");
}

// ---------------------------------------------------------------------------------------
// Column statistics

TEST(TriUtils, ColumnChoiceForStatistics)
{
    const StringGridData g = gridOf({{"0", "1", "2", "3", "4", "5"}, {"", "", "", "", "", ""}}, 6);
    auto hidden = [](int c) { return c == 4; };
    // The typed number less the offset is the column. Below the first allowed column (3) it is not
    // valid; past the last column, a hidden column or no number at all means no such column. An
    // empty answer gives -1 with the message cleared.
    struct { QString answer; int offset; int column; QString message; } cases[] = {
        {"", 0, -1, {}},
        {"3", 0, 3, {}},
        {"5", 0, 5, {}},
        {"6", 1, 5, {}},
        {"2", 0, -1, Tri::kColumnNotValid},
        {"3", 1, -1, Tri::kColumnNotValid},
        {"6", 0, -1, Tri::kNoSuchColumn},
        {"4", 0, -1, Tri::kNoSuchColumn},   // hidden
        {"12,5", 0, -1, Tri::kNoSuchColumn},
        {".", 0, -1, Tri::kNoSuchColumn},
    };
    for (const auto &c : cases) {
        QString msg = "stale";
        EXPECT_EQ(Tri::ihsa_3amoud(g, 3, c.offset, c.answer, msg, hidden), c.column) << c.answer.toStdString();
        EXPECT_EQ(msg, c.message) << c.answer.toStdString();
    }
}

TEST(TriUtils, RepetitionOfRepetition)
{
    const StringGridData source = gridOf({{"", "", "", "", "", "عدد الكلمات"}, {"", "", "", "", "", "5"},
                                          {"", "", "", "", "", "7"}, {"", "", "", "", "", "5"},
                                          {"", "", "", "", "", ""}, {"", "", "", "", "", "12"}});
    StringGridData target = gridOf({{"المرتبة", "old", "التكرار"}, {"x", "x", "x", "x", "x"},
                                    {"x"}, {"x"}, {"x"}, {"x"}, {"x"}}, 5);
    // Values of column 5 are counted and the empty cell is skipped: 5 twice, 7 once, 12 once,
    // three rows in all. The caption names the source heading and that count, and the stale target
    // rows are cleared.
    const QString caption = Tri::modd(source, 5, target);
    EXPECT_EQ(caption, QStringLiteral("تكرار عدد الكلمات   عدد الأسطر 3"));
    ASSERT_EQ(target.rowCount(), 4);
    EXPECT_EQ(target.cell(1, 0), QStringLiteral("عدد الكلمات"));
    EXPECT_EQ(target.cell(0, 0), QStringLiteral("المرتبة"));
    // The row columns are rank, value, count, the value's factors and the count's factors; 12
    // gives 2.2.3.
    const QStringList expected[] = {{"1", "5", "2", "5", "2"}, {"2", "7", "1", "7", "1"}, {"3", "12", "1", "2.2.3", "1"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(target.cell(c, r), expected[r - 1][c]) << r << "," << c;

    // Repeated on its own count column until one value is left.
    Tri::modd(target, 2, target);
    EXPECT_EQ(target.rowCount(), 3);
    EXPECT_EQ(column(target, 1), (QStringList{"2", "1"}));
    EXPECT_EQ(column(target, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(target.cell(1, 0), "التكرار");
    // Counts 1 and 2 appear once each, so both rows now hold a count of 1.
    EXPECT_EQ(Tri::modd(target, 2, target), QStringLiteral("تكرار التكرار   عدد الأسطر 2"));
    EXPECT_EQ(column(target, 1), (QStringList{"1", "2"}));
    EXPECT_EQ(column(target, 2), (QStringList{"1", "1"}));

    // Values that are no whole numbers get no factorisation; an empty column leaves one empty row.
    StringGridData words = gridOf({{"", "", "الكلمة"}, {"", "", "قال"}, {"", "", "قال"}});
    StringGridData out;
    // A value that is no whole number gets an empty factor cell, but its count is still factored.
    Tri::modd(words, 2, out);
    EXPECT_EQ(out.cell(1, 1), "قال");
    EXPECT_EQ(out.cell(3, 1), "");
    EXPECT_EQ(out.cell(4, 1), "2");
    StringGridData empty = gridOf({{"", "h"}, {"", ""}});
    // An empty column gives a count of 0 and leaves a single empty data row.
    EXPECT_EQ(Tri::modd(empty, 1, out), QStringLiteral("تكرار h   عدد الأسطر 0"));
    EXPECT_EQ(out.rowCount(), 2);
    EXPECT_EQ(out.cell(1, 1), "");
}
