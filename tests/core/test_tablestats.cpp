// The table statistics: the check list's items, the small table built from them, the main
// table's column choice, the repetition-of-repetition sorts and the workbook of the windows.
#include "StringGrid.h"
#include "TableStats.h"
#include "TriCodes.h"
#include "TriUtils.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QString q(const char16_t *s) { return QString::fromUtf16(s); }

std::vector<QStringList> rowsOf(const StringGridData &g, int cols)
{
    std::vector<QStringList> out;
    for (int r = 1; r < g.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row << g.cell(c, r);
        out.push_back(row);
    }
    return out;
}

StringGridData emptyStatsTable()
{
    StringGridData t;
    t.setColCount(4);
    TableStats::clear(t);
    return t;
}

} // namespace

TEST(TableStats, CheckListOfVerseAndSurahTables)
{
    TableStats::Totals v;
    v.rows = 4;
    v.surahNumbers = 11;
    v.verseNumbers = 20;
    v.words = 37;
    v.letters = 150;
    const QStringList verse = {q(u"عدد الآيات 4"), q(u"أرقام التسلسل 10"), q(u"أرقام السُور 11"),
                               q(u"أرقام الآيات 20"), q(u"الكلمات 37"), q(u"الحروف 150")};
    EXPECT_EQ(TableStats::checkItems(v), verse);

    // The surah table adds the revelation orders; repetition and code sums come with their switches.
    TableStats::Totals s = v;
    s.verses = false;
    s.rows = 114;
    s.revelationOrders = 6555;
    s.repetitionShown = true;
    s.repetition = 9;
    s.code = true;
    s.codeSum = 5000000000LL;   // beyond 32 bits
    const QStringList surah = {q(u"عدد السُور 114"), q(u"أرقام التسلسل 6555"), q(u"أرقام السُور 11"),
                               q(u"أرقام النزول 6555"), q(u"أرقام الآيات 20"), q(u"الكلمات 37"),
                               q(u"الحروف 150"), q(u"التكرار 9"), q(u"شيفرة كل السُور 5000000000")};
    EXPECT_EQ(TableStats::checkItems(s), surah);
}

TEST(TableStats, LettersOfTheTextsAreCountedEvenWithCodes)
{
    Tri::shif.fill(0);
    Tri::shif[Tri::codeSlot(QChar(u'ب'))] = 2;
    Tri::shif[Tri::codeSlot(QChar(u'ا'))] = 1;
    TableStats::Totals t;
    t.code = true;
    TableStats::addTexts(t, {q(u"بَابٌ"), q(u"اب ب")});
    EXPECT_EQ(t.letters, 6);             // 3 + 3: marks and blanks are no letters
    EXPECT_EQ(t.codeSum, 5 + 5);
    Tri::shif.fill(0);
}

TEST(TableStats, AddingItemsKeepsOneRowPerLabel)
{
    StringGridData t = emptyStatsTable();
    const QString words = q(u"الكلمات 360"), letters = q(u"الحروف 7");
    EXPECT_EQ(TableStats::addItems(t, {words, letters}), 2);
    EXPECT_EQ(TableStats::addItems(t, {words}), 0);   // already in the table
    const std::vector<QStringList> expected = {
        {QString(), q(u"الكلمات "), "360", "2.2.2.3.3.5"},
        {QString(), q(u"الحروف "), "7", "7"},
    };
    EXPECT_EQ(rowsOf(t, 4), expected);

    // The sum: the labels joined by " + ", the values added; only once.
    EXPECT_TRUE(TableStats::addSum(t, {words, letters}));
    EXPECT_FALSE(TableStats::addSum(t, {words, letters}));
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.cell(1, 3), q(u"الكلمات  + الحروف "));
    EXPECT_EQ(t.cell(2, 3), "367");
    EXPECT_EQ(t.cell(3, 3), "367");

    // A sum of 0 shows no row.
    EXPECT_FALSE(TableStats::addSum(t, {q(u"التكرار 0")}));
    EXPECT_EQ(t.rowCount(), 4);

    // An empty row stays below the rows added after it; clearing leaves one empty row.
    TableStats::addEmptyRow(t);
    EXPECT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.cell(1, 4), QString());
    TableStats::clear(t);
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.cell(1, 1), QString());
    TableStats::addEmptyRow(t);
    EXPECT_EQ(TableStats::addItems(t, {letters}), 1);
    EXPECT_EQ(t.cell(1, 1), q(u"الحروف "));   // the empty first row takes it
    EXPECT_EQ(t.rowCount(), 3);
}

TEST(TableStats, ValuesOfItemsReadOnlyTheirDigits)
{
    EXPECT_EQ(TableStats::label(q(u"أرقام التسلسل 19446966")), q(u"أرقام التسلسل "));
    EXPECT_EQ(TableStats::value(q(u"أرقام التسلسل 19446966")), 19446966);
    EXPECT_EQ(TableStats::value(q(u"شيفرة كل الآيات 98765432109")), 98765432109LL);
    EXPECT_EQ(TableStats::value(q(u"a-b 5")), 5);   // a dash in a label is no sign
}

TEST(TableStats, MainTableColumnChoice)
{
    const QString notValid = Tri::kColumnNotValid, noSuch = Tri::kNoSuchColumn;
    struct Case { bool verses; int items; const char *answer; int column; QString message; };
    const Case cases[] = {
        // verse table: the column typed is the grid column
        {true, 7, "3", 3, {}},  {true, 7, "5", 5, {}},   {true, 7, "6", 6, {}},
        {true, 7, "0", -1, notValid}, {true, 7, "2", -1, notValid}, {true, 7, "4", -1, notValid},
        {true, 7, "7", -1, notValid}, {true, 7, "8", -1, noSuch},   {true, 8, "8", 8, {}},
        {true, 8, "9", -1, noSuch},
        // surah table: one column further to the left
        {false, 7, "4", 3, {}}, {false, 7, "7", 6, {}}, {false, 7, "3", -1, notValid},
        {false, 7, "8", -1, notValid}, {false, 7, "9", -1, noSuch}, {false, 8, "9", 8, {}},
        // answers that are no column
        {true, 7, "", -1, {}}, {true, 7, "5,5", -1, noSuch}, {true, 7, "99999999999999999999", -1, noSuch},
    };
    for (const Case &c : cases) {
        QString message = "stale";
        EXPECT_EQ(TableStats::mainTableColumn(c.verses, c.items, QString::fromLatin1(c.answer), message), c.column)
            << c.answer << (c.verses ? " verses" : " surahs");
        EXPECT_EQ(message, c.message) << c.answer;
    }
}

TEST(TableStats, RepetitionSortsByEitherColumnDescending)
{
    // value, count; ranks stay in column 0.
    const std::vector<std::pair<int, int>> start = {{5, 2}, {12, 1}, {7, 2}, {3, 4}, {40, 1}};
    StringGridData t;
    t.setColCount(5);
    t.setRowCount(int(start.size()) + 1);
    for (int i = 0; i < int(start.size()); ++i) {
        t.setCell(0, i + 1, QString::number(i + 1));
        t.setCell(1, i + 1, QString::number(start[i].first));
        t.setCell(2, i + 1, QString::number(start[i].second));
    }
    const auto order = [&t] {
        std::vector<std::pair<int, int>> out;
        for (int r = 1; r < t.rowCount(); ++r)
            out.push_back({t.cell(1, r).toInt(), t.cell(2, r).toInt()});
        return out;
    };

    TableStats::sortRepetitions(t, false);   // most frequent first, ties by the larger value
    EXPECT_EQ(order(), (std::vector<std::pair<int, int>>{{3, 4}, {7, 2}, {5, 2}, {40, 1}, {12, 1}}));
    EXPECT_EQ(t.cell(3, 1), "3");
    EXPECT_EQ(t.cell(4, 1), "2.2");         // factorisations follow their values
    EXPECT_EQ(t.cell(3, 4), "2.2.2.5");
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(t.cell(0, r), QString::number(r));

    TableStats::sortRepetitions(t, true);    // largest value first
    EXPECT_EQ(order(), (std::vector<std::pair<int, int>>{{40, 1}, {12, 1}, {7, 2}, {5, 2}, {3, 4}}));
    EXPECT_EQ(t.cell(3, 2), "2.2.3");
    EXPECT_EQ(t.cell(4, 5), "2.2");

    // Values beyond seven digits keep their numeric order.
    t.setCell(1, 3, "123456789");
    TableStats::sortRepetitions(t, true);
    EXPECT_EQ(t.cell(1, 1), "123456789");
}

TEST(TableStats, RepeatingTheCountingEndsOnOneValueOnce)
{
    // A column of 5, 7, 5, empty, 9, 7, 5: 5 three times, 7 twice, 9 once.
    StringGridData source;
    source.setColCount(2);
    const QStringList cells = {"5", "7", "5", "", "9", "7", "5"};
    source.setRowCount(int(cells.size()) + 1);
    source.setCell(1, 0, q(u"عدد الكلمات"));
    for (int i = 0; i < cells.size(); ++i)
        source.setCell(1, i + 1, cells[i]);
    StringGridData t;
    t.setColCount(5);
    EXPECT_EQ(Tri::modd(source, 1, t), q(u"تكرار عدد الكلمات   عدد الأسطر 3"));
    const std::vector<QStringList> first = {{"1", "5", "3", "5", "3"}, {"2", "7", "2", "7", "2"}, {"3", "9", "1", "3.3", "1"}};
    EXPECT_EQ(rowsOf(t, 5), first);
    EXPECT_FALSE(TableStats::lastRepetition(t));

    // Counts 3, 2, 1 -> each once -> 1 three times -> 3 once -> 1 once: the last.
    const std::vector<std::pair<QString, QString>> steps = {{"3", "1"}, {"1", "3"}, {"3", "1"}, {"1", "1"}};
    for (const auto &[value, count] : steps) {
        ASSERT_FALSE(TableStats::lastRepetition(t));
        Tri::modd(t, 2, t);
        EXPECT_EQ(t.cell(1, 1), value);
        EXPECT_EQ(t.cell(2, 1), count);
    }
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_TRUE(TableStats::lastRepetition(t));
}

TEST(TableStats, WorkbookColumnsOfTheFiveAndThreeColumnForms)
{
    StringGridData g;
    g.setColCount(5);
    g.setRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            g.setCell(c, r, QStringLiteral("c%1r%2").arg(c).arg(r));
    g.setCell(0, 5, "hidden row");

    const auto starts = [](const Spreadsheet::Workbook &b) {
        QStringList out;
        for (const Spreadsheet::Column &c : b.columns)
            out << c.startCell + ":" + c.cells.join(",");
        return out;
    };
    const Spreadsheet::Workbook five = TableStats::workbook(g, true);
    EXPECT_EQ(starts(five), (QStringList{"a1:c0r0,c0r1,c0r2", "e1:c4r0,c4r1,c4r2", "b1:c1r0,c1r1,c1r2",
                                         "c1:c2r0,c2r1,c2r2", "d1:c3r0,c3r1,c3r2"}));
    ASSERT_EQ(five.formats.size(), 1);
    EXPECT_EQ(five.formats[0].range, "a:e");
    EXPECT_EQ(five.formats[0].fontSize, 14);
    EXPECT_TRUE(five.formats[0].alignRight);
    EXPECT_TRUE(five.fitColumns);

    const Spreadsheet::Workbook three = TableStats::workbook(g, false);
    EXPECT_EQ(starts(three), (QStringList{"b1:c1r0,c1r1,c1r2", "c1:c2r0,c2r1,c2r2", "d1:c3r0,c3r1,c3r2"}));
    EXPECT_EQ(three.formats[0].range, "b:d");
}
