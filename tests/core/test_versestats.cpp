// The verse and surah statistics over the embedded text and small hand-made texts: begin,
// end and letters searches, the nabira sign, unique and repeated texts and the numbered
// lookups, each checked against a plain computation made here.
#include "Corpus.h"
#include "LoadedCorpus.h"
#include "TableRows.h"
#include "Tri.h"
#include "VerseStats.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

void zilmoraInitResources();

namespace {

// Builds a scope from plain strings, numbering them from 1 in list order, so {"a", "b"} gets ids
// {1, 2}; the small-text tests use it in place of the corpus.
Stats::Scope handMade(const QStringList &texts)
{
    Stats::Scope s;
    s.texts = texts;
    for (int i = 1; i <= texts.size(); ++i)
        s.ids.append(i);
    return s;
}

// Tests against the corpus `c` loaded by LoadedCorpusTest, comparing each Stats fill with a list
// computed here from the plain verse strings.
class VerseStatsTest : public LoadedCorpusTest
{
protected:
    // Only the first Corpus::kVerses entries of the working text are verses; the expected lists
    // are built from these strings alone.
    QStringList verses() const { return c.working().mid(0, Corpus::kVerses); }

    // The verses passing a test, with their counts, as a fill should list them.
    struct Expected {
        // One-based verse ids, the per-verse count at the same position in counts, and the sum of
        // those counts in hits.
        QVector<int> ids;
        QVector<qint64> counts;
        qint64 hits = 0;
    };
    // The callback returns nullopt to leave a verse out, or its count to keep it. Ids are index +
    // 1: counts of 2 at index 0 and 1 at index 3 give ids {1, 4}, counts {2, 1} and hits 3.
    template <typename Count>
    Expected expect(Count count) const
    {
        Expected e;
        const QStringList v = verses();
        for (int i = 0; i < v.size(); ++i)
            if (const std::optional<qint64> n = count(v[i])) {
                e.ids.append(i + 1);
                e.counts.append(*n);
                e.hits += *n;
            }
        return e;
    }
    // The expected list must also be non-empty, so a phrase that matches nothing in the corpus
    // fails the test instead of passing on two empty lists.
    static void same(const TableFill &f, const Expected &e)
    {
        EXPECT_EQ(f.ids, e.ids);
        EXPECT_EQ(f.counts, e.counts);
        EXPECT_EQ(f.hits, e.hits);
        EXPECT_FALSE(e.ids.isEmpty());
    }

    // Default match options, shared by every corpus test here.
    const Tri::MatchOptions search;
};

TEST_F(VerseStatsTest, VersesThatBeginEndOrBoth)
{
    const QString q = QStringLiteral("قل"), wn = QStringLiteral("ون");
    // The second argument true gives the verse scope; the surah test below passes false.
    const Stats::Scope all = Stats::corpusScope(c, true);

    const TableFill begins = Stats::edges(all, Stats::Edge::Begins, q, {}, search);
    // The expected count is every occurrence of the phrase in the verse, not just the leading one,
    // so a verse that begins with it and holds it twice counts 2.
    same(begins, expect([&](const QString &t) -> std::optional<qint64> {
        return t.startsWith(q) ? std::optional<qint64>(literalCount(t, q)) : std::nullopt;
    }));
    EXPECT_EQ(begins.form, Summary::Form::S6);
    EXPECT_TRUE(begins.repetitionColumn);
    // The colour list carries the phrase, in the same form it was searched for.
    EXPECT_EQ(begins.colour, QStringList{q});
    EXPECT_FALSE(begins.endAnchored);

    const TableFill ends = Stats::edges(all, Stats::Edge::Ends, wn, {}, search);
    same(ends, expect([&](const QString &t) -> std::optional<qint64> {
        return t.endsWith(wn) ? std::optional<qint64>(literalCount(t, wn)) : std::nullopt;
    }));
    EXPECT_TRUE(ends.endAnchored);
    // endLetters matches the two letters of the end phrase.
    EXPECT_EQ(ends.endLetters, 2);

    const TableFill both = Stats::edges(all, Stats::Edge::Both, q, wn, search);
    same(both, expect([&](const QString &t) -> std::optional<qint64> {
        if (!t.startsWith(q) || !t.endsWith(wn))
            return std::nullopt;
        // For Both, the count is the occurrences of the begin phrase plus those of the end phrase.
        return literalCount(t, q) + literalCount(t, wn);
    }));
    EXPECT_TRUE(both.beginAndEnd);
    // Both phrases are coloured, the begin phrase first.
    EXPECT_EQ(both.colour, (QStringList{q, wn}));
}

TEST_F(VerseStatsTest, SurahListingsUseTheSurahTexts)
{
    const Stats::Scope surahs = Stats::corpusScope(c, false);
    // The loop below reads c.souar[1] to c.souar[114], so the scope must hold exactly 114 surahs.
    ASSERT_EQ(surahs.size(), 114);
    const QString phrase = QStringLiteral("الم");
    const TableFill f = Stats::edges(surahs, Stats::Edge::Begins, phrase, {}, search);
    QVector<int> ids;
    for (int k = 1; k <= 114; ++k)
        if (c.souar[k].startsWith(phrase))
            ids.append(k);
    EXPECT_EQ(f.ids, ids);
    // A surah scope gives a fill with verses false and form S7, where the verse scope gives S6.
    EXPECT_FALSE(f.verses);
    EXPECT_EQ(f.form, Summary::Form::S7);
}

TEST(VerseStatsEdges, EndingsAndBeginningsOnSmallTexts)
{
    const Tri::MatchOptions loose;
    const QString fatha = QStringLiteral("\u064E"), kasra = QStringLiteral("\u0650");
    struct Case { QString text, phrase; bool ends; };
    const Case cases[] = {
        {QStringLiteral("قالون"), QStringLiteral("ون"), true},
        {QStringLiteral("قالو") + QStringLiteral("ن") + fatha, QStringLiteral("ون"), true},  // marks after the letters
        {QStringLiteral("ونقال"), QStringLiteral("ون"), false},
        {QStringLiteral("ن"), QStringLiteral("ون"), false},                           // fewer letters than the phrase
        {QStringLiteral("با") + fatha + kasra, fatha + kasra, true},                   // marks only: tail of two characters
        {QStringLiteral("با") + kasra + fatha, fatha + kasra, false},
    };
    // Case two shows that marks after the last letter do not stop a letter phrase from matching.
    // Cases five and six show that a phrase made only of marks is compared with the final
    // characters in their exact order.
    for (const Case &k : cases)
        EXPECT_EQ(Stats::endsWith(k.text, k.phrase, loose), k.ends) << k.text.toStdString();

    // The same phrase at both ends is counted once.
    const Stats::Scope s = handMade({QStringLiteral("قل يا قل"), QStringLiteral("قل يا")});
    // Text one holds قل twice. Summing the begin and end counts, as in the corpus test, would give
    // 4, but the fill gives 2. Text two is dropped because it ends with يا.
    const TableFill f = Stats::edges(s, Stats::Edge::Both, QStringLiteral("قل"), QStringLiteral("قل"), loose);
    EXPECT_EQ(f.ids, QVector<int>{1});
    EXPECT_EQ(f.counts, QVector<qint64>{2});
}

TEST_F(VerseStatsTest, LettersInOrderInAnyOrderOrOne)
{
    const QString word = QStringLiteral("بسم");
    const Stats::Scope all = Stats::corpusScope(c, true);
    // The pattern needs ب, then س, then م, with any characters between them.
    const QRegularExpression ordered(QStringLiteral("ب.*س.*م"));
    // The count is the total of all three letters' occurrences, whichever test selected the verse.
    auto count = [&](const QString &t) {
        return literalCount(t, QStringLiteral("ب")) + literalCount(t, QStringLiteral("س")) + literalCount(t, QStringLiteral("م"));
    };
    auto hasAll = [](const QString &t) {
        return t.contains(QChar(u'ب')) && t.contains(QChar(u'س')) && t.contains(QChar(u'م'));
    };
    same(Stats::letters(all, Stats::LetterTest::InOrder, word, search),
         expect([&](const QString &t) -> std::optional<qint64> {
             return ordered.match(t).hasMatch() ? std::optional<qint64>(count(t)) : std::nullopt;
         }));
    same(Stats::letters(all, Stats::LetterTest::AnyOrder, word, search),
         expect([&](const QString &t) -> std::optional<qint64> {
             return hasAll(t) ? std::optional<qint64>(count(t)) : std::nullopt;
         }));
    const TableFill one = Stats::letters(all, Stats::LetterTest::AtLeastOne, word, search);
    same(one, expect([&](const QString &t) -> std::optional<qint64> {
        return count(t) > 0 ? std::optional<qint64>(count(t)) : std::nullopt;
    }));
    // AtLeastOne colours each letter on its own, in the order the letters appear in the word.
    EXPECT_EQ(one.colour, (QStringList{QStringLiteral("ب"), QStringLiteral("س"), QStringLiteral("م")}));
}

TEST(VerseStatsLetters, OrderAndRepeatedLetters)
{
    const Tri::MatchOptions loose;
    // باسم holds the letters in order, مسب holds them reversed, and بلا and بلال differ only in
    // how many ل they hold.
    const Stats::Scope s = handMade({QStringLiteral("باسم"), QStringLiteral("مسب"), QStringLiteral("بلا"), QStringLiteral("بلال")});
    auto ids = [&](Stats::LetterTest t, const QString &chars) { return Stats::letters(s, t, chars, loose).ids; };
    EXPECT_EQ(ids(Stats::LetterTest::InOrder, QStringLiteral("بسم")), QVector<int>{1});
    EXPECT_EQ(ids(Stats::LetterTest::AnyOrder, QStringLiteral("بسم")), (QVector<int>{1, 2}));
    // Repeated letters count with their multiplicity: بلا has one ل, so only بلال (id 4) passes.
    EXPECT_EQ(ids(Stats::LetterTest::AnyOrder, QStringLiteral("لل")), QVector<int>{4});  // needs ل twice
    // ك is in none of the texts, and AtLeastOne still keeps the two texts that contain س.
    EXPECT_EQ(ids(Stats::LetterTest::AtLeastOne, QStringLiteral("سك")), (QVector<int>{1, 2}));
    // distinctChars keeps each character's first occurrence in order, so بلال becomes بلا.
    EXPECT_EQ(Stats::distinctChars(QStringLiteral("بلال")), QStringLiteral("بلا"));
}

// Each case installs an orthography before building the scope and the expected list, so both read
// the newly installed text. hafsMarks picks the pattern with or without U+0670 between ى and the
// following letter.
TEST_F(VerseStatsTest, NabiraSignByOrthography)
{
    struct Case { const char *orthography; QString pattern; bool hafsMarks; };
    const Case cases[] = {
        {"2", QStringLiteral("\u0649\u0670[كلمنهة]"), true},
        {"4", QStringLiteral("\u0649[كلمنهة]"), false},
    };
    for (const Case &k : cases) {
        install(k.orthography);
        const QRegularExpression re(k.pattern);
        const TableFill f = Stats::nabira(Stats::corpusScope(c, true), k.hafsMarks);
        same(f, expect([&](const QString &t) -> std::optional<qint64> {
            qint64 n = 0;
            for (auto it = re.globalMatch(t); it.hasNext(); it.next())
                ++n;
            return n > 0 ? std::optional<qint64>(n) : std::nullopt;
        }));
        // Six colours, one for each letter in the pattern's bracket class.
        EXPECT_EQ(f.colour.size(), 6);
        EXPECT_EQ(f.form, Summary::Form::S3);
    }
    // Each orthography's form only.
    EXPECT_EQ(Stats::nabiraCount(QStringLiteral("\u0649ك \u0649\u0670ك"), true), 1);
    EXPECT_EQ(Stats::nabiraCount(QStringLiteral("\u0649ك \u0649\u0670ك"), false), 1);
}

TEST_F(VerseStatsTest, UniqueDistinctAndRepeatedTexts)
{
    // Independent computation. For texts A, B, A: unique is {2}, firsts is {1} with count 2, later
    // is {3}, and distinctCount is 2.
    const QStringList v = verses();
    QHash<QString, int> times;
    for (const QString &t : v)
        ++times[t];
    QVector<int> unique, firsts, later;
    QVector<qint64> firstCounts;
    QSet<QString> seen;
    int distinctCount = 0;
    for (int i = 0; i < v.size(); ++i) {
        const bool first = !seen.contains(v[i]);
        seen.insert(v[i]);
        distinctCount += first;
        // A text that occurs once goes only to unique. A repeated text gives its first position,
        // with its total occurrences, to firsts, and every later position to later.
        if (times[v[i]] == 1)
            unique.append(i + 1);
        else if (first) {
            firsts.append(i + 1);
            firstCounts.append(times[v[i]]);
        } else {
            later.append(i + 1);
        }
    }
    const Stats::Scope all = Stats::corpusScope(c, true);
    EXPECT_EQ(Stats::unique(all, Stats::Key::Text, {}).ids, unique);
    const TableFill d = Stats::distinctTexts(all);
    EXPECT_EQ(d.ids.size(), distinctCount);
    // Each distinct text carries its number of occurrences, so the hits add up to all the verses.
    EXPECT_EQ(d.hits, Corpus::kVerses);
    const TableFill f = Stats::firstOfRepeated(all);
    EXPECT_EQ(f.ids, firsts);
    EXPECT_EQ(f.counts, firstCounts);
    EXPECT_TRUE(f.repetitionColumn);
    EXPECT_EQ(Stats::repeatedTexts(all).ids, later);
    // Also guarantees that firsts is non-empty before firsts[0] is read below.
    EXPECT_FALSE(later.isEmpty());
    // The verses identical to one of the repeated texts are its first verse and the later ones.
    const TableFill same = Stats::identical(all, v[firsts[0] - 1]);
    // The verses identical to the first repeated text number its total occurrences, and the first
    // of them is that text's first position.
    EXPECT_EQ(same.ids.size(), firstCounts[0]);
    EXPECT_EQ(same.ids.first(), firsts[0]);
}

TEST_F(VerseStatsTest, UniqueVerseNumbersAreTheLongestSurahsLastVerses)
{
    // Al-Baqara (286 verses) is longer than every other surah, the next being 227 verses long:
    // its verses 228 to 286 (global 7 + 228 .. 7 + 286) are the only ones with their numbers.
    QVector<int> ids;
    for (int n = 228; n <= 286; ++n)
        ids.append(7 + n);
    EXPECT_EQ(Stats::unique(Stats::corpusScope(c, true), Stats::Key::Number, {}).ids, ids);
}

TEST(VerseStatsKeys, KeysOfSmallTexts)
{
    // First words are قال, قال, نعم; last words are ربي, نعم, ربي; first characters are ق, ق, ن.
    const Stats::Scope s = handMade({QStringLiteral("قال ربي"), QStringLiteral("قال نعم"), QStringLiteral("نعم ربي")});
    const QVector<Stats::Distinct> d = Stats::distinct(Stats::keys(s, Stats::Key::FirstWord, {}));
    ASSERT_EQ(d.size(), 2);
    // Distinct entries hold 0-based positions of first occurrence, unlike the 1-based ids: قال
    // first at 0 with count 2, نعم first at 2.
    EXPECT_EQ(d[0].first, 0);
    EXPECT_EQ(d[0].count, 2);
    EXPECT_EQ(d[1].first, 2);
    EXPECT_EQ(Stats::unique(s, Stats::Key::LastWord, {}).ids, QVector<int>{2});
    EXPECT_EQ(Stats::unique(s, Stats::Key::FirstChar, {}).ids, QVector<int>{3});
    // A verse kept when its last letter is its first character.
    EXPECT_EQ(Stats::sameFirstAndLast(handMade({QStringLiteral("نعمن"), QStringLiteral("نعم")})).ids, QVector<int>{1});
}

TEST_F(VerseStatsTest, TableScopeReadsTheRows)
{
    StringGridData grid;
    // Nine columns and three rows, with verse rows written into rows 1 and 2.
    grid.setColCount(9);
    grid.setRowCount(3);
    const Tri::CountOptions o;
    TableRows::writeVerseRow(grid, 1, 20, c, 0, o);
    TableRows::writeVerseRow(grid, 2, 5, c, 0, o);
    const Stats::Scope s = Stats::tableScope(grid, c, true);
    // Ids come back in row order (20, then 5), not sorted.
    EXPECT_EQ(s.ids, (QVector<int>{20, 5}));
    EXPECT_EQ(s.texts, (QStringList{c.verse(20), c.verse(5)}));
    // Blanking this single cell makes tableScope return nothing at all, although row 2 still holds
    // a verse.
    grid.setCell(4, 1, QString());  // the no-result row
    EXPECT_EQ(Stats::tableScope(grid, c, true).size(), 0);
}

TEST_F(VerseStatsTest, WordAndLetterNumberAcrossTheVerses)
{
    const QStringList v = verses();
    // Independent: the words of the whole text split at blanks, the letters walked one by one.
    const QStringList words = v.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVector<qint64> perVerseWords, perVerseLetters;
    for (const QString &t : v) {
        perVerseWords.append(t.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        qint64 n = 0;
        for (QChar ch : t)
            n += ch.isLetter() && ch != QChar(0x06E6);
        perVerseLetters.append(n);
    }

    // locate returns the index of the verse holding the 1000th word and the number of words in the
    // verses before it. nthWord then takes the 1-based rank within that verse.
    const std::optional<Stats::Place> w = Stats::locate(perVerseWords, 1000);
    ASSERT_TRUE(w);
    const std::optional<Stats::Span> word = Stats::nthWord(v[w->index], 1000 - w->before);
    ASSERT_TRUE(word);
    // Span end is exclusive, so end - first is the word's length. words[999] is the 1000th word.
    EXPECT_EQ(v[w->index].mid(word->first, word->end - word->first), words[999]);

    int verse = -1, at = -1;
    qint64 seen = 0;
    // The break leaves only the inner loop; the verse < 0 test stops the outer one.
    for (int i = 0; i < v.size() && verse < 0; ++i)
        for (int k = 0; k < v[i].size(); ++k)
            if (v[i][k].isLetter() && v[i][k] != QChar(0x06E6) && ++seen == 100000) {
                verse = i;
                at = k;
                break;
            }
    const std::optional<Stats::Place> l = Stats::locate(perVerseLetters, 100000);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->index, verse);
    const std::optional<Stats::Span> letter = Stats::nthLetter(v[l->index], 100000 - l->before);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->first, at);
}

TEST(VerseStatsLookups, WordsLettersPlacesAndPercentages)
{
    // A doubled blank and a newline both separate words.
    const QString text = QStringLiteral("قل  هو\nالله");
    struct WordCase { qint64 n; QString word; qint64 letters; };
    // letters is a running total through the end of the word: قل gives 2, هو adds 2 for 4, and
    // الله adds 4 for 8.
    const WordCase words[] = {{1, QStringLiteral("قل"), 2}, {2, QStringLiteral("هو"), 4}, {3, QStringLiteral("الله"), 8}};
    for (const WordCase &k : words) {
        const std::optional<Stats::Span> s = Stats::nthWord(text, k.n);
        ASSERT_TRUE(s);
        EXPECT_EQ(text.mid(s->first, s->end - s->first), k.word);
        EXPECT_EQ(s->letters, k.letters);
    }
    // Ranks start at 1, and the text has only three words.
    for (qint64 n : {0, 4, -1})
        EXPECT_FALSE(Stats::nthWord(text, n));
    // Indexes run ق 0, ل 1, two blanks at 2 and 3, so the third letter ه sits at 4.
    EXPECT_EQ(Stats::nthLetter(text, 3)->first, 4);
    // The text has eight letters, so the ninth does not exist.
    EXPECT_FALSE(Stats::nthLetter(text, 9));

    const QVector<qint64> amounts{3, 0, 2};
    struct PlaceCase { qint64 n; int index; qint64 before; };
    // Positions 1 to 3 fall in index 0. Positions 4 and 5 skip the empty index 1 and land in index
    // 2, with 3 counted before it.
    const PlaceCase places[] = {{1, 0, 0}, {3, 0, 0}, {4, 2, 3}, {5, 2, 3}};
    for (const PlaceCase &k : places) {
        const std::optional<Stats::Place> p = Stats::locate(amounts, k.n);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->index, k.index);
        EXPECT_EQ(p->before, k.before);
    }
    // Positions run from 1 to the total of 5, so 0 and 6 both fail.
    EXPECT_FALSE(Stats::locate(amounts, 0));
    EXPECT_FALSE(Stats::locate(amounts, 6));

    // The last argument is the number of decimals. The integer part is padded to two digits
    // (00.50000), and a zero total gives zero instead of failing.
    EXPECT_EQ(Stats::percent(1, 3, 7), QStringLiteral("% 33.3333333"));
    EXPECT_EQ(Stats::percent(1, 200, 5), QStringLiteral("% 00.50000"));
    EXPECT_EQ(Stats::percent(3, 3, 5), QStringLiteral("% 100.00000"));
    EXPECT_EQ(Stats::percent(5, 0, 7), QStringLiteral("% 00.0000000"));
}

TEST_F(VerseStatsTest, AlphabetCompletion)
{
    // Independent: the letters of the first script seen verse by verse until all 28 are there.
    const QStringList v = verses();
    // Without folding the alphabet has 28 letters; with Hija folding it has 29.
    const QString alphabet = Stats::completionAlphabet(Stats::Folding::None, c.setchar);
    ASSERT_EQ(alphabet.size(), 28);
    QSet<QChar> seen;
    int verse = -1, at = -1;
    qint64 letters = 0;
    // letters counts every isLetter character, including those outside the alphabet, up to and
    // including the completing one. The verse index is 0-based and the position is the character's
    // index within its verse.
    for (int i = 0; i < v.size() && verse < 0; ++i)
        for (int k = 0; k < v[i].size(); ++k) {
            if (!v[i][k].isLetter())
                continue;
            ++letters;
            if (alphabet.contains(v[i][k]))
                seen.insert(v[i][k]);
            if (seen.size() == alphabet.size()) {
                verse = i;
                at = k;
                break;
            }
        }
    const Stats::Completion done = Stats::completeAlphabet(v, alphabet, Stats::Folding::None);
    ASSERT_TRUE(done.complete);
    EXPECT_EQ(done.text, verse);
    EXPECT_EQ(done.position, at);
    EXPECT_EQ(done.letters, letters);

    // Not completed: the letters left in alphabet order; folding maps the hamza seats.
    const Stats::Completion part = Stats::completeAlphabet({QStringLiteral("بأب")}, QStringLiteral("اببت"), Stats::Folding::Hija);
    EXPECT_FALSE(part.complete);
    EXPECT_EQ(part.left, QStringLiteral("ت"));
    EXPECT_EQ(part.letters, 3);
    EXPECT_EQ(Stats::completionAlphabet(Stats::Folding::Hija, {}).size(), 29);
}

} // namespace
