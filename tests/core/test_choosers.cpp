/*
 * Checks the Choosers functions against reference figures computed here. Item lists and captions
 * are checked for each division kind. Each division's verses are compared with Tri lookups, under
 * both page numberings where pages apply. Presets and prompt parsing are checked for edge cases.
 * applyDivisions and applyVerses are checked on the verse and surah tables in every mode. Row
 * tables are built by rowsOf, so the expected ids and counts line up index by index with the rows
 * passed in.
 */
#include "Choosers.h"
#include "TriTables.h"
#include "../Reference.h"

#include <gtest/gtest.h>

#include <functional>

using Choosers::Kind;
using Choosers::Mode;

namespace {

// Pairs each id with its count, or with 0 when no counts are given; a non-empty counts must be at
// least as long as ids.
QVector<TableRowRef> rowsOf(const QVector<int> &ids, const QVector<qint64> &counts = {})
{
    QVector<TableRowRef> rows;
    for (int i = 0; i < ids.size(); ++i)
        rows.push_back({ids[i], counts.isEmpty() ? 0 : counts[i]});
    return rows;
}

// Every verse once, in order, each with count 0.
QVector<TableRowRef> fullTable() { return rowsOf(range(1, Tri::kVerses)); }

} // namespace

TEST(Choosers, KindsListTheirItemsWithTheirTexts)
{
    struct Case { Kind kind; int n, columns; const char16_t *first, *last, *caption, *prefix; };
    const Case cases[] = {
        {Kind::Surahs, 114, 8, u"001-الفاتحة", u"114-الناس", u"اختيار السُور", u"عدد السُور المحددة "},
        {Kind::Juz, 30, 2, u"الجزء 01", u"الجزء 30", u"اختيار الأجزاء", u"عدد الأجزاء المحددة "},
        {Kind::Hizb, 60, 4, u"الحزب 01", u"الحزب 60", u"اختيار الأحزاب", u"عدد الأحزاب المحددة "},
        {Kind::Pages, 604, 15, u"001", u"604", u"اختيار الصفحات", u"عدد الصفحات المحددة "},
    };
    // Each kind is checked for its size, grid columns, first and last item, caption and counter
    // text.
    for (const Case &c : cases) {
        const QStringList items = Choosers::items(c.kind);
        EXPECT_EQ(items.size(), c.n);
        EXPECT_EQ(Choosers::count(c.kind), c.n);
        EXPECT_EQ(Choosers::columns(c.kind), c.columns);
        EXPECT_EQ(items.first(), QString::fromUtf16(c.first));
        EXPECT_EQ(items.last(), QString::fromUtf16(c.last));
        EXPECT_EQ(Choosers::caption(c.kind), QString::fromUtf16(c.caption));
        // Two blanks stand before the number: one ends the prefix, one is added.
        EXPECT_EQ(Choosers::counter(c.kind, 12), QString::fromUtf16(c.prefix) + QStringLiteral(" 12"));
    }
    // Surahs are listed as a three-digit number, a hyphen and the name; index 2 is surah 3.
    EXPECT_EQ(Choosers::items(Kind::Surahs)[2], QStringLiteral("003-آل عمران"));
    // Pages are zero-padded to three digits, so index 41 is page 42, shown as "042".
    EXPECT_EQ(Choosers::items(Kind::Pages)[41], QStringLiteral("042"));
}

TEST(Choosers, DivisionsCoverTheVersesTheLookupsGiveThem)
{
    // Each division of each kind, enumerated by the chooser, against the verses the reference
    // lookups place in it.
    struct Case { Kind kind; bool modern; std::function<int(int)> of; };
    const Case cases[] = {
        {Kind::Surahs, true, Tri::surahOfVerse},
        {Kind::Juz, true, Tri::juzOfVerse},
        {Kind::Hizb, true, Tri::hizbOfVerse},
        {Kind::Pages, true, [](int v) { return Tri2::pageOfVerse(v); }},
        {Kind::Pages, false, [](int v) { return Tri2::pageOfVerse(v); }},
    };
    // Tri2::pageOfVerse reads this global, so each case sets it to match the numbering given to
    // versesOf; the saved value is put back afterwards so later tests see the original.
    const bool saved = Tri2::modernPages;
    for (const Case &c : cases) {
        Tri2::modernPages = c.modern;
        for (int k = 1; k <= Choosers::count(c.kind); ++k) {
            // The reference: every verse the lookup places in division k, in verse order.
            const QVector<int> expected = versesWhere([&](int v) { return c.of(v) == k; });
            ASSERT_EQ(Choosers::versesOf(c.kind, {k}, c.modern), expected)
                << int(c.kind) << " division " << k << " modern " << c.modern;
        }
    }
    Tri2::modernPages = saved;
    // A juz outside 1..30 gives a range whose last is -1.
    EXPECT_EQ(Choosers::verses(Kind::Juz, 0, true).last, -1);
    EXPECT_EQ(Choosers::verses(Kind::Juz, 31, true).last, -1);
}

TEST(Choosers, PageUnderEachNumbering)
{
    // Page 585: the whole of surah 80 (42 verses from 5759) in the older numbering, its first
    // 40 verses in the modern one. Page 120 ends one verse earlier in the older one.
    struct Case { int page; bool modern; int first, last; };
    // Modern page 585 is 5759..5798, 40 verses; the older one is 5759..5800, 42 verses. Older page
    // 120 stops at 745, and older page 121 starts at 746.
    const Case cases[] = {
        {585, true, 5759, 5798}, {585, false, 5759, 5800},
        {120, true, 740, 746}, {120, false, 740, 745},
        {121, false, 746, 751}, {604, true, 6222, 6236}, {604, false, 6222, 6236},
    };
    for (const Case &c : cases) {
        // The empty table in display mode makes the result exactly the page's verses.
        const Choosers::Applied a = Choosers::applyDivisions({}, true, Kind::Pages, {c.page}, Mode::Display, c.modern);
        ASSERT_TRUE(a.ok);
        EXPECT_EQ(a.fill.ids, range(c.first, c.last)) << c.page << " modern " << c.modern;
    }
}

TEST(Choosers, PresetsOnEveryKind)
{
    for (Kind kind : {Kind::Surahs, Kind::Juz, Kind::Hizb, Kind::Pages}) {
        const int n = Choosers::count(kind);
        QVector<int> odd, primes, sevens;
        // Odd numbers, primes and multiples of 7 are built by plain loops, with isPrime as trial
        // division.
        for (int k = 1; k <= n; ++k) {
            if (k % 2 == 1)
                odd << k;
            if (isPrime(k))
                primes << k;
            if (k % 7 == 0)
                sevens << k;
        }
        EXPECT_EQ(Choosers::odd(n), odd) << n;
        EXPECT_EQ(Choosers::primes(n), primes) << n;
        EXPECT_EQ(Choosers::multiples(n, 7), sevens) << n;
        EXPECT_EQ(Choosers::multiples(n, 1), range(1, n)) << n;
        EXPECT_EQ(Choosers::all(n), range(1, n)) << n;
        EXPECT_EQ(Choosers::inverted({}, n), range(1, n)) << n;
        EXPECT_TRUE(Choosers::inverted(Choosers::all(n), n).isEmpty()) << n;
        // Inverting the odd numbers gives the even ones.
        QVector<int> even;
        for (int k = 2; k <= n; k += 2)
            even << k;
        EXPECT_EQ(Choosers::inverted(odd, n), even) << n;
        // A step past n has no multiple in 1..n; a step far beyond the int range must also give
        // none.
        EXPECT_TRUE(Choosers::multiples(n, n + 1).isEmpty());
        EXPECT_TRUE(Choosers::multiples(n, 9000000000000000000LL).isEmpty());
    }
    // Primes up to 30 are 2, 3, 5, 7, 11, 13, 17, 19, 23 and 29: ten.
    EXPECT_EQ(Choosers::primes(30).size(), 10);
    // 604 / 7 = 86.3, so there are 86 multiples, the last being 86 * 7 = 602.
    EXPECT_EQ(Choosers::multiples(604, 7).size(), 86);
    EXPECT_EQ(Choosers::multiples(604, 7).last(), 602);

    // The 28 surahs of origin 2; origin 1 must be the other 86 of the 114.
    const QVector<int> medinan{2, 3, 4, 5, 8, 9, 13, 22, 24, 33, 47, 48, 49, 55, 57, 58, 59, 60,
                               61, 62, 63, 64, 65, 66, 76, 98, 99, 110};
    EXPECT_EQ(Choosers::surahsOfOrigin(2), medinan);
    EXPECT_EQ(Choosers::surahsOfOrigin(1), Choosers::inverted(medinan, 114));
    EXPECT_EQ(Choosers::inverted(Choosers::surahsOfOrigin(1), 114), medinan);
}

TEST(Choosers, AnswersOfTheMultiplesPrompt)
{
    // Surrounding blanks are allowed; zero, signs, fractions, exponents, letters, empty text and
    // anything above 9223372036854775807 (qint64 max) all give 0.
    struct Case { const char *answer; qint64 n; };
    const Case cases[] = {
        {"7", 7}, {" 12 ", 12}, {"0", 0}, {"-3", 0}, {"2.5", 0}, {"1e3", 0}, {"abc", 0}, {"", 0},
        {"9223372036854775807", 9223372036854775807LL}, {"9223372036854775808", 0},
        {"99999999999999999999999", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Choosers::naturalAnswer(QString::fromLatin1(c.answer)), c.n) << c.answer;
}

TEST(Choosers, TypedEntry)
{
    using E = Choosers::Entry;
    // n is the number of items; names allows surah names as well as numbers.
    struct Case { const char16_t *text; int n; bool names; E::Outcome outcome; int item; };
    // Leading zeros are accepted ("07" is 7), all zeros give Zero, and numbers above n or too long
    // give BadNumber. With names on, a name prefix picks the first surah in order, and "2 " with a
    // trailing blank is not read as a number.
    const Case cases[] = {
        {u"", 30, false, E::Nothing, 0},
        {u"7", 30, false, E::Item, 7},
        {u"07", 30, false, E::Item, 7},
        {u"30", 30, false, E::Item, 30},
        {u"31", 30, false, E::BadNumber, 0},
        {u"0", 30, false, E::Zero, 0},
        {u"000", 30, false, E::Zero, 0},
        {u"604", 604, false, E::Item, 604},
        {u"99999999999999999999", 604, false, E::BadNumber, 0},
        {u"الب", 30, false, E::BadNumber, 0},   // no names outside the surah kind
        {u"الب", 114, true, E::Item, 2},
        {u"آل", 114, true, E::Item, 3},
        {u"الن", 114, true, E::Item, 4},          // the first of النساء، النحل، النور ...
        {u"الناس", 114, true, E::Item, 114},
        {u"115", 114, true, E::BadNumber, 0},
        {u"بقرة", 114, true, E::NoSuchName, 0},  // names are matched from their beginning
        {u"2 ", 114, true, E::NoSuchName, 0},
    };
    for (const Case &c : cases) {
        const E e = Choosers::entry(QString::fromUtf16(c.text), c.n, c.names);
        EXPECT_EQ(e.outcome, c.outcome) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(e.item, c.item) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(Choosers, SurahHint)
{
    EXPECT_EQ(Choosers::surahHint(2), QStringLiteral("سُورة البقرة مـدنية ترتيب نزولها 87"));
    EXPECT_EQ(Choosers::surahHint(96), QStringLiteral("سُورة العلق مـكية ترتيب نزولها 1"));
    // Surah 0 gives the general list hint instead of a surah's.
    EXPECT_EQ(Choosers::surahHint(0), Choosers::kListHint);
    // The page numbering hint is seven lines, padded with blanks at the start of the first and at
    // the end of the sixth.
    const QStringList lines = Choosers::pageNumberingHint().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("      ")));
}

TEST(Choosers, DivisionApplyOnTheVerseTable)
{
    const QVector<TableRowRef> full = fullTable();
    const QVector<int> juz30 = versesWhere([](int v) { return Tri::juzOfVerse(v) == 30; });
    // kJuzEnds holds the last verse of each juz at its 1-based index, so the difference is the
    // size of juz 30.
    ASSERT_EQ(juz30.size(), Tri::kJuzEnds[30] - Tri::kJuzEnds[29]);

    // Display juz 30: its verses in order, mushaf order chosen, no repetition column.
    Choosers::Applied a = Choosers::applyDivisions(full, true, Kind::Juz, {30}, Mode::Display, true);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.fill.ids, juz30);
    EXPECT_EQ(a.fill.counts, QVector<qint64>(juz30.size(), 0));
    EXPECT_TRUE(a.fill.verses);
    EXPECT_FALSE(a.fill.repetitionColumn);
    EXPECT_FALSE(a.fill.keepRepetitionColumn);
    EXPECT_EQ(a.fill.sort, TableFill::SortChoice::Mushaf);
    EXPECT_EQ(a.fill.form, Summary::Form::S4);
    EXPECT_TRUE(a.fill.keepColouring);

    // Exclude surah 1 from the full table: verses 8..6236 in their order.
    a = Choosers::applyDivisions(full, true, Kind::Surahs, {1}, Mode::Exclude, true);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.fill.ids.size(), 6229);
    EXPECT_EQ(a.fill.ids, range(8, 6236));
    EXPECT_TRUE(a.fill.keepRepetitionColumn);
    // Exclude keeps the table's order and its repetition column.
    EXPECT_EQ(a.fill.sort, TableFill::SortChoice::Unchanged);

    // Display of surahs 1 and 114 on the no-result table: 7 + 6 verses.
    a = Choosers::applyDivisions({}, true, Kind::Surahs, {1, 114}, Mode::Display, true);
    ASSERT_TRUE(a.ok);
    // Chosen divisions come out in verse order: 7 verses of surah 1, then 6231..6236 of surah 114.
    EXPECT_EQ(a.fill.ids, range(1, 7) + range(6231, 6236));

    // Display of all 604 pages is the whole text once, whichever the numbering.
    for (bool modern : {true, false}) {
        // All 604 pages cover each verse exactly once, under either numbering.
        a = Choosers::applyDivisions({}, true, Kind::Pages, Choosers::all(604), Mode::Display, modern);
        EXPECT_EQ(a.fill.ids, range(1, 6236));
    }
}

TEST(Choosers, IsolateAndExcludeKeepOrderAndRepetition)
{
    // A search result in its own order with repetition values.
    const QVector<int> ids{6236, 3, 150, 5700, 8, 149};
    const QVector<qint64> counts{5, 1, 2, 7, 3, 4};
    const QVector<TableRowRef> rows = rowsOf(ids, counts);
    struct Case { Kind kind; QVector<int> chosen; Mode mode; QVector<int> ids; QVector<qint64> counts; };
    // The kept rows follow the table's own order with their counts, not verse order; for example
    // surah 2 gives 150, 8, 149.
    const Case cases[] = {
        // juz 1 ends at 148, juz 2 at 259
        {Kind::Juz, {1}, Mode::Isolate, {3, 8}, {1, 3}},
        {Kind::Juz, {1}, Mode::Exclude, {6236, 150, 5700, 149}, {5, 2, 7, 4}},
        {Kind::Juz, {2, 30}, Mode::Isolate, {6236, 150, 5700, 149}, {5, 2, 7, 4}},
        // hizb 2 is 82..148
        {Kind::Hizb, {2}, Mode::Isolate, {}, {}},
        {Kind::Hizb, {1}, Mode::Isolate, {3, 8}, {1, 3}},
        // surah 1 is 1..7, surah 2 is 8..293
        {Kind::Surahs, {2}, Mode::Isolate, {150, 8, 149}, {2, 3, 4}},
        {Kind::Surahs, {1, 114}, Mode::Exclude, {150, 5700, 8, 149}, {2, 7, 3, 4}},
        // page 1 is 1..7, page 604 is 6222..6236
        {Kind::Pages, {1, 604}, Mode::Isolate, {6236, 3}, {5, 1}},
        {Kind::Pages, Choosers::all(604), Mode::Exclude, {}, {}},
    };
    for (const Case &c : cases) {
        const Choosers::Applied a = Choosers::applyDivisions(rows, true, c.kind, c.chosen, c.mode, true);
        // An empty expected list marks the cases that must fail with kNotInVerseTable.
        EXPECT_EQ(a.ok, !c.ids.isEmpty());
        if (!a.ok) {
            EXPECT_EQ(a.message, Choosers::kNotInVerseTable);
            continue;
        }
        EXPECT_EQ(a.fill.ids, c.ids);
        EXPECT_EQ(a.fill.counts, c.counts);
    }

    // Isolate of juz 30 on verses 1..10 keeps nothing.
    const Choosers::Applied none = Choosers::applyDivisions(rowsOf(range(1, 10)), true, Kind::Juz, {30}, Mode::Isolate, true);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.message, QStringLiteral("ما اخترته غير موجود  في جدول الآيات"));
}

TEST(Choosers, AddAppendsOnlyWhatIsMissing)
{
    // Verses 2:1-2:5 (8..12) listed; adding surah 2 appends 2:6-2:286 after them.
    const QVector<TableRowRef> rows = rowsOf({8, 9, 10, 11, 12}, {1, 2, 3, 4, 5});
    const Choosers::Applied a = Choosers::applyDivisions(rows, true, Kind::Surahs, {2}, Mode::Add, true);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.fill.ids, range(8, 293));
    EXPECT_EQ(a.fill.counts.mid(0, 5), (QVector<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(a.fill.counts.mid(5), QVector<qint64>(281, 0));
    // Add clears the sort choice and drops the repetition column, unlike Exclude.
    EXPECT_EQ(a.fill.sort, TableFill::SortChoice::Cleared);
    EXPECT_FALSE(a.fill.repetitionColumn);
    EXPECT_FALSE(a.fill.keepRepetitionColumn);

    // Rows in their own order stay in front.
    const Choosers::Applied b = Choosers::applyDivisions(rowsOf({300, 1}), true, Kind::Surahs, {1}, Mode::Add, true);
    // Verse 1 is already listed, so only 2..7 are appended, after rows 300 and 1.
    EXPECT_EQ(b.fill.ids, (QVector<int>{300, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Choosers, SurahTable)
{
    const QVector<int> medinan{2, 3, 4, 5, 8, 9, 13, 22, 24, 33, 47, 48, 49, 55, 57, 58, 59, 60,
                               61, 62, 63, 64, 65, 66, 76, 98, 99, 110};
    const QVector<TableRowRef> all = rowsOf(range(1, 114));
    struct Case { QVector<TableRowRef> rows; QVector<int> chosen; Mode mode; QVector<int> ids; TableFill::SortChoice sort; };
    // On the surah table, Exclude of origin 1 and Isolate of origin 2 both leave the 28 surahs of
    // origin 2, in table order.
    const Case cases[] = {
        {all, Choosers::surahsOfOrigin(2), Mode::Display, medinan, TableFill::SortChoice::Mushaf},
        {all, Choosers::surahsOfOrigin(1), Mode::Exclude, medinan, TableFill::SortChoice::Unchanged},
        {all, Choosers::surahsOfOrigin(2), Mode::Isolate, medinan, TableFill::SortChoice::Unchanged},
        // Surahs 5, 1, 9 listed, surahs 1 and 3 added: the chosen come first.
        {rowsOf({5, 1, 9}), {1, 3}, Mode::Add, {1, 3, 5, 9}, TableFill::SortChoice::Cleared},
        {rowsOf({9, 1, 5}), {3, 1}, Mode::Add, {3, 1, 9, 5}, TableFill::SortChoice::Cleared},
    };
    for (const Case &c : cases) {
        const Choosers::Applied a = Choosers::applyDivisions(c.rows, false, Kind::Surahs, c.chosen, c.mode, true);
        ASSERT_TRUE(a.ok);
        EXPECT_FALSE(a.fill.verses);
        EXPECT_EQ(a.fill.ids, c.ids);
        EXPECT_EQ(a.fill.sort, c.sort);
        EXPECT_EQ(a.fill.form, Summary::Form::S4);
    }
    // None of the chosen surahs is listed, so Isolate fails with its own message.
    const Choosers::Applied none = Choosers::applyDivisions(rowsOf({5, 1, 9}), false, Kind::Surahs, {2, 3}, Mode::Isolate, true);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.message, QStringLiteral("السور التي قمت بتحديدها لا وجود لها في الجدول"));
    // Only surahs apply to the surah table.
    EXPECT_FALSE(Choosers::applyDivisions(all, false, Kind::Juz, {1}, Mode::Display, true).ok);
}

TEST(Choosers, VerseChooserApply)
{
    // 2:255 and 2:256 are global verses 7 + 255 and 7 + 256.
    const QVector<int> chosen{262, 263, 1};
    Choosers::Applied a = Choosers::applyVerses(fullTable(), chosen, Mode::Display);
    ASSERT_TRUE(a.ok);
    // Display keeps the chosen order, 262, 263, 1, rather than sorting the verses.
    EXPECT_EQ(a.fill.ids, chosen);
    EXPECT_EQ(a.fill.sort, TableFill::SortChoice::Cleared);
    EXPECT_EQ(a.fill.form, Summary::Form::ChosenVerses);
    EXPECT_FALSE(a.fill.repetitionColumn);

    // Rows 1, 2, 262, 9 with counts 4, 3, 2, 1.
    const QVector<TableRowRef> table = rowsOf({1, 2, 262, 9}, {4, 3, 2, 1});
    struct Case { QVector<int> chosen; Mode mode; bool ok; QVector<int> ids; QVector<qint64> counts; QString message; };
    // Isolate keeps table order and counts; when nothing is kept or nothing remains, both modes
    // fail with kChosenNotInTable. Add appends only the unlisted verse 10, with count 0. An empty
    // choice fails in every mode.
    const Case cases[] = {
        // A chosen list longer than the table keeps every listed verse that was chosen.
        {{5000, 9, 4000, 262, 3000, 1}, Mode::Isolate, true, {1, 262, 9}, {4, 2, 1}, {}},
        {{262}, Mode::Exclude, true, {1, 2, 9}, {4, 3, 1}, {}},
        {{5000, 6000}, Mode::Exclude, false, {}, {}, Choosers::kChosenNotInTable},
        {{5000, 6000}, Mode::Isolate, false, {}, {}, Choosers::kChosenNotInTable},
        {{1, 2, 262, 9}, Mode::Exclude, false, {}, {}, Choosers::kChosenNotInTable},
        {{9, 10, 1}, Mode::Add, true, {1, 2, 262, 9, 10}, {4, 3, 2, 1, 0}, {}},
        {{}, Mode::Display, false, {}, {}, QStringLiteral("لم يتم اختيار أي آية")},
        {{}, Mode::Isolate, false, {}, {}, QStringLiteral("لم يتم اختيار أي آية")},
    };
    for (const Case &c : cases) {
        a = Choosers::applyVerses(table, c.chosen, c.mode);
        EXPECT_EQ(a.ok, c.ok);
        EXPECT_EQ(a.message, c.message);
        if (a.ok) {
            EXPECT_EQ(a.fill.ids, c.ids);
            EXPECT_EQ(a.fill.counts, c.counts);
        }
    }
}

TEST(Choosers, ChosenVersesHoldEachVerseOnce)
{
    Choosers::ChosenVerses c;
    EXPECT_TRUE(c.add(262));
    EXPECT_TRUE(c.add(263));
    EXPECT_FALSE(c.add(262));
    EXPECT_TRUE(c.add(1));
    // Verses outside 1..6236 are refused, like duplicates.
    EXPECT_FALSE(c.add(0));
    EXPECT_FALSE(c.add(6237));
    EXPECT_EQ(c.verses(), (QVector<int>{262, 263, 1}));
    // Indexes refer to the list {262, 263, 1}: 0 and 2 remove 262 and 1, while the repeated 2 and
    // the out-of-range 7 change nothing.
    c.removeAt({2, 0, 2, 7});
    EXPECT_EQ(c.verses(), (QVector<int>{263}));
    EXPECT_FALSE(c.contains(262));
    EXPECT_TRUE(c.add(262));   // removed verses can be chosen again
    EXPECT_EQ(c.size(), 2);
    c.clear();
    EXPECT_TRUE(c.isEmpty());
    EXPECT_FALSE(c.contains(263));

    EXPECT_EQ(Choosers::verseLabel(262), QStringLiteral("002-البقرة 255"));
    EXPECT_EQ(Choosers::verseLabel(6236), QStringLiteral("114-الناس 6"));
    // Both arguments are 0-based: surah index 1 (surah 2), verse index 254 (verse 255) gives 7 +
    // 255 = 262.
    EXPECT_EQ(Choosers::verseAt(1, 254), 262);
    EXPECT_EQ(Choosers::verseAt(0, 0), 1);
    EXPECT_EQ(Choosers::verseAt(113, 5), 6236);
    const QVector<TableRowRef> rows = rowsOf({5, 262, 7, 262});
    // The 1-based row of the first match: 262 is at index 1, so 2 is returned; an absent verse
    // gives 0.
    EXPECT_EQ(Choosers::rowOfVerse(rows, 262), 2);
    EXPECT_EQ(Choosers::rowOfVerse(rows, 263), 0);
}
