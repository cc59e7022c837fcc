// Sorting the main table: the order of every item in both directions and both table modes,
// ties, values wider than the old fixed-width keys, and the rows rebuilt from the keys.
#include "Corpus.h"
#include "TableRows.h"
#include "TableSort.h"
#include "TriCodes.h"
#include "TriLetters.h"
#include "TriTables.h"
#include "TriUtils.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>

namespace {

using Ids = std::vector<int>;

// A data row as a command writes it: the key and the cells that move with it.
struct Row {
    int key;         // verse or surah number
    qint64 rep;      // column 8
    QString pct;     // column 7
};

class TableSortTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_texts = new Corpus;
        s_texts->loadStored();
        s_texts->installAtStartup(QStringLiteral("1"));   // first script, waw separated
        Tri::surah_souar();
        s_texts->zubrani_show();
    }
    static void TearDownTestSuite()
    {
        delete s_texts;
        s_texts = nullptr;
    }
    void TearDown() override
    {
        s_counting = {};
        Tri::codes.fill(0);
    }

    static const Corpus &texts() { return *s_texts; }

    // A verse table (verseMode) or surah table of the rows, with percentages of kind 3
    // (words x 100 / letters) unless a row brings its own, and a marker in columns 9, 10.
    static StringGridData table(bool verseMode, const std::vector<Row> &rows, const Corpus &from = texts())
    {
        StringGridData g;
        g.setColCount(9);
        g.setRowCount(int(rows.size()) + 1);
        for (int r = 1; r <= int(rows.size()); ++r) {
            const int k = rows[r - 1].key;
            if (verseMode)
                TableRows::writeVerseRow(g, r, k, from.verse(k), 0, s_counting);
            else
                TableRows::writeSurahRow(g, r, k, from.souar.value(k), 0, s_counting);
            g.setCell(8, r, QString::number(rows[r - 1].rep));
            g.setCell(9, r, QStringLiteral("x%1").arg(r));
            g.setCell(10, r, QStringLiteral("y%1").arg(r));
        }
        Tri::PercentOptions percent;
        percent.kind = 3;
        percent.codeMode = s_counting.code;
        percent.verseMode = verseMode;
        Tri::nisba_3amoud(g, percent, from);
        for (int r = 1; r <= int(rows.size()); ++r)
            if (!rows[r - 1].pct.isNull())
                g.setCell(7, r, rows[r - 1].pct);
        return g;
    }

    static Ids keys(const StringGridData &g, bool verseMode)
    {
        Ids out;
        for (int r = 1; r < g.rowCount(); ++r)
            out.push_back(g.cell(verseMode ? 0 : 1, r).toInt());
        return out;
    }

    // (key, rep, pct) of every row, whatever the order.
    static std::vector<std::tuple<int, QString, QString>> carried(const StringGridData &g, bool verseMode)
    {
        std::vector<std::tuple<int, QString, QString>> out;
        for (int r = 1; r < g.rowCount(); ++r)
            out.emplace_back(g.cell(verseMode ? 0 : 1, r).toInt(), g.cell(8, r), g.cell(7, r));
        std::sort(out.begin(), out.end());
        return out;
    }

    // Every cell of every row is what a fresh fill of its key would write; the sequence
    // column and columns 9, 10 keep the row positions.
    static void expectRebuilt(const StringGridData &g, bool verseMode)
    {
        for (int r = 1; r < g.rowCount(); ++r) {
            const int k = g.cell(verseMode ? 0 : 1, r).toInt();
            const QString text = verseMode ? texts().verse(k) : texts().souar.value(k);
            EXPECT_EQ(g.cell(verseMode ? 1 : 0, r), QString::number(r));
            if (verseMode) {
                EXPECT_EQ(g.cell(2, r), Tri::name_surah(k));
                EXPECT_EQ(g.cell(3, r), QString::number(Tri::number_aya(k)));
                EXPECT_EQ(g.cell(4, r), text);
            } else {
                EXPECT_EQ(g.cell(2, r), Tri::surahName(k));
                EXPECT_EQ(g.cell(3, r), QString::number(Tri::revelationOrder(k)));
                EXPECT_EQ(g.cell(4, r), Tri::adad_ayat(k));
            }
            EXPECT_EQ(g.cell(5, r), QString::number(Tri::nb_kalimat(text)));
            EXPECT_EQ(g.cell(6, r), QString::number(Tri::nb_horouf(text, s_counting)));
            EXPECT_EQ(g.cell(9, r), QStringLiteral("x%1").arg(r));
            EXPECT_EQ(g.cell(10, r), QStringLiteral("y%1").arg(r));
        }
    }

    static Ids reversed(Ids v)
    {
        std::reverse(v.begin(), v.end());
        return v;
    }

    static Corpus *s_texts;
    static Tri::CountOptions s_counting;   // how the letters column is counted
};

Corpus *TableSortTest::s_texts = nullptr;
Tri::CountOptions TableSortTest::s_counting;

// Verses of the first script (waw separated):
//   1 "بسم الله الرحمن الرحيم" 4 words 19 letters, verse 1     2 "الحمد لله رب العلمين" 4/17, verse 2
//   3 "الرحمن الرحيم" 2/12, verse 3    8 and 294 "الم" 1/3, verse 1
//   6232 "ملك الناس" 2/8, verse 2      6233 "اله الناس" 2/8, verse 3
const std::vector<Row> kVerses = {
    {6233, 1, {}}, {1, 0, {}}, {294, 2, {}}, {2, 0, {}}, {8, 5, {}}, {6232, 1, {}}, {3, 0, {}},
};

// Surahs 1 (7 verses), 2 (286), 103, 108, 110 (3 each), 113 (5), 114 (6); words and letters
// all differ. Percentages given so that ties fall to the repetition, one of them wider
// than nine characters, one empty.
const std::vector<Row> kSurahs = {
    {114, 4, "050.00000"}, {1, 0, "010.00000"}, {110, 4, "050.00000"}, {2, 9, ""},
    {108, 0, "050.00000"}, {103, 4, "1234.50000"}, {113, 0, "250.00000"},
};

} // namespace

TEST_F(TableSortTest, EveryItemOrdersRowsWithTiesInBothDirections)
{
    struct Case {
        bool verseMode;
        int item;
        Ids ascending;
        bool directed;   // descending is the exact reverse; otherwise both directions give ascending
    };
    const Case cases[] = {
        // mushaf order
        {true, 0, {1, 2, 3, 8, 294, 6232, 6233}, false},
        // verse number, then global number
        {true, 1, {1, 8, 294, 2, 6232, 3, 6233}, true},
        // beginnings: equal texts by repetition (294 has 2, verse 8 has 5) before the number
        {true, 2, {2, 3, 294, 8, 6233, 1, 6232}, false},
        // endings: the reversed texts; "الرحمن الرحيم" ends the basmala, so it comes first
        {true, 3, {6232, 6233, 294, 8, 3, 1, 2}, false},
        // words
        {true, 4, {8, 294, 3, 6232, 6233, 1, 2}, true},
        // letters
        {true, 5, {8, 294, 6232, 6233, 3, 2, 1}, true},
        // percentage (words x 100 / letters): 16.7, 21.1, 23.5, 25 twice, 33.3 twice
        {true, 6, {3, 1, 2, 6232, 6233, 8, 294}, true},
        // repetition
        {true, 7, {1, 2, 3, 6232, 6233, 294, 8}, true},

        {false, 0, {1, 2, 103, 108, 110, 113, 114}, false},
        // names: البقرة العصر الفاتحة الفلق الكوثر الناس النصر
        {false, 1, {2, 103, 1, 113, 108, 114, 110}, false},
        // revelation order 5, 87, 13, 15, 114, 20, 21
        {false, 2, {1, 103, 108, 113, 114, 2, 110}, true},
        // verse counts, the three surahs of 3 verses by number
        {false, 3, {103, 108, 110, 113, 114, 1, 2}, true},
        // words 31, 6947, 18, 11, 22, 26, 21
        {false, 4, {108, 103, 114, 110, 113, 1, 2}, true},
        // letters 139, 25613, 70, 42, 79, 71, 80
        {false, 5, {108, 103, 113, 110, 114, 1, 2}, true},
        // percentage, then repetition, then number; empty = 0; 1234.5 is the largest
        {false, 6, {2, 1, 108, 110, 114, 113, 103}, true},
        // repetition, then number
        {false, 7, {1, 108, 113, 103, 110, 114, 2}, true},
    };
    for (const Case &c : cases) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (c.verseMode ? "verses" : "surahs") << " item " << c.item
                                              << (descending ? " descending" : " ascending"));
            StringGridData g = table(c.verseMode, c.verseMode ? kVerses : kSurahs);
            const auto before = carried(g, c.verseMode);
            const Ids expected = descending && c.directed ? reversed(c.ascending) : c.ascending;
            EXPECT_EQ(TableSort::usesDirection(c.verseMode, c.item), c.directed);
            EXPECT_EQ(TableSort::order(g, c.verseMode, c.item, descending).size(), expected.size());
            ASSERT_TRUE(TableSort::sortTable(g, texts(), c.verseMode, c.item, descending, s_counting));
            EXPECT_EQ(keys(g, c.verseMode), expected);
            EXPECT_EQ(carried(g, c.verseMode), before);
            expectRebuilt(g, c.verseMode);
        }
    }
}

TEST_F(TableSortTest, OrderNamesTheRowsAsTheyStand)
{
    const StringGridData g = table(true, kVerses);
    // Rows of 8, 294, 3, 6232, 6233, 1, 2 in the fixture: 5, 3, 7, 6, 1, 2, 4.
    EXPECT_EQ(TableSort::order(g, true, 4, false), (Ids{5, 3, 7, 6, 1, 2, 4}));
    EXPECT_EQ(TableSort::order(g, true, 4, true), (Ids{4, 2, 1, 6, 7, 3, 5}));
    EXPECT_TRUE(TableSort::order(g, true, 8, false).empty());
    EXPECT_TRUE(TableSort::order(g, true, -1, false).empty());
}

TEST_F(TableSortTest, FewerThanTwoRowsOrAnUnknownItemChangeNothing)
{
    for (const int rows : {0, 1}) {
        std::vector<Row> some(kVerses.begin(), kVerses.begin() + rows);
        StringGridData g = table(true, some);
        g.setCell(4, 1, QStringLiteral("كما هو"));   // would be rewritten by a sort
        EXPECT_FALSE(TableSort::sortTable(g, texts(), true, 4, true, s_counting));
        EXPECT_EQ(g.cell(4, 1), QStringLiteral("كما هو"));
    }
    StringGridData g = table(true, kVerses);
    const Ids before = keys(g, true);
    EXPECT_FALSE(TableSort::sortTable(g, texts(), true, 8, false, s_counting));
    EXPECT_FALSE(TableSort::sortTable(g, texts(), true, -1, false, s_counting));
    EXPECT_EQ(keys(g, true), before);
}

TEST_F(TableSortTest, WideValuesKeepTheirRowsAndSortAsNumbers)
{
    // Code mode with large user codes: every verse's code sum has seven digits or more.
    s_counting.code = true;
    Tri::codes.fill(1000000);
    {
        StringGridData g = table(true, kVerses);
        ASSERT_GE(g.cell(6, 1).size(), 7);
        const auto before = carried(g, true);
        for (const bool descending : {false, true}) {
            ASSERT_TRUE(TableSort::sortTable(g, texts(), true, 5, descending, s_counting));
            const Ids ascending = {8, 294, 6232, 6233, 3, 2, 1};
            EXPECT_EQ(keys(g, true), descending ? reversed(ascending) : ascending);
            EXPECT_EQ(carried(g, true), before);
            expectRebuilt(g, true);
            EXPECT_EQ(g.cell(6, 1), QString::number(Tri::jomal(texts().verse(descending ? 1 : 8))));
        }
    }
    s_counting.code = false;
    Tri::codes.fill(0);

    // Repetitions of four digits and more: among equal beginnings 200 comes before 1500,
    // and the repetition sort puts 100000 last.
    StringGridData g = table(true, {{8, 1500, {}}, {294, 200, {}}, {3470, 100000, {}}, {2, 7, {}}});
    ASSERT_TRUE(TableSort::sortTable(g, texts(), true, 2, false, s_counting));
    EXPECT_EQ(keys(g, true), (Ids{2, 294, 8, 3470}));
    EXPECT_EQ(g.cell(8, 2), QStringLiteral("200"));
    EXPECT_EQ(g.cell(8, 3), QStringLiteral("1500"));
    EXPECT_EQ(g.cell(8, 4), QStringLiteral("100000"));
    ASSERT_TRUE(TableSort::sortTable(g, texts(), true, 7, true, s_counting));
    EXPECT_EQ(keys(g, true), (Ids{3470, 8, 294, 2}));
    expectRebuilt(g, true);

    // Percentages of 1000 and more sort as numbers and move unchanged.
    StringGridData p = table(true, {{1, 0, "1500.00000"}, {2, 0, "999.00000"}, {3, 0, "10000.25000"}});
    ASSERT_TRUE(TableSort::sortTable(p, texts(), true, 6, false, s_counting));
    EXPECT_EQ(keys(p, true), (Ids{2, 1, 3}));
    EXPECT_EQ(p.cell(7, 3), QStringLiteral("10000.25000"));
}

TEST_F(TableSortTest, RowsAreReadFromTheWorkingTextOfTheWawMode)
{
    // A text cell that no longer matches its verse is rewritten from the working text.
    StringGridData g = table(true, kVerses);
    for (int r = 1; r < g.rowCount(); ++r)
        g.setCell(4, r, g.cell(4, r) + QStringLiteral(" قديم"));
    ASSERT_TRUE(TableSort::sortTable(g, texts(), true, 0, false, s_counting));
    expectRebuilt(g, true);

    s_texts->waw = true;   // merged: "و لا" becomes "ولا" in verse 7
    StringGridData m = table(true, {{7, 0, {}}, {5, 0, {}}});
    s_texts->waw = false;
    ASSERT_TRUE(TableSort::sortTable(m, texts(), true, 0, false, s_counting));
    EXPECT_EQ(m.cell(4, 1), texts().verse(5));
    EXPECT_EQ(m.cell(5, 2), QStringLiteral("10"));
}

TEST_F(TableSortTest, ProgressRunsToTwiceTheRowCount)
{
    std::vector<Row> rows;
    for (int v = 1; v <= 300; ++v)
        rows.push_back({v, 0, {}});
    StringGridData g = table(true, rows);
    std::vector<int> steps;
    ASSERT_TRUE(TableSort::sortTable(g, texts(), true, 4, true, s_counting, [&](int step, int total) {
        EXPECT_EQ(total, 600);
        steps.push_back(step);
    }));
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), 600);
    EXPECT_LE(steps.size(), 110u);
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](int s) { return s > 0 && s <= 300; }));
}

TEST_F(TableSortTest, TextOrdersFollowTheWorkingTextAfterItChanges)
{
    // Verses 1..400 in their own text, sorted by beginnings and by endings before and after
    // the working text changes, the table refilled from the new text in between as the window
    // does. The expected order compares the texts themselves with an Arabic collator, ties by
    // verse number (every repetition is 0).
    Corpus base = texts();
    base.tahyiaa();
    std::vector<Row> rows;
    for (int v = 1; v <= 400; ++v)
        rows.push_back({v, 0, {}});
    auto expected = [](const Corpus &c, bool fromEnd) {
        QCollator collator{QLocale(QLocale::Arabic)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        Ids ids(400);
        std::iota(ids.begin(), ids.end(), 1);
        auto text = [&](int v) { return fromEnd ? Tri::invers(c.verse(v)) : c.verse(v); };
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return collator.compare(text(a), text(b)) < 0; });
        return ids;
    };
    struct Case {
        const char *change;
        std::function<void(Corpus &)> apply;
    };
    const Case cases[] = {
        {"orthography", [](Corpus &c) { ASSERT_TRUE(c.switchOrthography(Orthography::Hafs)); }},
        {"waw mode", [](Corpus &c) { c.toggleWaw(); }},
        // a verse made to read first from both ends
        {"a line written directly", [](Corpus &c) { c.ValueListEditor2[199] = QStringLiteral("ا"); }},
    };
    for (const Case &change : cases) {
        SCOPED_TRACE(change.change);
        Corpus c = base;
        for (const int item : {2, 3}) {
            StringGridData g = table(true, rows, c);
            ASSERT_TRUE(TableSort::sortTable(g, c, true, item, false, s_counting));
            ASSERT_EQ(keys(g, true), expected(c, item == 3));
        }
        const Ids before[2] = {expected(c, false), expected(c, true)};
        change.apply(c);
        for (const int item : {2, 3}) {
            SCOPED_TRACE(item == 2 ? "beginnings" : "endings");
            const Ids after = expected(c, item == 3);
            ASSERT_NE(after, before[item - 2]);   // the change reorders the verses
            StringGridData g = table(true, rows, c);
            EXPECT_EQ(TableSort::order(g, true, item, false), after);   // row r holds verse r
            ASSERT_TRUE(TableSort::sortTable(g, c, true, item, false, s_counting));
            EXPECT_EQ(keys(g, true), after);
        }
    }
}
