// The list-driven searches: verse and surah searches over the default text against counts made
// here with plain string searches, the orders of the items, the overlap box, the cross-verse
// items, and the word search by list in each mode.
#include "ListSearch.h"

#include "LoadedCorpus.h"
#include "TallyPairs.h"

#include <QHash>

namespace {

#define FA u"\u064E"
#define SU u"\u0652"
#define SH u"\u0651"
#define KA u"\u0650"
#define DA u"\u0670"

QString q(const char16_t *s) { return QString::fromUtf16(s); }

// These are the default options with diacritised off, used by the tests below unless a test builds
// its own options.
ListSearch::Options plainOptions()
{
    ListSearch::Options o;
    o.diacritised = false;  // the first script
    return o;
}

class ListSearchTest : public LoadedCorpusTest
{
protected:
    // Runs a search of the given kind over the verse texts; true passed to both corpusTexts and
    // run selects verses rather than surahs.
    ListSearch::Outcome verses(ListSearch::Kind kind, const QStringList &items,
                               const ListSearch::Options &o = plainOptions())
    {
        return ListSearch::run(ListSearch::corpusTexts(c, true), true, kind, items, o);
    }

    // The verses (and their counts) that pass a test of their own text.
    template <typename Count>
    void expectRows(const ListSearch::Outcome &out, Count count)
    {
        QVector<int> ids;
        QVector<qint64> counts;
        for (int v = 1; v <= Corpus::kVerses; ++v) {
            const qint64 n = count(c.verse(v));
            if (n >= 0) {
                ids.append(v);
                counts.append(n);
            }
        }
        ASSERT_FALSE(ids.isEmpty());
        EXPECT_EQ(out.fill.ids, ids);
        if (!out.fill.counts.isEmpty())
            EXPECT_EQ(out.fill.counts, counts);
    }
};

const QString A = QStringLiteral("الرحمن");
const QString B = QStringLiteral("الله");

TEST_F(ListSearchTest, AtLeastOneOfTwoWords)
{
    // The items are given as {B, A}, but the colour list puts A (6 letters) before B (4).
    const ListSearch::Outcome out = verses(ListSearch::Kind::AtLeastOne, {B, A});
    // A verse passes when it holds either word, and its count adds the occurrences of both.
    expectRows(out, [](const QString &v) -> qint64 {
        const qint64 n = literalCount(v, A) + literalCount(v, B);
        return n > 0 ? n : -1;
    });
    EXPECT_TRUE(out.fill.repetitionColumn);
    EXPECT_EQ(out.fill.colour, (QStringList{A, B}));  // longest first
    EXPECT_EQ(out.fill.sort, TableFill::SortChoice::Mushaf);
    // The hit total must equal the sum of the per-verse counts.
    qint64 hits = 0;
    for (qint64 n : out.fill.counts)
        hits += n;
    EXPECT_EQ(out.fill.hits, hits);
}

TEST_F(ListSearchTest, AllOfThem)
{
    // Both words must occur in the verse, and the count adds the two.
    expectRows(verses(ListSearch::Kind::All, {B, A}), [](const QString &v) -> qint64 {
        const int a = literalCount(v, A), b = literalCount(v, B);
        return a > 0 && b > 0 ? a + b : -1;
    });
}

TEST_F(ListSearchTest, InOrderBothWays)
{
    // The second item must begin after the end of the first item's first occurrence.
    auto inOrder = [](const QString &first, const QString &second) {
        return [first, second](const QString &v) -> qint64 {
            const qsizetype at = v.indexOf(first);
            if (at < 0 || v.indexOf(second, at + first.size()) < 0)
                return -1;
            return literalCount(v, first) + literalCount(v, second);
        };
    };
    const QString earth = QStringLiteral("الارض"), heavens = QStringLiteral("السموت");
    const ListSearch::Outcome ab = verses(ListSearch::Kind::InOrder, {earth, heavens});
    const ListSearch::Outcome ba = verses(ListSearch::Kind::InOrder, {heavens, earth});
    expectRows(ab, inOrder(earth, heavens));
    expectRows(ba, inOrder(heavens, earth));
    // The two orders select different verse sets, so item order changes the result.
    EXPECT_NE(ab.fill.ids, ba.fill.ids);
}

TEST_F(ListSearchTest, BeginsAndEndsWith)
{
    const QStringList starts{QStringLiteral("قل"), QStringLiteral("يايها")};
    const QStringList ends{QStringLiteral("الرحيم"), QStringLiteral("حكيما")};
    // For begins and ends the helper returns 0 for a pass, because these searches record no
    // counts.
    auto any = [](const QStringList &items, bool atStart) {
        return [items, atStart](const QString &v) -> qint64 {
            for (const QString &i : items)
                if (atStart ? v.startsWith(i) : v.endsWith(i))
                    return 0;
            return -1;
        };
    };
    const ListSearch::Outcome b = verses(ListSearch::Kind::Begins, starts);
    expectRows(b, any(starts, true));
    // Begins gives no repetition column and no counts; only the Ends search is flagged
    // endAnchored.
    EXPECT_FALSE(b.fill.repetitionColumn);
    EXPECT_TRUE(b.fill.counts.isEmpty());
    EXPECT_FALSE(b.fill.endAnchored);
    const ListSearch::Outcome e = verses(ListSearch::Kind::Ends, ends);
    expectRows(e, any(ends, false));
    EXPECT_TRUE(e.fill.endAnchored);
    // Begins with one item and ends with another.
    const QStringList both{QStringLiteral("قل"), QStringLiteral("احد")};
    // The expectation passes a verse that starts with either item and ends with either item.
    expectRows(verses(ListSearch::Kind::BeginsAndEnds, both), [&](const QString &v) -> qint64 {
        return any(both, true)(v) == 0 && any(both, false)(v) == 0 ? 0 : -1;
    });
}

TEST_F(ListSearchTest, SurahsAndTableRows)
{
    // In surah mode the ids are the surah numbers 1..kSurahs whose text contains A, and the fill
    // is marked as not verses.
    const ListSearch::Outcome s = ListSearch::run(ListSearch::corpusTexts(c, false), false,
                                                  ListSearch::Kind::AtLeastOne, {A}, plainOptions());
    QVector<int> ids;
    for (int k = 1; k <= Tri::kSurahs; ++k)
        if (literalCount(c.souar[k], A) > 0)
            ids.append(k);
    EXPECT_EQ(s.fill.ids, ids);
    EXPECT_FALSE(s.fill.verses);
    // Table rows keep their own order.
    const QVector<ListSearch::Text> rows{{7, c.verse(7)}, {1, c.verse(1)}, {2, c.verse(2)}, {3, c.verse(3)}};
    const ListSearch::Outcome t = ListSearch::run(rows, true, ListSearch::Kind::AtLeastOne, {A}, plainOptions());
    EXPECT_EQ(t.fill.ids, (QVector<int>{1, 3}));
}

TEST_F(ListSearchTest, BlankItemsNeverReachAMatcher)
{
    const QStringList items{QString(), QStringLiteral(" "), A, QStringLiteral("   ")};
    // searchable drops the empty and blank items, so each kind finds with them exactly what it
    // finds with A alone. A list holding only a blank finds nothing.
    EXPECT_EQ(ListSearch::searchable(items), QStringList{A});
    for (ListSearch::Kind kind : {ListSearch::Kind::AtLeastOne, ListSearch::Kind::All, ListSearch::Kind::InOrder,
                                  ListSearch::Kind::Begins, ListSearch::Kind::Ends,
                                  ListSearch::Kind::BeginsAndEnds})
        EXPECT_EQ(verses(kind, items).fill.ids, verses(kind, {A}).fill.ids);
    EXPECT_TRUE(verses(ListSearch::Kind::AtLeastOne, {QStringLiteral(" ")}).fill.ids.isEmpty());
}

TEST(ListSearchItems, LongestFirst)
{
    // Without counting wildcards, ؟ is not a letter, so the order is "كتب" (3), then "من" (2),
    // then the one-letter tie "ب" before "ا؟" by text descending (U+0628 above U+0627). With
    // wildcards counted, "ا؟" ties "من" at two letters and sorts after it, because م (U+0645) is
    // above ا.
    const QStringList items{QStringLiteral("ب"), QStringLiteral("كتب"), QStringLiteral("ا؟"), QStringLiteral("من")};
    // Equal letter counts by their texts, descending.
    EXPECT_EQ(ListSearch::longestFirst(items, false),
              (QStringList{QStringLiteral("كتب"), QStringLiteral("من"), QStringLiteral("ب"), QStringLiteral("ا؟")}));
    // Wildcards counted: "ا؟" has two letters there.
    EXPECT_EQ(ListSearch::longestFirst(items, true),
              (QStringList{QStringLiteral("كتب"), QStringLiteral("من"), QStringLiteral("ا؟"), QStringLiteral("ب")}));
}

TEST(ListSearchText, OverlapBoxAndPlainScan)
{
    // The longer item holds the shorter; the text holds the longer once.
    const QString text = q(u"ال" u"ر" SH FA u"ح" SU u"م" FA DA u"ن" KA u" ");
    ListSearch::Options o;
    const QStringList items{QStringLiteral("رحمن"), QStringLiteral("الرحمن")};
    // With overlap off, "رحمن" inside the already counted "الرحمن" is not counted again, giving 1.
    // With overlap on both are counted, giving 2.
    EXPECT_EQ(ListSearch::TextTest(ListSearch::Kind::AtLeastOne, items, o)(text), 1);
    o.overlap = true;
    EXPECT_EQ(ListSearch::TextTest(ListSearch::Kind::AtLeastOne, items, o)(text), 2);
    // Without diacritics the items are plain substrings, inside words too; the scan goes on
    // right after a match.
    const ListSearch::TextTest plain(ListSearch::Kind::AtLeastOne, {QStringLiteral("بت")}, plainOptions());
    // "كبتبت" holds "بت" at indices 1 and 3. "كتب" holds none, and the test then yields no value
    // rather than 0.
    EXPECT_EQ(plain(QStringLiteral("كبتبت")), 2);
    EXPECT_FALSE(plain(QStringLiteral("كتب")).has_value());
}

TEST(ListSearchText, WholeWordsAndCrossVerseItems)
{
    ListSearch::Options o;
    o.match.exact = true;
    o.match.independent = true;
    o.listMatcher = false;
    // Whole words by exact comparison, whatever the orthography.
    const ListSearch::TextTest words(ListSearch::Kind::AtLeastOne, {QStringLiteral("من")}, o);
    // Only the first and last "من" are whole words; "منهم" and "ومن" contain it without being it.
    EXPECT_EQ(words(QStringLiteral("من منهم ومن من")), 2);
    // A single word gives no cross-verse item. A phrase, meaning an item with a blank, gives one
    // under the phrases option or the default options, but not under the All kind.
    EXPECT_TRUE(words.crossVerseItems().isEmpty());
    o.phrases = true;
    EXPECT_EQ(ListSearch::TextTest(ListSearch::Kind::AtLeastOne, {QStringLiteral("ب ت")}, o).crossVerseItems(),
              QStringList{QStringLiteral("ب ت")});
    ListSearch::Options loose;
    EXPECT_EQ(ListSearch::TextTest(ListSearch::Kind::AtLeastOne, {QStringLiteral("ب ت")}, loose).crossVerseItems().size(),
              1);
    EXPECT_TRUE(ListSearch::TextTest(ListSearch::Kind::AtLeastOne, {QStringLiteral("بت")}, loose).crossVerseItems().isEmpty());
    EXPECT_TRUE(ListSearch::TextTest(ListSearch::Kind::All, {QStringLiteral("ب ت")}, loose).crossVerseItems().isEmpty());
}

struct WordCase {
    int mode;
    QStringList items;
    bool overlap;
    Pairs expected;
    const char *what;
};

TEST(ListSearchWords, EachMode)
{
    const QString text = q(u"كتب كتاب مكتوب بكت تكب كتب كتت");
    auto P = [](const char16_t *w, qint64 n) { return std::make_pair(QString::fromUtf16(w), n); };
    // Modes 1 to 6 are all, in order, at least one, begins, ends, and begins and ends; كتب appears
    // twice in the text, hence its 2. For "كت" with "ت", each in its own letters, only "كتت" has a
    // second ت; with overlap the ت of "كت" serves, so every word holding "كت" passes. "ك؟" as an
    // ending needs ك in the last-but-one place: بكت and تكب.
    const WordCase cases[] = {
        {1, {QStringLiteral("ك"), QStringLiteral("ت")}, false,
         {P(u"كتب", 2), P(u"كتاب", 1), P(u"مكتوب", 1), P(u"بكت", 1), P(u"تكب", 1), P(u"كتت", 1)}, "all"},
        {1, {QStringLiteral("كت"), QStringLiteral("ت")}, false, {P(u"كتت", 1)}, "all, each in its own letters"},
        {1, {QStringLiteral("كت"), QStringLiteral("ت")}, true,
         {P(u"كتب", 2), P(u"كتاب", 1), P(u"مكتوب", 1), P(u"بكت", 1), P(u"كتت", 1)}, "all, overlapping"},
        {2, {QStringLiteral("ت"), QStringLiteral("ك")}, false, {P(u"تكب", 1)}, "in the list's order"},
        {3, {QStringLiteral("كت")}, false,
         {P(u"كتب", 2), P(u"كتاب", 1), P(u"مكتوب", 1), P(u"بكت", 1), P(u"كتت", 1)}, "at least one"},
        {4, {QStringLiteral("كت"), QStringLiteral("تك")}, false,
         {P(u"كتب", 2), P(u"كتاب", 1), P(u"تكب", 1), P(u"كتت", 1)}, "begins"},
        {5, {QStringLiteral("وب"), QStringLiteral("كت")}, false, {P(u"مكتوب", 1), P(u"بكت", 1)}, "ends"},
        {5, {QStringLiteral("ك؟")}, false, {P(u"بكت", 1), P(u"تكب", 1)}, "ends with a wildcard last"},
        {6, {QStringLiteral("ك"), QStringLiteral("ب")}, false, {P(u"كتب", 2), P(u"كتاب", 1)}, "begins and ends"},
    };
    for (const WordCase &c : cases) {
        ListSearch::Options o;
        o.overlap = c.overlap;
        // wordKind is dereferenced without a check, which holds only for modes 1 to 6.
        const Words::Tally t = ListSearch::words(text, *ListSearch::wordKind(c.mode), c.items, o);
        EXPECT_EQ(pairs(t), c.expected) << c.what;
    }
    EXPECT_FALSE(ListSearch::wordKind(0).has_value());
    EXPECT_FALSE(ListSearch::wordKind(7).has_value());
}

TEST(ListSearchWords, AMarkMakesAnotherWord)
{
    // A fatha makes "كَتب" a word of its own: it is tallied twice, apart from the bare "كتب",
    // which is tallied once.
    const Words::Tally t = ListSearch::words(q(u"ك" FA u"تب كتب ك" FA u"تب"), ListSearch::Kind::AtLeastOne,
                                             {QStringLiteral("كتب")}, ListSearch::Options{});
    EXPECT_EQ(pairs(t), (Pairs{{q(u"ك" FA u"تب"), 2}, {q(u"كتب"), 1}}));
}

TEST(ListSearchWords, Titles)
{
    // wordTitles gives separate title endings for the whole text, for a single surah, and in a
    // general "in" form.
    const WordSort::Endings all = ListSearch::wordTitles(ListSearch::Kind::All);
    EXPECT_EQ(all.whole, QStringLiteral("إحصاء كل الكلمات التي يوجد بها عناصر القائمة معا بدون مراعاة الترتيب في القرآن الكريم كله  "));
    EXPECT_EQ(all.inSurah, QStringLiteral("إحصاء كل الكلمات التي يوجد بها عناصر القائة معا بدون مراعاة الترتيب في سورة  "));
    EXPECT_EQ(ListSearch::wordTitles(ListSearch::Kind::Ends).in, QStringLiteral("إحصاء كل الكلمات التي تنتهي بأحد عناصر القائمة في  "));
}

} // namespace
