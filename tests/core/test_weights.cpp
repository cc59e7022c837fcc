// Weight statistics: the weight matcher, the flexible rewrite, the pattern of a selection, the
// border modes of the scan, and the words one surah has and no other surah has. Expected
// figures over the whole text are counted here from its words, found by a regular expression.
#include "LoadedCorpus.h"
#include "SurahWords.h"
#include "TallyPairs.h"
#include "Weights.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace {

using Weights::Border;
using Weights::VowelSet;

// Each kAny in a pattern stands for one character of the text; the matcher cases below show that
// it takes a letter but neither a mark nor the small yeh.
const QChar kAny = Weights::kWildcard;
// Kept as a one-character string so it can be added to patterns, and compared through at(0)
// against single characters of the text.
const QString kFatha = QStringLiteral("\u064E");

// The words of a text: runs of letters and the nine diacritics.
QStringList wordsOf(const QString &text)
{
    // Static, so the expression is built once for all calls; the same character class drives the
    // regular-expression count in the word-tally tests, so both files split the text into the same
    // words.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+"));
    QStringList out;
    for (auto it = word.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

// U+06E6 passes isLetter, so it is excluded by hand to agree with the matcher, whose wildcard does
// not take the small yeh.
bool plainLetter(QChar c)
{
    return c.isLetter() && c.unicode() != 0x06E6;
}

// Turns the tally's parallel words and counts into a sorted map, so it can be compared with a map
// counted here whatever order the hits came in; a repeated word would keep only its last count.
std::map<QString, qint64> asMap(const Words::Tally &t)
{
    std::map<QString, qint64> out;
    for (int i = 0; i < t.size(); ++i)
        out[t.words.at(i)] = t.counts.at(i);
    return out;
}

TEST(WeightMatcher, PositionByPosition)
{
    struct Case {
        const char *what;
        QString pattern, window;
        VowelSet vowels;
        bool expected;
    };
    const QString kataba = QStringLiteral("كَتَبَ");
    // For example, three wildcards against كَتَبَ fail: the window holds six characters, and the
    // pattern has no place for its three fathas.
    const Case cases[] = {
        {"wildcards and marks in place", QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha, kataba,
         VowelSet::Three, true},
        {"a mark of the text missing from the pattern", QString(kAny) + kAny + kAny, kataba, VowelSet::Three, false},
        {"a shadda where the pattern has none", QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha,
         QStringLiteral("كَتَّبَ"), VowelSet::Three, false},
        {"the wildcard takes no small yeh", QString(kAny) + kAny, QStringLiteral("ب\u06E6"), VowelSet::Three, false},
        {"the wildcard takes no mark", QString(kAny) + kAny, QStringLiteral("ب\u064E"), VowelSet::Three, false},
        {"a slot takes damma of the three", QStringLiteral("ك&"), QStringLiteral("كُ"), VowelSet::Three, true},
        {"a slot takes no tanwin of the three", QStringLiteral("ك&"), QStringLiteral("كٌ"), VowelSet::Three, false},
        {"a slot takes tanwin of the seven", QStringLiteral("ك&"), QStringLiteral("كٌ"), VowelSet::Seven, true},
        {"a slot takes sukun of the seven", QStringLiteral("ك&"), QStringLiteral("كْ"), VowelSet::Seven, true},
        {"a slot takes no shadda", QStringLiteral("ك&"), QStringLiteral("كّ"), VowelSet::Seven, false},
        {"letters are not folded", QStringLiteral("ا"), QStringLiteral("أ"), VowelSet::Three, false},
        {"lengths differ", QString(kAny), QStringLiteral("كت"), VowelSet::Three, false},
    };
    // c.what names the failing case in the message.
    for (const Case &c : cases)
        EXPECT_EQ(Weights::matches(c.pattern, c.window, c.vowels), c.expected) << c.what;
}

TEST(WeightMatcher, WhereAPatternMatchesInsideAText)
{
    struct Case {
        const char *what;
        QString pattern, text;
        VowelSet vowels;
        QVector<qsizetype> starts;
    };
    // Four characters long, so each window tried is four characters of the text.
    const QString slot = QStringLiteral("؟ُ؟&");  // letter, damma, letter, one vowel
    // In سُبُلُ, the windows at 0 (سُبُ) and 2 (بُلُ) both match; a window at 4 would need four
    // characters where only two are left.
    const Case cases[] = {
        {"a slot matches a vowel of the set", slot, QStringLiteral("كُتَ"), VowelSet::Three, {0}},
        {"a slot takes no shadda", slot, QStringLiteral("كُتّ"), VowelSet::Seven, {}},
        {"overlapping windows are all found", slot, QStringLiteral("سُبُلُ"), VowelSet::Three, {0, 2}},
        {"tanwin only for the seven", slot, QStringLiteral("رُسُلٌ"), VowelSet::Three, {0}},
        {"tanwin for the seven", slot, QStringLiteral("رُسُلٌ"), VowelSet::Seven, {0, 2}},
        {"a slot never stands on a letter", slot, QStringLiteral("قُول"), VowelSet::Seven, {}},
        {"inside a longer word", QString(kAny) + kFatha, QStringLiteral("وَقَالَ"), VowelSet::Three, {0, 2, 5}},
        {"an empty pattern matches nothing", QString(), QStringLiteral("كَتَبَ"), VowelSet::Three, {}},
        {"a pattern longer than the text", slot, QStringLiteral("كُ"), VowelSet::Three, {}},
    };
    // Starts come back in rising order, as the expected vectors list them.
    for (const Case &c : cases)
        EXPECT_EQ(Weights::matchStarts(c.text, c.pattern, c.vowels), c.starts) << c.what;
}

TEST(WeightPattern, FlexibleRewriteAndSelection)
{
    struct Case {
        QString pattern;
        bool mandatory;
        QString expected;
    };
    // The cases show a slot after each unmarked letter when mandatory, but none after the alif. A
    // slot follows a bare final wildcard even when not mandatory. A wildcard already followed by
    // shadda and fatha gets none.
    const Case cases[] = {
        {QStringLiteral("كتب"), true, QStringLiteral("ك&ت&ب&")},
        {QStringLiteral("قال"), true, QStringLiteral("ق&ال&")},
        {QStringLiteral("كتب"), false, QStringLiteral("كتب")},
        {QString(kAny) + QStringLiteral("\u064F") + kAny, false, QString(kAny) + QStringLiteral("\u064F") + kAny + '&'},
        {QString(kAny) + QStringLiteral("\u064F") + kAny, true, QString(kAny) + QStringLiteral("\u064F") + kAny + '&'},
        {QString(kAny) + QStringLiteral("\u0651\u064E"), false, QString(kAny) + QStringLiteral("\u0651\u064E")},
        {QString(kAny) + ' ' + kAny, false, QString(kAny) + QStringLiteral("& ") + kAny + '&'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Weights::flexible(c.pattern, c.mandatory), c.expected) << qPrintable(c.pattern);

    // Each letter becomes kAny and the marks stay, so "  كَتَبَ " gives kAny, fatha three times
    // over.
    EXPECT_EQ(Weights::patternOf(QStringLiteral("  كَتَبَ ")), QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha);
    // The small yeh and the blank inside stay; the blanks at the ends go.
    EXPECT_EQ(Weights::patternOf(QStringLiteral(" فِيهِۦ هُدًى")),
              QString(kAny) + QStringLiteral("\u0650") + kAny + kAny + QStringLiteral("\u0650\u06E6 ") + kAny
                  + QStringLiteral("\u064F") + kAny + QStringLiteral("\u064B") + kAny);
    // A selection of blanks alone trims down to an empty pattern.
    EXPECT_TRUE(Weights::patternOf(QStringLiteral("    ")).isEmpty());
    EXPECT_EQ(Weights::trimmed(QStringLiteral("  a b  ")), QStringLiteral("a b"));
}

TEST(WeightScan, BorderModes)
{
    // abc stands alone twice, once at the end of a word, once at its start, once inside one.
    const QString text = QStringLiteral("abc xabc abcx xabcx abc");
    // Each of the seven modes scans the same text for p; only the border around each hit changes.
    const QString p = QStringLiteral("abc");
    struct Case {
        Border border;
        Pairs expected;
    };
    const QString abc = p, xabc = QStringLiteral("xabc"), abcx = QStringLiteral("abcx"), xabcx = QStringLiteral("xabcx");
    const Case cases[] = {
        {Border::Independent, {{abc, 2}}},
        {Border::FreeBefore, {{abc, 1}, {xabc, 1}}},
        {Border::FreeAfter, {{abc, 1}, {abcx, 1}}},
        {Border::FreeBoth, {{abc, 1}, {xabc, 1}, {abcx, 1}, {xabcx, 1}}},
        {Border::GrownBefore, {{xabc, 1}}},
        {Border::GrownAfter, {{abcx, 1}}},
        {Border::GrownBoth, {{xabcx, 1}}},
    };
    for (const Case &c : cases) {
        // Copied because the case table is const and its first count may be raised below.
        Pairs want = c.expected;
        // The lone abc at the end of the text counts again wherever lone hits count.
        if (!want.empty() && want.front().first == abc)
            want.front().second = 2;
        // The mode is printed as a number so a failure names it.
        EXPECT_EQ(pairs(Weights::tally(text, p, c.border, VowelSet::Three)), want) << int(c.border);
    }
}

// In "abab", the hit at 0 grows to the whole word; the scan then resumes after it, so the tally
// has one entry of count 1, not two hits.
TEST(WeightScan, GrowingSkipsTheCharactersTakenIn)
{
    // The hit at 0 is grown over "ab" again: the second "ab" is not tried on its own.
    EXPECT_EQ(pairs(Weights::tally(QStringLiteral("abab"), QStringLiteral("ab"), Border::FreeBoth, VowelSet::Three)),
              (Pairs{{QStringLiteral("abab"), 1}}));
    // Mode 6 drops a hit grown backwards only, and one not grown at all.
    EXPECT_TRUE(Weights::tally(QStringLiteral("xab ab"), QStringLiteral("ab"), Border::GrownBoth, VowelSet::Three)
                    .isEmpty());
    // Nothing to look for, and a pattern longer than the text.
    EXPECT_TRUE(Weights::tally(QStringLiteral("abc"), QString(), Border::FreeBoth, VowelSet::Three).isEmpty());
    // A pattern of three characters cannot fit in a text of two, so nothing is tried.
    EXPECT_TRUE(Weights::tally(QStringLiteral("ab"), QStringLiteral("abc"), Border::FreeBoth, VowelSet::Three).isEmpty());
}

TEST(WeightScan, VowelSetsOverMarkedWords)
{
    // كَتَبَ: three fathas; كُتُبٌ: damma, damma, dammatan; قُلْ is two letters; كَتَّبَ has a shadda.
    const QString text = QStringLiteral("كَتَبَ كُتُبٌ قُلْ كَتَّبَ كَتَبَ");
    // Three wildcards, each followed by a slot: only a word of exactly three letters, each
    // carrying one vowel of the set, can stand alone as a hit.
    const QString slotted = QString(kAny) + '&' + kAny + '&' + kAny + '&';
    // Under the three vowels, كُتُبٌ fails on its final dammatan, so only the two كَتَبَ count.
    EXPECT_EQ(pairs(Weights::tally(text, slotted, Border::Independent, VowelSet::Three)),
              (Pairs{{QStringLiteral("كَتَبَ"), 2}}));
    EXPECT_EQ(pairs(Weights::tally(text, slotted, Border::Independent, VowelSet::Seven)),
              (Pairs{{QStringLiteral("كَتَبَ"), 2}, {QStringLiteral("كُتُبٌ"), 1}}));
}

class WeightCorpus : public LoadedCorpusTest
{
protected:
    // Verses are joined with line breaks, which split words the same way blanks do.
    QString scope() const { return c.working().join(QLatin1Char('\n')); }
};

TEST_F(WeightCorpus, ThreeLetterPatternOnTheDefaultText)
{
    const QString p = QString(kAny) + kAny + kAny;
    std::map<QString, qint64> whole, endsWithThree, beginsWithThree;
    for (const QString &w : wordsOf(scope())) {
        // Reads the three characters from `from`, so it may only be called once the word is known
        // to be at least three long.
        const auto letters = [&](qsizetype from) {
            return plainLetter(w.at(from)) && plainLetter(w.at(from + 1)) && plainLetter(w.at(from + 2));
        };
        if (w.size() < 3)
            continue;
        // Exactly three characters, all plain letters: a lone unmarked three-letter word, what
        // Independent expects.
        if (w.size() == 3 && letters(0))
            ++whole[w];
        // FreeBefore expects any word whose last three characters are plain letters. FreeAfter
        // expects any word whose first three are.
        if (letters(w.size() - 3))
            ++endsWithThree[w];
        if (letters(0))
            ++beginsWithThree[w];
    }
    // More than 100 distinct words guards against both sides being empty and agreeing trivially.
    ASSERT_GT(whole.size(), 100u);
    EXPECT_EQ(asMap(Weights::tally(scope(), p, Border::Independent, VowelSet::Three)), whole);
    EXPECT_EQ(asMap(Weights::tally(scope(), p, Border::FreeBefore, VowelSet::Three)), endsWithThree);
    EXPECT_EQ(asMap(Weights::tally(scope(), p, Border::FreeAfter, VowelSet::Three)), beginsWithThree);
}

TEST_F(WeightCorpus, MarkedPatternOnTheHafsText)
{
    install("2");
    const QString p = QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha;
    std::map<QString, qint64> expected;
    for (const QString &w : wordsOf(scope())) {
        bool fits = w.size() == 6;
        // Positions 0, 2 and 4 must be plain letters, each followed by a fatha; the loop stops at
        // the first position that fails.
        for (int k = 0; fits && k < 6; k += 2)
            fits = plainLetter(w.at(k)) && w.at(k + 1) == kFatha.at(0);
        if (fits)
            ++expected[w];
    }
    ASSERT_FALSE(expected.empty());
    const Words::Tally t = Weights::tally(scope(), p, Border::Independent, VowelSet::Three);
    EXPECT_EQ(asMap(t), expected);
    // The hits keep the order in which they first appear.
    QStringList order;
    for (const QString &w : wordsOf(scope()))
        if (expected.count(w) && !order.contains(w))
            order << w;
    EXPECT_EQ(t.words, order);
}

class SurahOnly : public LoadedCorpusTest
{
};

TEST_F(SurahOnly, WordsOfOneSurahFoundInNoOther)
{
    // Index 0 is left unused so a surah number indexes its own set directly.
    std::vector<QSet<QString>> sets(Tri::kSurahs + 1);
    for (int s = 1; s <= Tri::kSurahs; ++s)
        for (const QString &w : wordsOf(c.souar.at(s)))
            sets[s].insert(w);
    for (int k : {1, 112, 114}) {
        Pairs expected;
        for (const QString &w : wordsOf(c.souar.at(k))) {
            bool elsewhere = false;
            // Stops at the first other surah holding the word; surah k itself is skipped.
            for (int s = 1; s <= Tri::kSurahs && !elsewhere; ++s)
                elsewhere = s != k && sets[s].contains(w);
            if (elsewhere)
                continue;
            // A linear search keeps expected in order of first occurrence, with one count per
            // occurrence inside surah k.
            auto it = std::find_if(expected.begin(), expected.end(), [&](const auto &e) { return e.first == w; });
            if (it == expected.end())
                expected.emplace_back(w, 1);
            else
                ++it->second;
        }
        const Words::Tally t = SurahWords::onlyIn(c.souar, k);
        EXPECT_FALSE(expected.empty()) << k;
        EXPECT_EQ(pairs(t), expected) << k;
        qint64 sum = 0;
        for (const auto &e : expected)
            sum += e.second;
        // The tally's occurrences must equal the sum of its counts.
        EXPECT_EQ(t.occurrences, sum) << k;
    }
    // Surah numbers 0 and 115 give empty tallies.
    EXPECT_TRUE(SurahWords::onlyIn(c.souar, 0).isEmpty());
    EXPECT_TRUE(SurahWords::onlyIn(c.souar, 115).isEmpty());
}

} // namespace
