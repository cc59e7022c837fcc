// Result-table rows: the sorts of the sort choice with their ties, values wider than any
// fixed width, the row filters and selection edits, the status lines and the letter
// frequency lists. Expected orders and totals are worked out by hand in the comments.
#include "Corpus.h"
#include "ResultRows.h"
#include "RowFilter.h"
#include "TriCodes.h"
#include "TriLetters.h"
#include "WordTally.h"

#include <QCollator>

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <utility>

void zilmoraInitResources();

namespace {

using Results::Row;
using Results::Rows;
using Results::Sort;

std::vector<int> sources(const Rows &rows)
{
    std::vector<int> out;
    for (const Row &r : rows)
        out.push_back(r.source);
    return out;
}

// Eight rows with ties on every field and two values wider than four digits, written in a
// shuffled order.
Rows fixture()
{
    const Rows bySource = {
        {1, QStringLiteral("باب"), 3, 5},
        {2, QStringLiteral("كتاب"), 4, 2},
        {3, QStringLiteral("قلم"), 3, 5},
        {4, QStringLiteral("ب"), 1, 12000},
        {5, QStringLiteral("كتب"), 3, 2},
        {6, QStringLiteral("بابا"), 123456, 1},
        {7, QStringLiteral("قلم"), 3, 1},
        {8, QStringLiteral("قلم"), 3, 1},
    };
    Rows shuffled;
    for (int s : {3, 8, 1, 6, 2, 7, 4, 5})
        shuffled.append(bySource[s - 1]);
    return shuffled;
}

TEST(ResultSort, EveryItemWithItsTies)
{
    struct Case {
        Sort sort;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Source index ascending.
        {Sort::Source, {1, 2, 3, 4, 5, 6, 7, 8}},
        // ب < باب < بابا < قلم (7 and 8 with repetition 1 before 3 with 5; 7 before 8 by
        // source) < كتاب < كتب (third letters ا < ب).
        {Sort::Begin, {4, 1, 6, 7, 8, 3, 2, 5}},
        // Read from the end: اباب, ب, باب, باتك, بتك, ملق (7, 8, 3 as above).
        {Sort::End, {6, 4, 1, 2, 5, 7, 8, 3}},
        // Letters descending: 123456, 4, then the five with 3 by larger source first, then 1.
        {Sort::Letters, {6, 2, 8, 7, 5, 3, 1, 4}},
        // Repetition descending: 12000, 5 (3 before 1), 2 (5 before 2), 1 (8, 7, 6).
        {Sort::Repetition, {4, 3, 1, 5, 2, 8, 7, 6}},
    };
    for (const Case &c : cases) {
        const Rows rows = fixture();
        std::vector<int> got;
        for (int i : Results::order(rows, c.sort))
            got.push_back(rows[i].source);
        EXPECT_EQ(got, c.expected) << "sort " << int(c.sort);
    }
}

// The begin and end sorts compare the item, its repetition and its source index as one text
// in the locale's order, where letters outrank vowel marks (and the hamza on its own or on a
// waw): items with the same letters are ordered by repetition, then source, whatever their
// marks.
TEST(ResultSort, VowelMarksWeighLessThanTheRepetition)
{
    const Rows rows = {
        {1, QStringLiteral("ءَابَاءَكُمْ"), 12, 3},
        {2, QStringLiteral("ءَابَاؤُكُم"), 11, 1},
        {3, QStringLiteral("كُتُبُ"), 6, 2},
        {4, QStringLiteral("كَتَبَ"), 6, 2},
        {5, QStringLiteral("كتب"), 3, 1},
    };
    struct Case {
        Sort sort;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // ءابائكم (2 with 1 before 1 with 3) < كتب (5 with 1, then 3 and 4 with 2 by source).
        {Sort::Begin, {2, 1, 5, 3, 4}},
        // From the end: بتك (5, 3, 4) < مكءابا (2, 1): ب before م.
        {Sort::End, {5, 3, 4, 2, 1}},
    };
    for (const Case &c : cases) {
        std::vector<int> got;
        for (int i : Results::order(rows, c.sort))
            got.push_back(rows[i].source);
        EXPECT_EQ(got, c.expected) << "sort " << int(c.sort);
    }
}

// The word-sort window over the whole Hafs text (F11 on the full table), sorted by word begin
// and word end, against an order made here: each row's key written out as the text of the
// sort (the word, or the word read from its end, then the repetition in 4 digits and the
// source index in 5) and the keys ordered by the Arabic locale's comparison.
TEST(ResultSort, WholeHafsTextByBeginAndEnd)
{
    zilmoraInitResources();
    Corpus c;
    c.waw = true;
    c.loadStored();
    c.tahyiaa();
    c.installAtStartup(QStringLiteral("2"));
    ASSERT_EQ(c.working().size(), Corpus::kVerses);
    const Rows rows = Results::fromTally(Words::tally(c.working().join(QLatin1Char('\n'))), false);
    ASSERT_GT(rows.size(), 18000);

    QCollator locale{QLocale(QLocale::Arabic)};
    locale.setCaseSensitivity(Qt::CaseInsensitive);
    for (const Sort sort : {Sort::Begin, Sort::End}) {
        QStringList keys;
        for (const Row &r : rows) {
            ASSERT_LE(r.repetition, 9999);
            QString word;
            for (auto it = r.item.crbegin(); sort == Sort::End && it != r.item.crend(); ++it)
                word += *it;
            keys.append((sort == Sort::End ? word : r.item)
                        + QString::asprintf("%04lld%05d", static_cast<long long>(r.repetition), r.source));
        }
        std::vector<int> expected(rows.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::sort(expected.begin(), expected.end(),
                  [&](int a, int b) { return locale.compare(keys[a], keys[b]) < 0; });
        const std::vector<int> got = Results::order(rows, sort);
        ASSERT_EQ(got.size(), expected.size());
        int misplaced = 0;
        for (size_t i = 0; i < got.size(); ++i)
            misplaced += got[i] != expected[i];
        EXPECT_EQ(misplaced, 0) << "sort " << int(sort) << ": rows out of place of " << rows.size();
    }
}

TEST(ResultSort, SortRebuildsLettersInTheModeInForce)
{
    Rows rows = fixture();
    // The letters sort orders by the values the rows had, then every value is recomputed:
    // بابا has 4 letters, not the 123456 it carried.
    Results::sortRows(rows, Sort::Letters, false);
    EXPECT_EQ(sources(rows), (std::vector<int>{6, 2, 8, 7, 5, 3, 1, 4}));
    EXPECT_EQ(rows[0].letters, 4);
    EXPECT_EQ(rows[0].repetition, 1);
    // In code mode the value is the code sum: with the codes 1, 2, 3 ... in slot order,
    // ا = 1, ب = 2, ت = 3, ك = 22: كتاب = 22 + 3 + 1 + 2 = 28.
    for (int k = 0; k < 36; ++k)
        Tri::codes[k] = k + 1;
    Results::sortRows(rows, Sort::Source, true);
    Tri::codes.fill(0);
    EXPECT_EQ(sources(rows), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(rows[1].item, QStringLiteral("كتاب"));
    EXPECT_EQ(rows[1].letters, 28);
    EXPECT_EQ(rows[3].repetition, 12000);
}

// Ten rows: source k, item of k letters "ب", letters k, repetition as listed.
Rows tenRows()
{
    const qint64 reps[] = {1, 3, 4, 5, 6, 3, 7, 2, 5, 9};
    Rows rows;
    for (int k = 1; k <= 10; ++k)
        rows.append(Row{k, QString(k, QChar(u'ب')), k, reps[k - 1]});
    return rows;
}

TEST(ResultFilter, EachFamilyOnEachColumn)
{
    using RowFilter::Filter;
    using RowFilter::Kind;
    using Results::Column;
    struct Case {
        const char *what;
        Column column;
        Filter filter;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"repetition 3..5", Column::Repetition, {Kind::Between, 3, 5}, {2, 3, 4, 6, 9}},
        {"outside repetition 3..5", Column::Repetition, {Kind::Outside, 3, 5}, {1, 5, 7, 8, 10}},
        {"bounds typed the wrong way round keep nothing", Column::Letters, {Kind::Between, 7, 2}, {}},
        {"and their exclusion keeps everything", Column::Letters, {Kind::Outside, 7, 2},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"sequence 4..4", Column::Sequence, {Kind::Between, 4, 4}, {4}},
        {"divisible by 1", Column::Repetition, {Kind::Divisible, 0, 0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"not divisible by 1", Column::Repetition, {Kind::NotDivisible, 0, 0, 1}, {}},
        {"letters divisible by 3", Column::Letters, {Kind::Divisible, 0, 0, 3}, {3, 6, 9}},
        {"repetition not divisible by 3", Column::Repetition, {Kind::NotDivisible, 0, 0, 3}, {1, 3, 4, 7, 8, 9}},
        {"prime sequence", Column::Sequence, {Kind::Prime}, {2, 3, 5, 7}},
        {"prime repetition", Column::Repetition, {Kind::Prime}, {2, 4, 6, 7, 8, 9}},
        {"bounds beyond 32 bits", Column::Letters, {Kind::Between, 4294967296LL, 9000000000000000000LL}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sources(Results::filtered(tenRows(), c.column, c.filter)), c.kept) << c.what;

    // The sequence is the position in the table as it stands: after a filter, primes on the
    // sequence of the kept rows 2, 3, 5, 7 keep their 2nd and 3rd (3, 5).
    const Rows primes = Results::filtered(tenRows(), Column::Sequence, {Kind::Prime});
    EXPECT_EQ(sources(Results::filtered(primes, Column::Sequence, {Kind::Prime})), (std::vector<int>{3, 5}));

    // A code sum above 32 bits is kept by bounds above 32 bits.
    Rows wide = tenRows();
    wide[4].letters = 5000000000LL;
    EXPECT_EQ(sources(Results::filtered(wide, Column::Letters, {Kind::Between, 4294967296LL, 6000000000LL})),
              (std::vector<int>{5}));
}

TEST(ResultFilter, TypedNumbers)
{
    // Each answer read as a 64-bit number and as a 32-bit one (the group table's numbers).
    struct Case {
        QString answer;
        RowFilter::Read read64, read32;
        qint64 value;
    };
    using R = RowFilter::Read;
    const Case cases[] = {
        {QStringLiteral("12"), R::Number, R::Number, 12},
        {QStringLiteral(" 7 "), R::Number, R::Number, 7},
        {QStringLiteral("0"), R::Number, R::Number, 0},
        {QStringLiteral("002"), R::Number, R::Number, 2},
        {QStringLiteral("2147483647"), R::Number, R::Number, 2147483647LL},
        {QStringLiteral("-2147483648"), R::Number, R::Number, -2147483648LL},
        {QStringLiteral("2147483648"), R::Number, R::Invalid, 2147483648LL},
        {QStringLiteral("-2147483649"), R::Number, R::Invalid, -2147483649LL},
        {QStringLiteral("4294967296"), R::Number, R::Invalid, 4294967296LL},
        {QStringLiteral("9223372036854775807"), R::Number, R::Invalid, std::numeric_limits<qint64>::max()},
        {QStringLiteral("9223372036854775808"), R::Invalid, R::Invalid, 0},
        {QStringLiteral("12,5"), R::Invalid, R::Invalid, 0},
        {QStringLiteral("."), R::Invalid, R::Invalid, 0},
        {QStringLiteral(","), R::Invalid, R::Invalid, 0},
        {QString(), R::Cancelled, R::Cancelled, 0},
    };
    for (const Case &c : cases) {
        for (const auto &[width, read] : {std::pair{RowFilter::Width::Bits64, c.read64},
                                          std::pair{RowFilter::Width::Bits32, c.read32}}) {
            qint64 v = -1;
            EXPECT_EQ(RowFilter::readNumber(c.answer, v, width), read)
                << qPrintable(c.answer) << (width == RowFilter::Width::Bits32 ? " (32-bit)" : " (64-bit)");
            if (read == R::Number)
                EXPECT_EQ(v, c.value) << qPrintable(c.answer);
        }
    }
}

TEST(ResultSelection, KeepOrDropABlock)
{
    struct Case {
        const char *what;
        int first, last;  // 1-based rows
        bool keep;
        std::vector<int> kept;
        int selectAfter;  // after a drop
    };
    const Case cases[] = {
        {"drop rows 4 to 6", 4, 6, false, {1, 2, 3, 7, 8, 9, 10}, 3},
        {"drop rows 8 to 10: the new last row", 8, 10, false, {1, 2, 3, 4, 5, 6, 7}, 7},
        {"drop rows 1 to 2", 1, 2, false, {3, 4, 5, 6, 7, 8, 9, 10}, 1},
        {"drop every row", 1, 10, false, {}, 0},
        {"drop a block selected upwards", 6, 4, false, {1, 2, 3, 7, 8, 9, 10}, 3},
        {"keep rows 4 to 6", 4, 6, true, {4, 5, 6}, 0},
    };
    for (const Case &c : cases) {
        const Rows out = Results::selectionEdit(tenRows(), c.first - 1, c.last - 1, c.keep);
        EXPECT_EQ(sources(out), c.kept) << c.what;
        if (!c.keep)
            EXPECT_EQ(Results::rowAfterDrop(std::min(c.first, c.last), int(out.size())), c.selectAfter) << c.what;
    }
}

TEST(ResultStatus, LinesOfAFillAndOfASelection)
{
    // A three-letter word twice and a five-letter word once: 3 occurrences, 2 distinct
    // words, letters 3 x 2 + 5 x 1 = 11.
    const Rows rows = Results::fromTally(Words::tally(QStringLiteral("قلم قلم مكتبة")), false);
    ASSERT_EQ(rows.size(), 2);
    const QString h = QStringLiteral("    الحروف ");
    EXPECT_EQ(Results::statusLine(QStringLiteral("الكلمات "), Results::totals(rows), Results::Listing::Ordinary, h),
              QStringLiteral("الكلمات 3    النوع 2    الحروف 11"));
    EXPECT_EQ(Results::statusLine(QStringLiteral("الكلمات "), Results::totals(rows), Results::Listing::Detailed, h),
              QStringLiteral("الكلمات 3    الحروف 11"));
    // Selection of both rows: letters 3 + 5, weighted 11, repetition 3.
    EXPECT_EQ(Results::selectionLine(rows, 0, 1, Results::Listing::Ordinary, false, h),
              QStringLiteral("الأسطر 2    الحروف 8   مجموع الحروف الكلي 11   مجموع التكرار 3"));
    EXPECT_EQ(Results::selectionLine(rows, 0, 1, Results::Listing::Ordinary, true, QStringLiteral("    الشيفرة ")),
              QStringLiteral("الأسطر 2    الشيفرة 8   مجموع الشيفرة الكلي 11   مجموع التكرار 3"));
    EXPECT_EQ(Results::selectionLine(rows, 0, 1, Results::Listing::Detailed, false, h),
              QStringLiteral("الأسطر 2    الحروف 8"));

    // A word-by-word list: every row has repetition 1.
    const Rows detailed = Results::fromList(Words::wordByWord(QStringLiteral("قلم قلم")), false);
    EXPECT_EQ(sources(detailed), (std::vector<int>{1, 2}));
    EXPECT_EQ(detailed[1].repetition, 1);
    EXPECT_EQ(detailed[1].letters, 3);

    // Sums stop at the 64-bit limit instead of wrapping.
    const qint64 big = std::numeric_limits<qint64>::max() / 2;
    const Rows huge = {{1, QStringLiteral("ب"), big, 3}, {2, QStringLiteral("ب"), big, 3}};
    EXPECT_EQ(Results::totals(huge).weighted, std::numeric_limits<qint64>::max());
}

TEST(ResultLetters, FrequencyListOrders)
{
    using O = Letters::Order;
    using S = Letters::Scheme;
    const QString rule = QStringLiteral("-------------------");
    struct Case {
        const char *what;
        QString text;
        QString mask;
        O order;
        S scheme;
        QStringList expected;
    };
    const QString tenBaTwoTa = QString(10, QChar(u'ب')) + QStringLiteral("تت") + QStringLiteral("ث");
    const Case cases[] = {
        {"counts ordered as numbers, most first", tenBaTwoTa, QStringLiteral("0"), O::Descending, S::Detailed,
         {QStringLiteral("عدد الحروف 3 / 13"), rule, QStringLiteral(" 10 = ب"), QStringLiteral(" 2 = ت"),
          QStringLiteral(" 1 = ث")}},
        {"and fewest first", tenBaTwoTa, QStringLiteral("0"), O::Ascending, S::Detailed,
         {QStringLiteral("عدد الحروف 3 / 13"), rule, QStringLiteral(" 1 = ث"), QStringLiteral(" 2 = ت"),
          QStringLiteral(" 10 = ب")}},
        {"each letter once keeps its first appearance", QStringLiteral("كتب"), QStringLiteral("0"), O::Descending,
         S::Detailed,
         {QStringLiteral("عدد الحروف 3 / 3"), rule, QStringLiteral(" 1 = ك"), QStringLiteral(" 1 = ت"),
          QStringLiteral(" 1 = ب")}},
        {"first appearance under the alphabetical order", QStringLiteral("تباب"), QStringLiteral("0"),
         O::Alphabetical, S::Detailed,
         {QStringLiteral("عدد الحروف 3 / 4"), rule, QStringLiteral(" 1 = ت"), QStringLiteral(" 2 = ب"),
          QStringLiteral(" 1 = ا")}},
        {"diacritics and the small yeh are not letters here", QStringLiteral("بِۦبّ"), QStringLiteral("00000"),
         O::Descending, S::Detailed, {QStringLiteral("عدد الحروف 1 / 2"), rule, QStringLiteral(" 00002 = ب")}},
        {"hamza seats fold under 29 letters", QStringLiteral("أإا"), QStringLiteral("0"), O::Descending, S::Hija,
         {QStringLiteral("عدد الحروف 1 / 3"), rule, QStringLiteral(" 3 = ا")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Results::letterFrequency(c.text, c.mask, c.order, c.scheme), c.expected) << c.what;
}

TEST(ResultLetters, TextOfTheAllRowsBox)
{
    const Rows rows = {{1, QStringLiteral("قلم"), 3, 2}, {2, QStringLiteral("ب"), 1, 1}};
    EXPECT_EQ(Results::allRowsText(rows, true), QStringLiteral("قلمقلمب"));
    EXPECT_EQ(Results::allRowsText(rows, false), QStringLiteral("قلم\nب"));
    EXPECT_EQ(Results::joinedItems(rows, 0, 1), QStringLiteral(" قلم ب"));
    EXPECT_TRUE(Results::allRowsText({{1, QString(), 0, 0}}, true).isEmpty());
}

} // namespace
