// Group-table rows: the four groupings of every verse against boundaries written here from
// the printed copy (surah:verse where each juz begins), the order of first appearance, the
// sorts with their ties and values wider than any fixed width, the filters, the totals and
// status lines, the all-surahs and missing-surahs rows and the exports.
#include "GroupRows.h"
#include "TriCodes.h"
#include "TriTables.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <numeric>

namespace {

using Groups::Kind;
using Groups::Row;
using Groups::Rows;
using Groups::Sort;

// Where each juz begins in the printed copy, as surah and verse.
const std::pair<int, int> kJuzStarts[30] = {
    {1, 1},   {2, 142}, {2, 253}, {3, 93},  {4, 24},  {4, 148}, {5, 82},  {6, 111}, {7, 88},  {8, 41},
    {9, 93},  {11, 6},  {12, 53}, {15, 1},  {17, 1},  {18, 75}, {21, 1},  {23, 1},  {25, 21}, {27, 56},
    {29, 46}, {33, 31}, {36, 28}, {39, 32}, {41, 47}, {46, 1},  {51, 31}, {58, 1},  {67, 1},  {78, 1},
};

// Global verse number of surah:verse, summing the verse counts of the surahs before.
int globalVerse(int surah, int verse)
{
    int g = 0;
    for (int k = 1; k < surah; ++k)
        g += Tri::kSurahVerseCounts[k - 1];
    return g + verse;
}

// Verses per juz, from the starts above.
std::vector<qint64> versesPerJuz()
{
    std::vector<qint64> out;
    for (int j = 0; j < 30; ++j) {
        const int first = globalVerse(kJuzStarts[j].first, kJuzStarts[j].second);
        const int next = j + 1 < 30 ? globalVerse(kJuzStarts[j + 1].first, kJuzStarts[j + 1].second) : 6237;
        out.push_back(next - first);
    }
    return out;
}

// Every verse in mushaf order with made-up counts that tell the verses apart: words v,
// letters 10 v, repetition v mod 3.
QVector<Groups::VerseRow> everyVerse()
{
    QVector<Groups::VerseRow> out;
    for (int v = 1; v <= 6236; ++v)
        out.append({v, v, 10LL * v, v % 3});
    return out;
}

std::vector<int> numbers(const Rows &rows)
{
    std::vector<int> out;
    for (const Row &r : rows)
        out.push_back(r.number);
    return out;
}

TEST(Grouping, EveryVerseByEachKindAddsUpToTheTable)
{
    // The table's totals, summed here: words 1 + ... + 6236, letters ten times that, and
    // the repetitions v mod 3 (2078 full rounds of 0 + 1 + 2 and verses 6235, 6236 giving 1, 2).
    const qint64 words = 6236LL * 6237 / 2;
    const qint64 repetitions = 2078LL * 3 + 1 + 2;
    struct Case {
        Kind kind;
        int groups;
    };
    for (const Case &c : {Case{Kind::Surahs, 114}, Case{Kind::Juz, 30}, Case{Kind::Hizb, 60}, Case{Kind::Pages, 604}}) {
        for (bool modern : {true, false}) {
            const Rows rows = Groups::group(everyVerse(), c.kind, modern);
            ASSERT_EQ(rows.size(), c.groups) << int(c.kind);
            const Groups::Totals t = Groups::totals(rows);
            EXPECT_EQ(t.rows, c.groups);
            EXPECT_EQ(t.verses, 6236);
            EXPECT_EQ(t.words, words);
            EXPECT_EQ(t.letters, 10 * words);
            EXPECT_EQ(t.repetition, repetitions);
            // Mushaf order gives the groups 1 .. n in order.
            std::vector<int> expected(c.groups);
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(numbers(rows), expected) << int(c.kind);
        }
    }
}

TEST(Grouping, JuzAndHizbFollowTheJuzStartsOfThePrintedCopy)
{
    const std::vector<qint64> perJuz = versesPerJuz();
    const Rows juz = Groups::group(everyVerse(), Kind::Juz, true);
    const Rows hizb = Groups::group(everyVerse(), Kind::Hizb, true);
    for (int j = 0; j < 30; ++j) {
        EXPECT_EQ(juz[j].verses, perJuz[j]) << "juz " << j + 1;
        // Two hizbs make a juz.
        EXPECT_EQ(hizb[2 * j].verses + hizb[2 * j + 1].verses, perJuz[j]) << "juz " << j + 1;
        // Words of a juz: the sum of its verse numbers, first + ... + last.
        const qint64 first = globalVerse(kJuzStarts[j].first, kJuzStarts[j].second);
        const qint64 last = first + perJuz[j] - 1;
        EXPECT_EQ(juz[j].words, (first + last) * perJuz[j] / 2) << "juz " << j + 1;
    }
    EXPECT_EQ(juz[0].verses, 148);  // al-Fatiha 7 and al-Baqara 1..141
}

TEST(Grouping, SurahsAndPagesAtTheEdgesOfTheCopy)
{
    const Rows surahs = Groups::group(everyVerse(), Kind::Surahs, true);
    EXPECT_EQ(surahs.first().verses, 7);
    EXPECT_EQ(surahs[1].verses, 286);
    EXPECT_EQ(surahs.last().verses, 6);
    const Rows pages = Groups::group(everyVerse(), Kind::Pages, true);
    EXPECT_EQ(pages[0].verses, 7);    // al-Fatiha alone
    EXPECT_EQ(pages[1].verses, 5);    // al-Baqara 1..5
    EXPECT_EQ(pages.last().verses, 4 + 5 + 6);  // the last three surahs
    // The older numbering moves page ends: the two page tables differ somewhere, with the
    // same totals.
    const Rows older = Groups::group(everyVerse(), Kind::Pages, false);
    int differing = 0;
    for (int p = 0; p < 604; ++p)
        differing += pages[p].verses != older[p].verses;
    EXPECT_GT(differing, 0);
}

TEST(Grouping, GroupsComeInTheOrderOfTheirFirstRow)
{
    // A table that lists two verses of al-Baqara, then al-Fatiha, then al-Baqara again, then
    // a verse outside the copy (skipped).
    const QVector<Groups::VerseRow> table = {
        {10, 3, 30, 2}, {9, 4, 40, 0}, {1, 5, 50, 1}, {200, 6, 60, 7}, {0, 100, 100, 100}};
    const Rows rows = Groups::group(table, Kind::Surahs, true);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].number, 2);
    EXPECT_EQ(rows[0].verses, 3);
    EXPECT_EQ(rows[0].words, 3 + 4 + 6);
    EXPECT_EQ(rows[0].letters, 30 + 40 + 60);
    EXPECT_EQ(rows[0].repetition, 2 + 0 + 7);
    EXPECT_EQ(rows[1].number, 1);
    EXPECT_EQ(rows[1].verses, 1);
    // Juz: verse 200 (2:193) is in juz 2, the others in juz 1; juz 1 came first.
    EXPECT_EQ(numbers(Groups::group(table, Kind::Juz, true)), (std::vector<int>{1, 2}));
}

TEST(Grouping, SumsStopAtTheLimits)
{
    const qint64 big = std::numeric_limits<qint64>::max() - 5;
    const Rows rows = Groups::group({{1, big, big, big}, {2, 10, 10, 10}}, Kind::Surahs, true);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].words, std::numeric_limits<qint64>::max());
    EXPECT_EQ(Groups::totals({rows[0], rows[0]}).letters, std::numeric_limits<qint64>::max());
}

// Six surah rows with ties on every count and a repetition wider than four digits.
Rows sortFixture()
{
    return {
        {36, 83, 729, 3000, 5},
        {2, 286, 6144, 25613, 10570},
        {1, 7, 29, 139, 5},
        {112, 4, 15, 47, 9999},
        {18, 110, 1583, 6000, 5},
        {55, 78, 352, 1600, 0},
    };
}

TEST(GroupSort, EveryItemBothWaysWithItsTies)
{
    struct Case {
        Sort sort;
        bool descending;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {Sort::Mushaf, true, {1, 2, 18, 36, 55, 112}},
        {Sort::Mushaf, false, {1, 2, 18, 36, 55, 112}},
        // الإخلاص < البقرة < الرحمن < الفاتحة < الكهف < يس, whatever the direction.
        {Sort::Name, true, {112, 2, 55, 1, 18, 36}},
        {Sort::Verses, false, {112, 1, 55, 36, 18, 2}},
        {Sort::Verses, true, {2, 18, 36, 55, 1, 112}},
        {Sort::Words, false, {112, 1, 55, 36, 18, 2}},
        {Sort::Letters, true, {2, 18, 36, 55, 1, 112}},
        // Repetition: 0, then three fives by surah number, then 9999 and 10570 (wider than
        // four digits, still after 9999).
        {Sort::Repetition, false, {55, 1, 18, 36, 112, 2}},
        // Descending: the fives with the higher surah number first.
        {Sort::Repetition, true, {2, 112, 36, 18, 1, 55}},
    };
    for (const Case &c : cases) {
        Rows rows = sortFixture();
        Groups::sortRows(rows, c.sort, Kind::Surahs, c.descending);
        EXPECT_EQ(numbers(rows), c.expected) << int(c.sort) << " " << c.descending;
        // Sorting keeps every value with its group.
        for (const Row &r : rows)
            if (r.number == 2)
                EXPECT_EQ(r.repetition, 10570);
    }
}

TEST(GroupSort, NamesOfNumberedKindsFollowTheirNumbers)
{
    Rows pages = {{120, 1, 1, 1, 1}, {7, 1, 1, 1, 1}, {45, 1, 1, 1, 1}};
    Groups::sortRows(pages, Sort::Name, Kind::Pages, true);
    EXPECT_EQ(numbers(pages), (std::vector<int>{7, 45, 120}));
    EXPECT_EQ(Groups::cell(pages, 0, Groups::Name, Kind::Pages), QStringLiteral("الصفحة - 007"));
    EXPECT_EQ(Groups::name(Kind::Juz, 5), QStringLiteral("الجزء - 05"));
    EXPECT_EQ(Groups::name(Kind::Hizb, 60), QStringLiteral("الحزب - 60"));
    EXPECT_EQ(Groups::name(Kind::Surahs, 1), QStringLiteral("الفاتحة"));
}

TEST(GroupFilter, EachColumnAndKind)
{
    using RowFilter::Kind;
    using RowFilter::Filter;
    struct Case {
        const char *what;
        int col;
        Filter filter;
        std::vector<int> kept;
    };
    // Table order of the fixture: 36, 2, 1, 112, 18, 55 (ranks 1..6).
    const Case cases[] = {
        {"ranks 2..4", Groups::Rank, {Kind::Between, 2, 4}, {2, 1, 112}},
        {"numbers outside 2..60", Groups::Number, {Kind::Outside, 2, 60}, {1, 112}},
        {"verses between 7 and 110", Groups::Verses, {Kind::Between, 7, 110}, {36, 1, 18, 55}},
        {"lo above hi keeps nothing", Groups::Verses, {Kind::Between, 110, 7}, {}},
        {"outside with lo above hi keeps all", Groups::Verses, {Kind::Outside, 110, 7}, {36, 2, 1, 112, 18, 55}},
        {"words divisible by 3", Groups::Words, {Kind::Divisible, 0, 0, 3}, {36, 2, 112}},
        {"letters not divisible by 1000", Groups::Letters, {Kind::NotDivisible, 0, 0, 1000}, {2, 1, 112, 55}},
        {"repetitions above 9999", Groups::Repetition, {Kind::Between, 10000, 20000}, {2}},
        {"prime ranks", Groups::Rank, {Kind::Prime}, {2, 1, 18}},
        {"prime verses", Groups::Verses, {Kind::Prime}, {36, 1}},  // 83 and 7
    };
    for (const Case &c : cases)
        EXPECT_EQ(numbers(Groups::filtered(sortFixture(), c.col, c.filter)), c.kept) << c.what;
    EXPECT_EQ(Groups::rangePrompt(Groups::Letters, true), QStringLiteral("الشيفرة أكبر من أو يساوي"));
    EXPECT_EQ(Groups::rangePrompt(Groups::Number, false), QStringLiteral("رقم السورة أكبر من أو يساوي"));
}

TEST(GroupStatus, WholeTableAndSelection)
{
    const Rows rows = sortFixture();
    // Verses 83 + 286 + 7 + 4 + 110 + 78 = 568; words 729 + 6144 + 29 + 15 + 1583 + 352 = 8852;
    // letters 3000 + 25613 + 139 + 47 + 6000 + 1600 = 36399; repetitions 5 + 10570 + 5 + 9999
    // + 5 + 0 = 20584.
    EXPECT_EQ(Groups::statusLine(Kind::Surahs, Groups::totals(rows), QStringLiteral("    الحروف "), true),
              QStringLiteral("السُور 6    الآيات 568    الكلمات 8852    الحروف 36399    التكرار 20584"));
    EXPECT_EQ(Groups::statusLine(Kind::Pages, Groups::totals(rows, 1, 2), QStringLiteral("    الشيفرة "), false),
              QStringLiteral("الصفحات 2    الآيات 293    الكلمات 6173    الشيفرة 25752"));
}

TEST(GroupSurahs, AllAndMissing)
{
    QStringList texts(115);
    texts[1] = QStringLiteral("بسم الله");
    texts[2] = QStringLiteral("الم ذلك الكتاب");
    const Rows all = Groups::surahRows({2, 1}, texts, false);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].number, 2);
    EXPECT_EQ(all[0].verses, 286);
    EXPECT_EQ(all[0].words, 3);
    EXPECT_EQ(all[0].letters, 3 + 3 + 6);
    EXPECT_EQ(all[0].repetition, 0);
    EXPECT_EQ(all[1].letters, 3 + 4);

    const QVector<int> missing = Groups::missingSurahs(sortFixture());
    EXPECT_EQ(missing.size(), 114 - 6);
    EXPECT_EQ(missing.first(), 3);
    EXPECT_FALSE(missing.contains(112));
    EXPECT_TRUE(missing.contains(113));
    EXPECT_TRUE(std::is_sorted(missing.begin(), missing.end()));
}

TEST(GroupExport, ColumnNumbersAndReport)
{
    struct Case {
        Kind kind;
        int sortItems;
        qint64 n;
        int col;
    };
    const Case cases[] = {
        {Kind::Surahs, 5, 1, 0}, {Kind::Surahs, 5, 2, 1}, {Kind::Surahs, 5, 6, 5}, {Kind::Surahs, 5, 7, -1},
        {Kind::Surahs, 6, 7, 6}, {Kind::Surahs, 5, 0, -1},
        {Kind::Juz, 5, 1, 0},    {Kind::Juz, 5, 2, 2},    {Kind::Juz, 5, 5, 5},    {Kind::Juz, 5, 6, -1},
        {Kind::Pages, 6, 6, 6},  {Kind::Hizb, 5, -2, -1}, {Kind::Hizb, 5, 4294967298LL, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Groups::exportColumn(c.n, c.kind, c.sortItems), c.col) << int(c.kind) << " " << c.n;

    const Rows rows = {{5, 12, 345, 6789, 10570}};
    const QStringList lines =
        Groups::report(rows, Kind::Juz, false, true, QStringLiteral("status"), QStringLiteral("ترتيب المصحف"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("status"));
    EXPECT_EQ(lines[1], QStringLiteral("فرز حسب ترتيب المصحف"));
    EXPECT_EQ(lines[2], QString(74, QLatin1Char('-')) + QLatin1Char(' '));
    // Rank to 8, name to 14, verses to 13, words to 14, letters to 12, repetition to 13; the
    // hidden number column left out.
    const QString row = QStringLiteral("1       ") + QStringLiteral("الجزء - 05    ") + QStringLiteral("12           ")
                        + QStringLiteral("345           ") + QStringLiteral("6789        ")
                        + QStringLiteral("10570        ");
    EXPECT_EQ(lines[5], row);
    EXPECT_EQ(lines[3].left(8), QStringLiteral("التسلسل "));
    const QStringList plain = Groups::report(rows, Kind::Surahs, true, false, {}, {});
    EXPECT_EQ(plain[2], QString(66, QLatin1Char('-')) + QLatin1Char(' '));
    EXPECT_EQ(plain[5], QStringLiteral("1       5     المائدة       12           345           6789        "));
    EXPECT_TRUE(plain[3].contains(QStringLiteral("الشيفرة")));
    EXPECT_EQ(Groups::columnLines(rows, Groups::Repetition, Kind::Juz, false),
              (QStringList{QStringLiteral("التكرار"), QStringLiteral("10570")}));
}

} // namespace
