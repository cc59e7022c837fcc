/*
 * Checks the constant tables behind Tri and Tri2. Each end array rises from 0 to Tri::kVerses, the
 * juz and hizb tables agree, and the two page numberings differ only on the expected pages. Every
 * range lookup is compared with a plain walk of its table, and the label and count-phrase helpers
 * are tried at and beyond their edges. The Tables fixture saves Tri2::modernPages, which picks the
 * page numbering. It refills the shared f arrays after each test, because some tests zero or
 * overwrite them.
 */
#include "TriTables.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <vector>

namespace {

// ends[k] is the last global verse of division k, and ends[0] is 0, so division k spans
// ends[k-1]+1 through ends[k].
template <std::size_t N>
void expectStrictlyRisingTo6236(const std::array<int, N> &ends, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(ends.front(), 0);
    EXPECT_EQ(ends.back(), Tri::kVerses);
    for (std::size_t k = 1; k < N; ++k)
        EXPECT_LT(ends[k - 1], ends[k]) << "entry " << k;
}

// Division of v found by walking the table: the reference for the range lookups.
template <std::size_t N>
int walk(const std::array<int, N> &ends, int v)
{
    // Returns the k with ends[k-1] < v <= ends[k], and 0 outside 1..ends.back(). For the surah
    // table, v = 8 lies above ends[1] = 7 and so gives 2.
    for (std::size_t k = 1; k < N; ++k)
        if (ends[k - 1] < v && v <= ends[k])
            return int(k);
    return 0;
}

// Saves and restores the shared state the lookups read, so that each test starts from the
// defaults and leaves the filled arrays as start-up would.
class Tables : public ::testing::Test
{
protected:
    // Every test starts in modern page numbering, whatever an earlier test left.
    void SetUp() override
    {
        savedModern = Tri2::modernPages;
        Tri2::modernPages = true;
    }
    // Refilling is needed because one test zeroes these arrays and another fills f_saf7a under
    // both numberings.
    void TearDown() override
    {
        Tri2::modernPages = savedModern;
        Tri::surah_souar();
        Tri::ism_soura();
        Tri::ayat_jozaa();
        Tri::ayat_7isb();
        Tri2::ayat_saf7a();
    }
    bool savedModern = true;
};

} // namespace

TEST(TablesData, SurahTableIsConsistent)
{
    int sum = 0;
    for (int c : Tri::kSurahVerseCounts)
        sum += c;
    EXPECT_EQ(sum, Tri::kVerses);
    expectStrictlyRisingTo6236(Tri::kSurahEnds, "surah ends");
    // The first-verse column is transcribed on its own: it must follow the counts.
    for (int k = 1; k <= Tri::kSurahs; ++k)
        EXPECT_EQ(Tri::kSurahFirstVerses[k - 1], Tri::kSurahEnds[k - 1] + 1) << "surah " << k;

    // Together with the range check, 114 distinct orders prove a permutation.
    QSet<int> orders;
    QSet<QString> names;
    int medinan = 0;
    for (int k = 1; k <= Tri::kSurahs; ++k) {
        const int order = Tri::kRevelationOrder[k - 1];
        EXPECT_TRUE(order >= 1 && order <= Tri::kSurahs) << "surah " << k;
        orders.insert(order);
        const int kind = Tri::kSurahKinds[k - 1];
        EXPECT_TRUE(kind == 1 || kind == 2) << "surah " << k;
        // Counts the kind-2 surahs, which must total 28.
        medinan += kind == 2;
        const QString name = Tri::surahName(k);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' ')));
        names.insert(name);
    }
    EXPECT_EQ(orders.size(), Tri::kSurahs);   // a permutation of 1..114
    EXPECT_EQ(names.size(), Tri::kSurahs);
    EXPECT_EQ(medinan, 28);
}

TEST(TablesData, JuzAndHizbTablesAgree)
{
    expectStrictlyRisingTo6236(Tri::kJuzEnds, "juz ends");
    expectStrictlyRisingTo6236(Tri::kHizbEnds, "hizb ends");
    // Each juz end equals the end of hizb 2j, so every juz holds exactly two hizbs.
    for (int j = 0; j <= Tri::kJuz; ++j)
        EXPECT_EQ(Tri::kHizbEnds[2 * j], Tri::kJuzEnds[j]) << "juz " << j;
}

TEST(TablesData, PageNumberingsDifferOnExactlyTheListedPages)
{
    const auto &modern = Tri2::kModernPageEnds;
    const auto &older = Tri2::kOlderPageEnds;
    expectStrictlyRisingTo6236(modern, "modern pages");
    expectStrictlyRisingTo6236(older, "older pages");
    // Both numberings share their first pages and the end of page 603.
    for (const auto *ends : {&modern, &older}) {
        EXPECT_EQ((*ends)[1], 7);
        EXPECT_EQ((*ends)[2], 12);
        EXPECT_EQ((*ends)[3], 23);
        EXPECT_EQ((*ends)[603], 6221);
    }
    // Every listed difference must match both tables and must really differ.
    for (const auto &d : Tri2::kOlderPageDifferences) {
        EXPECT_EQ(modern[d.page], d.modernEnd) << "page " << d.page;
        EXPECT_NE(d.modernEnd, d.olderEnd) << "page " << d.page;
        EXPECT_EQ(older[d.page], d.olderEnd) << "page " << d.page;
    }
    std::vector<int> differing;
    // Page k differs when either its start (the end of page k - 1) or its end differs, so one
    // moved boundary marks both pages beside it, for example 120 and 121.
    for (int k = 1; k <= Tri2::kPages; ++k)
        if (modern[k - 1] != older[k - 1] || modern[k] != older[k])
            differing.push_back(k);
    const std::vector<int> expected{120, 121, 122, 123, 144, 145, 531, 532, 533, 534, 564, 565,
                                    567, 568, 569, 570, 575, 576, 583, 584, 585, 586, 587, 588,
                                    589, 590, 591, 592, 593, 594, 595, 596, 597, 598, 599, 600};
    EXPECT_EQ(differing, expected);
    // Page 585 holds all of surah 80 (5759..5800) in the older numbering, 40 verses in the modern one.
    EXPECT_EQ(older[584] + 1, 5759);
    EXPECT_EQ(older[585], 5800);
    EXPECT_EQ(modern[584] + 1, 5759);
    EXPECT_EQ(modern[585], 5798);
    EXPECT_EQ(Tri::surah(80), 5759);
    EXPECT_EQ(Tri::surah(81), 5801);
}

TEST_F(Tables, RangeLookupsMatchAWalkOfEveryTable)
{
    // Verses -1 and kVerses + 1 check that both out-of-range sides give 0 in every lookup.
    for (bool modern : {true, false}) {
        Tri2::modernPages = modern;
        for (int v = -1; v <= Tri::kVerses + 1; ++v) {
            ASSERT_EQ(Tri::surahOfVerse(v), walk(Tri::kSurahEnds, v)) << v;
            ASSERT_EQ(Tri::juzOfVerse(v), walk(Tri::kJuzEnds, v)) << v;
            ASSERT_EQ(Tri::hizbOfVerse(v), walk(Tri::kHizbEnds, v)) << v;
            // pageOfVerse reads modernPages, while pageEnds(modern) picks the reference table
            // directly.
            ASSERT_EQ(Tri2::pageOfVerse(v), walk(Tri2::pageEnds(modern), v)) << v << " modern " << modern;
        }
    }
}

TEST_F(Tables, LookupsAnswerWithoutTheFilledArrays)
{
    // With every filled array zeroed, correct answers show that the lookups read the constant
    // tables. TearDown refills the arrays afterwards.
    Tri::f.fill(0);
    Tri::ff.fill(QString());
    Tri::f_jozaa.fill(0);
    Tri::f_7isb.fill(0);
    Tri2::f_saf7a.fill(0);
    EXPECT_EQ(Tri::name_surah(8), QStringLiteral("002-البقرة"));
    EXPECT_EQ(Tri::number_aya(293), 286);
    EXPECT_EQ(Tri::surah(3), 294);
    EXPECT_EQ(Tri::adad_ayat(2), QStringLiteral("286"));
    // The long label is the three-digit number, " - ", and the division word.
    EXPECT_EQ(Tri::aljozaa(149, false), QStringLiteral("002 - الجزء"));
    EXPECT_EQ(Tri::al7izb(82, false), QStringLiteral("002 - الحزب"));
    EXPECT_EQ(Tri2::asaf7a(13, false), QStringLiteral("003 - الصفحة"));
}

TEST_F(Tables, FillRoutinesCopyTheTablesAndPagesFollowTheNumbering)
{
    Tri::surah_souar();
    Tri::ism_soura();
    Tri::ayat_jozaa();
    Tri::ayat_7isb();
    EXPECT_EQ(Tri::f, Tri::kSurahEnds);
    EXPECT_EQ(Tri::f[114], 6236);
    EXPECT_EQ(Tri::ff[0], QStringLiteral("الفاتحة"));
    EXPECT_EQ(Tri::ff[2], QStringLiteral("آل عمران"));
    EXPECT_EQ(Tri::ff[113], QStringLiteral("الناس"));
    EXPECT_EQ(Tri::f_jozaa, Tri::kJuzEnds);
    EXPECT_EQ(Tri::f_7isb, Tri::kHizbEnds);

    // f_saf7a and asaf7a agree for every verse, whichever numbering is in force.
    for (bool modern : {true, false, true}) {
        Tri2::modernPages = modern;
        Tri2::ayat_saf7a();
        EXPECT_EQ(Tri2::f_saf7a, Tri2::pageEnds(modern));
        for (int k = 1; k <= Tri2::kPages; ++k)
            for (int v = Tri2::f_saf7a[k - 1] + 1; v <= Tri2::f_saf7a[k]; ++v)
                ASSERT_EQ(Tri2::asaf7a(v, true), QString::number(k)) << v << " modern " << modern;
    }
}

TEST_F(Tables, SurahLookups)
{
    EXPECT_EQ(Tri::name_surah(1), QStringLiteral("001-الفاتحة"));
    EXPECT_EQ(Tri::name_surah(7), QStringLiteral("001-الفاتحة"));
    EXPECT_EQ(Tri::name_surah(8), QStringLiteral("002-البقرة"));
    EXPECT_EQ(Tri::name_surah(294), QStringLiteral("003-آل عمران"));
    EXPECT_EQ(Tri::name_surah(6236), QStringLiteral("114-الناس"));
    // Verses outside 1..6236 give an empty label.
    for (int v : {-1, 0, 6237})
        EXPECT_TRUE(Tri::name_surah(v).isEmpty()) << v;

    // The verse number is the global verse minus the previous surah's end. For example, 293 - 7 =
    // 286, the last verse of surah 2, and 6236 - 6230 = 6. Out-of-range verses give 0.
    struct { int v, aya; } ayas[] = {{1, 1}, {7, 7}, {8, 1}, {293, 286}, {294, 1}, {6231, 1}, {6236, 6},
                                     {0, 0}, {-5, 0}, {6237, 0}};
    for (const auto &c : ayas)
        EXPECT_EQ(Tri::number_aya(c.v), c.aya) << c.v;

    // surah(k) gives surah k's first global verse. An out-of-range k gives 1 and an empty verse
    // count.
    struct { int k, first; const char16_t *count; } surahs[] = {
        {1, 1, u"7"}, {2, 8, u"286"}, {3, 294, u"200"}, {114, 6231, u"6"}, {0, 1, u""}, {115, 1, u""}, {-1, 1, u""}};
    for (const auto &c : surahs) {
        EXPECT_EQ(Tri::surah(c.k), c.first) << c.k;
        EXPECT_EQ(Tri::adad_ayat(c.k), QString::fromUtf16(c.count)) << c.k;
    }

    // An out-of-range surah gives an empty name, order 0 and kind 0.
    struct { int k; const char16_t *name; int order, kind; } info[] = {
        {1, u"الفاتحة", 5, 1}, {2, u"البقرة", 87, 2}, {96, u"العلق", 1, 1}, {110, u"النصر", 114, 2},
        {114, u"الناس", 21, 1}, {0, u"", 0, 0}, {115, u"", 0, 0}};
    for (const auto &c : info) {
        EXPECT_EQ(Tri::surahName(c.k), QString::fromUtf16(c.name)) << c.k;
        EXPECT_EQ(Tri::revelationOrder(c.k), c.order) << c.k;
        EXPECT_EQ(Tri::surahKind(c.k), c.kind) << c.k;
    }
}

TEST_F(Tables, JuzHizbAndPageLabels)
{
    using Fn = std::function<QString(int, bool)>;
    // Wrapping the three label functions lets one case table cover them all.
    const Fn juz = Tri::aljozaa, hizb = Tri::al7izb, page = Tri2::asaf7a;
    struct Case {
        const char *what;
        Fn fn;
        bool shortLabels, modern;
        int v;
        const char16_t *label;
    } cases[] = {
        {"juz", juz, true, true, 1, u"01"},
        {"juz", juz, true, true, 148, u"01"},
        {"juz", juz, true, true, 149, u"02"},
        {"juz", juz, true, true, 6236, u"30"},
        {"juz", juz, false, true, 148, u"001 - الجزء"},
        {"juz", juz, false, true, 149, u"002 - الجزء"},
        {"juz", juz, false, true, 6236, u"030 - الجزء"},
        {"juz", juz, true, true, 0, u""},
        {"juz", juz, true, true, 6237, u""},
        {"hizb", hizb, true, true, 81, u"01"},
        {"hizb", hizb, true, true, 82, u"02"},
        {"hizb", hizb, true, true, 6236, u"60"},
        {"hizb", hizb, false, true, 81, u"001 - الحزب"},
        {"hizb", hizb, false, true, 6236, u"060 - الحزب"},
        {"hizb", hizb, true, true, 0, u""},
        {"page", page, true, true, 1, u"1"},
        {"page", page, true, true, 7, u"1"},
        {"page", page, true, true, 8, u"2"},
        {"page", page, true, true, 6236, u"604"},
        {"page", page, true, true, 746, u"120"},
        {"page", page, true, false, 746, u"121"},
        {"page", page, true, true, 5800, u"586"},
        {"page", page, true, false, 5800, u"585"},
        {"page", page, true, false, 5759, u"585"},
        {"page", page, true, true, 5759, u"585"},
        {"page", page, false, true, 1, u"001 - الصفحة"},
        {"page", page, false, true, 746, u"120 - الصفحة"},
        {"page", page, false, false, 746, u"121 - الصفحة"},
        {"page", page, false, false, 5800, u"585 - الصفحة"},
        {"page", page, false, true, 6236, u"604 - الصفحة"},
        {"page", page, true, true, 0, u""},
        {"page", page, true, false, 6237, u""},
    };
    // Each case sets the numbering first. Verse 746 falls on page 120 in modern numbering and 121
    // in the older one, and verse 5800 on page 586 against 585. Short juz and hizb labels have two
    // digits, and short page labels have none padded.
    for (const Case &c : cases) {
        Tri2::modernPages = c.modern;
        EXPECT_EQ(c.fn(c.v, c.shortLabels), QString::fromUtf16(c.label))
            << c.what << " " << c.v << (c.shortLabels ? " short" : " long") << (c.modern ? " modern" : " older");
    }
}

TEST(TablesPhrases, CountPhrases)
{
    // Zero gives a "none" phrase, and 1 and 2 give fixed phrases that start with a blank. 3 to 10
    // use one plural form and 11 and up another. Verse phrases are empty beyond 6236 and surah
    // phrases beyond 114, and -1 also gives empty text for both. Word phrases are never empty,
    // even for -1 or 20000.
    struct { int n; const char16_t *verses, *surahs, *words; } cases[] = {
        {-1, u"", u"", u"-1 كلمة"},
        {0, u"لا يوجد أي آية", u"لا يوجد أي سُورة", u"لا يوجد أي كلمة"},
        {1, u" آية واحدة", u" سُورة واحدة", u" كلمة واحدة"},
        {2, u" آيتين إثنتين", u" سُورتين إثنتين", u" كلمتين إثنتين"},
        {3, u"3 آيات", u"3 سُور", u"3 كلمات"},
        {10, u"10 آيات", u"10 سُور", u"10 كلمات"},
        {11, u"11 آية", u"11 سُورة", u"11 كلمة"},
        {114, u"114 آية", u"114 سُورة", u"114 كلمة"},
        {115, u"115 آية", u"", u"115 كلمة"},
        {6236, u"6236 آية", u"", u"6236 كلمة"},
        {6237, u"", u"", u"6237 كلمة"},
        {20000, u"", u"", u"20000 كلمة"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tri::ayatayn(c.n), QString::fromUtf16(c.verses)) << c.n;
        EXPECT_EQ(Tri::souratayn(c.n), QString::fromUtf16(c.surahs)) << c.n;
        EXPECT_EQ(Tri::kalimatayn(c.n), QString::fromUtf16(c.words)) << c.n;
    }
}
