// Phrases of a search text widened to whole words, the word searches by beginnings, endings,
// letters and the nabira sign, the first and last items of rows and the words only some
// rows have. Small fixtures, then the whole text against counts made here with regular
// expressions.
#include "Corpus.h"
#include "Phrases.h"
#include "Tri.h"
#include "WordSearch.h"

#include "TallyPairs.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <limits>
#include <map>

void zilmoraInitResources();

namespace {

// exact, independent and overlap come from the arguments; the third and fifth fields of
// MatchOptions are true in every call here.
Tri::MatchOptions opts(bool exact, bool independent, bool overlap = false)
{
    return {exact, independent, true, overlap, true};
}

// Phrases::tally finds the search text s, widens each hit to whole words as `how` says, keeps or
// drops it under the options, and counts each resulting phrase.
TEST(Phrases, OccurrencesWidenedAndFiltered)
{
    using W = Phrases::Widen;
    struct Case {
        const char *what;
        QString text, s;
        Tri::MatchOptions o;
        W how;
        Pairs expected;
    };
    // In "x a a a y" the two hits of "a a" start at the first and second a and share the middle
    // one, for a count of 2 in loose and exact mode; under independent mode "b c" is dropped
    // because both its words lie inside longer words.
    const Case cases[] = {
        {"words cut at both ends are completed", QStringLiteral("ab cd ab cde"), QStringLiteral("b c"),
         opts(false, false), W::Both, {{QStringLiteral("ab cd"), 1}, {QStringLiteral("ab cde"), 1}}},
        {"exact mode completes the same", QStringLiteral("ab cd ab cde"), QStringLiteral("b c"), opts(true, false),
         W::Both, {{QStringLiteral("ab cd"), 1}, {QStringLiteral("ab cde"), 1}}},
        {"independent: inside longer words dropped", QStringLiteral("ab cd ab cde"), QStringLiteral("b c"),
         opts(false, true), W::Both, {}},
        {"independent: only the phrase with no letter added", QStringLiteral("ab cd ab cde"),
         QStringLiteral("ab cd"), opts(false, true), W::Both, {{QStringLiteral("ab cd"), 1}}},
        {"an edge blank completes the neighbour word, blanks dropped", QStringLiteral("x abc"),
         QStringLiteral(" ab"), opts(false, false), W::Both, {{QStringLiteral("x abc"), 1}}},
        {"loose: equal first and last characters share one", QStringLiteral("x a a a y"), QStringLiteral("a a"),
         opts(false, false), W::Both, {{QStringLiteral("a a"), 2}}},
        {"exact: overlapping occurrences", QStringLiteral("x a a a y"), QStringLiteral("a a"), opts(true, false),
         W::Both, {{QStringLiteral("a a"), 2}}},
        {"loose: text diacritics skipped inside", QStringLiteral("كَتَبَ الوَلَدُ"), QStringLiteral("ب ا"),
         opts(false, false), W::Both, {{QStringLiteral("كَتَبَ الوَلَدُ"), 1}}},
        {"exact: diacritics must be typed", QStringLiteral("كَتَبَ الوَلَدُ"), QStringLiteral("ب ا"),
         opts(true, false), W::Both, {}},
        {"leading blank: from the blank, completed to the right", QStringLiteral("xx abc ab abd"),
         QStringLiteral(" ab"), opts(false, false), W::AtBlanks,
         {{QStringLiteral(" abc"), 1}, {QStringLiteral(" ab"), 1}, {QStringLiteral(" abd"), 1}}},
        {"trailing blank: completed to the left", QStringLiteral("cab ab x"), QStringLiteral("ab "),
         opts(false, false), W::AtBlanks, {{QStringLiteral("cab "), 1}, {QStringLiteral("ab "), 1}}},
        {"blanks at both ends: the occurrence itself", QStringLiteral("x ab y ab z"), QStringLiteral(" ab "),
         opts(false, false), W::AtBlanks, {{QStringLiteral(" ab "), 2}}},
        {"wildcards: no overlap", QStringLiteral("a b cd"), QStringLiteral("؟ ؟"), opts(false, false),
         W::Both, {{QStringLiteral("a b"), 1}}},
        {"wildcards: overlap needs a wildcard after the first place", QStringLiteral("a b cd"),
         QStringLiteral("؟ ؟"), opts(false, false, true), W::Both, {{QStringLiteral("a b"), 1}}},
        // A wildcard in first place is not followed by a blank restart: after "ab c" is
        // rejected the walk goes on after it.
        {"a first wildcard has no blank restart", QStringLiteral("ab c d"), QStringLiteral("؟ ؟"),
         opts(false, true), W::Both, {}},
        // "xa x" widens to "xa xb" and is rejected: the walk goes on at its blank and meets "xb c".
        {"a rejected phrase goes on at the blank after a wildcard", QStringLiteral("xa xb c"),
         QStringLiteral("x؟ ؟"), opts(false, true), W::Both, {{QStringLiteral("xb c"), 1}}},
        {"an accepted one goes on after it", QStringLiteral("xa xb c"), QStringLiteral("x؟ ؟"), opts(false, false),
         W::Both, {{QStringLiteral("xa xb"), 1}}},
        {"or at the blank with overlap", QStringLiteral("xa xb c"), QStringLiteral("x؟ ؟"),
         opts(false, false, true), W::Both, {{QStringLiteral("xa xb"), 1}, {QStringLiteral("xb c"), 1}}},
        {"nothing found", QStringLiteral("ab cd"), QStringLiteral("x y"), opts(false, false), W::Both, {}},
    };
    // Besides the phrase counts, occurrences must equal the sum of the expected counts, so each
    // kept hit is counted once.
    for (const Case &c : cases) {
        const Words::Tally t = Phrases::tally(c.text, c.s, c.o, c.how);
        EXPECT_EQ(pairs(t), c.expected) << c.what;
        qint64 sum = 0;
        for (const auto &p : c.expected)
            sum += p.second;
        EXPECT_EQ(t.occurrences, sum) << c.what;
    }
}

TEST(Phrases, AnchorableNeedsALetterAndAnEdgeBlank)
{
    // A blank at either end plus at least one letter is enough.
    EXPECT_TRUE(Phrases::anchorable(QStringLiteral(" من")));
    EXPECT_TRUE(Phrases::anchorable(QStringLiteral("من ")));
    // A blank only in the middle is no edge blank.
    EXPECT_FALSE(Phrases::anchorable(QStringLiteral("من الله")));
    // The wildcard ؟ is not a letter, so blanks around it alone fail.
    EXPECT_FALSE(Phrases::anchorable(QStringLiteral(" ؟ ")));
    EXPECT_FALSE(Phrases::anchorable(QStringLiteral(" ")));
    EXPECT_FALSE(Phrases::anchorable(QString()));
}

TEST(WordSearch, TestsOnOneWord)
{
    const Tri::MatchOptions loose = opts(false, false);
    const Tri::MatchOptions indep = opts(false, true);
    const QString kitab = QStringLiteral("الكتاب");
    // In loose mode a typed beginning need only be a prefix of the word.
    EXPECT_TRUE(WordSearch::beginsWith(kitab, QStringLiteral("ال"), loose));
    EXPECT_FALSE(WordSearch::beginsWith(kitab, QStringLiteral("كت"), loose));
    EXPECT_FALSE(WordSearch::beginsWith(kitab, QStringLiteral("ال"), indep));   // letters differ
    // Independent mode wants the whole word, but the trailing ؟ stands for the one remaining
    // letter, so "ال؟" matches the three-letter "الم".
    EXPECT_TRUE(WordSearch::beginsWith(QStringLiteral("الم"), QStringLiteral("ال؟"), indep));
    EXPECT_TRUE(WordSearch::endsWith(QStringLiteral("يعلمون"), QStringLiteral("ون"), loose));
    // Diacritics in the word are skipped, so the fatha after the final nun does not stop the
    // match.
    EXPECT_TRUE(WordSearch::endsWith(QStringLiteral("يَعْلَمُونَ"), QStringLiteral("ون"), loose));
    EXPECT_FALSE(WordSearch::endsWith(QStringLiteral("يعلمون"), QStringLiteral("لم"), loose));
    // A word shorter than the ending cannot end with it.
    EXPECT_FALSE(WordSearch::endsWith(QStringLiteral("ن"), QStringLiteral("ون"), loose));
    EXPECT_FALSE(WordSearch::endsWith(QStringLiteral("يعلمون"), QStringLiteral("ون"), indep));
    // Unlike beginsWith and endsWith, beginsAndEnds passes in independent mode with a beginning
    // and ending that leave letters between them.
    EXPECT_TRUE(WordSearch::beginsAndEnds(QStringLiteral("يعلمون"), QStringLiteral("ي"), QStringLiteral("ون"), indep));
    EXPECT_FALSE(WordSearch::beginsAndEnds(QStringLiteral("تعلمون"), QStringLiteral("ي"), QStringLiteral("ون"), loose));
    EXPECT_TRUE(WordSearch::contains(kitab, QStringLiteral("كت"), loose));
    EXPECT_FALSE(WordSearch::contains(kitab, QStringLiteral("كت"), indep));

    // For each typed string: anyOf wants one typed character in the word, allInOrder all of them
    // in typed order, allAnyOrder all of them anywhere, a repeated typed letter needing as many
    // copies in the word.
    struct Letters {
        const char *what;
        QString word, typed;
        bool any, inOrder, anyOrder;
    };
    // "لعل" has two lams, so "علم" with one lam passes anyOf only, while "لعلهم" holds ل ع ل in
    // order and passes all three.
    const Letters cases[] = {
        {"in order", QStringLiteral("علمهم"), QStringLiteral("علم"), true, true, true},
        {"another order", QStringLiteral("لمع"), QStringLiteral("علم"), true, false, true},
        {"two lams typed, one in the word", QStringLiteral("علم"), QStringLiteral("لعل"), true, false, false},
        {"two lams typed, two in the word", QStringLiteral("لعلهم"), QStringLiteral("لعل"), true, true, true},
        {"none of them", QStringLiteral("كتب"), QStringLiteral("علم"), false, false, false},
        {"a diacritic matches itself only", QStringLiteral("كَتَبَ"), QStringLiteral("\u064E"), true, true, true},
        {"a diacritic absent", QStringLiteral("كُتُب"), QStringLiteral("\u064E"), false, false, false},
    };
    for (const Letters &c : cases) {
        EXPECT_EQ(WordSearch::anyOf(c.word, c.typed), c.any) << c.what;
        EXPECT_EQ(WordSearch::allInOrder(c.word, c.typed), c.inOrder) << c.what;
        EXPECT_EQ(WordSearch::allAnyOrder(c.word, c.typed), c.anyOrder) << c.what;
    }

    // Nabira: alif maqsura, the dagger alif in the Hafs text with diacritics, one of ك ل م ن ه ة.
    EXPECT_TRUE(WordSearch::hasNabira(QStringLiteral("عَلَىٰهُ"), true));
    // The flag tells whether the text has diacritics: with it, alif maqsura must be followed by
    // the dagger alif and then one of the six letters, so a word ending in ىٰ fails, and so does
    // "علىه" without the dagger alif.
    EXPECT_FALSE(WordSearch::hasNabira(QStringLiteral("عَلَىٰ"), true));
    EXPECT_FALSE(WordSearch::hasNabira(QStringLiteral("علىه"), true));
    // Without diacritics no dagger alif is looked for: ى followed by ه counts, ى followed by ب
    // does not.
    EXPECT_TRUE(WordSearch::hasNabira(QStringLiteral("علىه"), false));
    EXPECT_FALSE(WordSearch::hasNabira(QStringLiteral("علىب"), false));
    // One sequence for each of the six letters; with diacritics the first is ى, dagger alif, ك,
    // and without them the last is ى, ة.
    EXPECT_EQ(WordSearch::nabiraSequences(true).size(), 6);
    EXPECT_EQ(WordSearch::nabiraSequences(true).first(), QStringLiteral("\u0649\u0670ك"));
    EXPECT_EQ(WordSearch::nabiraSequences(false).last(), QStringLiteral("\u0649ة"));
}

TEST(WordSearch, LetterCountAnswers)
{
    // Only ASCII digits are accepted, leading zeros included; an empty string, letters, a sign, a
    // leading blank or Arabic-Indic digits give no count.
    EXPECT_EQ(WordSearch::letterCount(QStringLiteral("3")), std::optional<qint64>(3));
    EXPECT_EQ(WordSearch::letterCount(QStringLiteral("003")), std::optional<qint64>(3));
    EXPECT_EQ(WordSearch::letterCount(QString()), std::nullopt);
    EXPECT_EQ(WordSearch::letterCount(QStringLiteral("3a")), std::nullopt);
    EXPECT_EQ(WordSearch::letterCount(QStringLiteral("-3")), std::nullopt);
    EXPECT_EQ(WordSearch::letterCount(QStringLiteral(" 3")), std::nullopt);
    EXPECT_EQ(WordSearch::letterCount(QStringLiteral("٣")), std::nullopt);
    // All digits but too large for a number: more letters than any word has.
    EXPECT_EQ(WordSearch::letterCount(QStringLiteral("99999999999999999999999")),
              std::optional<qint64>(std::numeric_limits<qint64>::max()));
}

TEST(WordSearch, ScanTalliesTheWordsThatPass)
{
    // scan splits the text into words, drops punctuation and the bracketed digit, and keeps the
    // words the predicate passes: "علم" twice, with and without the comma, and "معلوم" once, for 3
    // occurrences.
    const Words::Tally t = WordSearch::scan(QStringLiteral("علم كتب علم، معلوم (3) قلم"),
                                            [](QStringView w) { return WordSearch::anyOf(w, QStringLiteral("ع")); });
    EXPECT_EQ(pairs(t), (Pairs{{QStringLiteral("علم"), 2}, {QStringLiteral("معلوم"), 1}}));
    EXPECT_EQ(t.occurrences, 3);
}

TEST(WordSearch, FirstAndLastItemsOfRows)
{
    using I = WordSearch::Item;
    // Detailed keeps every written letter form apart; the other schemes fold some of them
    // together.
    const auto D = Tri::LetterScheme::Detailed;
    const QStringList rows = {QStringLiteral("إن الله غفور"), QStringLiteral("أن الله رحيم"),
                              QStringLiteral("إن ربك لبالمرصاد")};
    // itemTally counts each row's item, while itemList gives one item per row in row order.
    EXPECT_EQ(pairs(WordSearch::itemTally(rows, I::FirstWord, D)),
              (Pairs{{QStringLiteral("إن"), 2}, {QStringLiteral("أن"), 1}}));
    EXPECT_EQ(WordSearch::itemList(rows, I::LastWord, D),
              (QStringList{QStringLiteral("غفور"), QStringLiteral("رحيم"), QStringLiteral("لبالمرصاد")}));
    // The written forms of alif are two letters, one under the 29- and 28-letter schemes.
    EXPECT_EQ(pairs(WordSearch::itemTally(rows, I::FirstLetter, D)),
              (Pairs{{QStringLiteral("إ"), 2}, {QStringLiteral("أ"), 1}}));
    // Under Abjad the hamza forms of alif fold into ا, so all three rows share one first letter.
    EXPECT_EQ(pairs(WordSearch::itemTally(rows, I::FirstLetter, Tri::LetterScheme::Abjad)),
              (Pairs{{QStringLiteral("ا"), 3}}));
    const QStringList ends = {QStringLiteral("رحمة"), QStringLiteral("عليه"), QStringLiteral("هدى")};
    EXPECT_EQ(pairs(WordSearch::itemTally(ends, I::LastLetter, D)),
              (Pairs{{QStringLiteral("ة"), 1}, {QStringLiteral("ه"), 1}, {QStringLiteral("ى"), 1}}));
    // Under Hija ة folds into ه and ى into ي, so two of the three last letters become one.
    EXPECT_EQ(pairs(WordSearch::itemTally(ends, I::LastLetter, Tri::LetterScheme::Hija)),
              (Pairs{{QStringLiteral("ه"), 2}, {QStringLiteral("ي"), 1}}));
    // An empty row has no item and is not tallied.
    EXPECT_EQ(WordSearch::itemOf(QString(), I::FirstLetter, D), QString());
    EXPECT_TRUE(WordSearch::itemTally({QString()}, I::FirstWord, D).isEmpty());
}

TEST(WordSearch, WordsOnlyOneTextHas)
{
    // Words of the first text that the second lacks, counted each time they appear: موسى is kept,
    // while قال and ربي are in both texts.
    const Words::Tally t = WordSearch::onlyIn(QStringLiteral(" قال موسى قال ربي"), QStringLiteral(" ربي قال لهم"));
    EXPECT_EQ(pairs(t), (Pairs{{QStringLiteral("موسى"), 1}}));
    const Words::Tally twice = WordSearch::onlyIn(QStringLiteral(" طه طه كتب"), QStringLiteral(" كتب"));
    EXPECT_EQ(pairs(twice), (Pairs{{QStringLiteral("طه"), 2}}));
    EXPECT_EQ(twice.occurrences, 2);
    // When the first text has no word of its own the tally is empty.
    EXPECT_TRUE(WordSearch::onlyIn(QStringLiteral(" كتب"), QStringLiteral(" كتب قال")).isEmpty());
}

// The whole text against counts made here: words found with a regular expression, kept by a
// plain test on their text, counted in a map.
class WholeText : public ::testing::Test
{
protected:
    // Sets waw before loading, then runs loadStored, tahyiaa and installAtStartup with the
    // orthography code; the ASSERT stops the test unless the working text has exactly kVerses
    // rows.
    void install(const char *orthography, bool waw)
    {
        zilmoraInitResources();
        c.waw = waw;
        c.loadStored();
        c.tahyiaa();
        c.installAtStartup(QString::fromLatin1(orthography));
        ASSERT_EQ(c.working().size(), Corpus::kVerses);
    }
    // The working verses joined one per line, the text the searches below run over.
    QString text() const { return c.working().join(QLatin1Char('\n')); }

    // Builds the expected counts apart from the code under test: a word is a run of letters, the
    // harakat U+064B to U+0652 and the dagger alif U+0670, and each kept word is counted in a
    // sorted map.
    static std::map<QString, qint64> wordsWhere(const QString &text, const std::function<bool(const QString &)> &keep)
    {
        static const QRegularExpression word(QStringLiteral("[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+"));
        std::map<QString, qint64> out;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            if (keep(w))
                ++out[w];
        }
        return out;
    }
    static void expectSame(const Words::Tally &t, const std::map<QString, qint64> &expected)
    {
        // Equal sizes, with every tally word found in the map, mean both hold the same words; each
        // count must then match, and occurrences must equal their sum.
        ASSERT_EQ(size_t(t.size()), expected.size());
        qint64 sum = 0;
        for (int i = 0; i < t.size(); ++i) {
            const auto it = expected.find(t.words.at(i));
            ASSERT_NE(it, expected.end()) << t.words.at(i).toStdString();
            EXPECT_EQ(t.counts.at(i), it->second) << t.words.at(i).toStdString();
            sum += it->second;
        }
        EXPECT_EQ(t.occurrences, sum);
    }
    Corpus c;
};

TEST_F(WholeText, BeginningsEndingsAndLetterCounts)
{
    install("4", false);  // the Hafs text without diacritics
    const QString all = text();
    const Tri::MatchOptions o = opts(false, false);
    // Counts a word's letters, leaving out U+0706's neighbour U+06E6, which QChar::isLetter
    // accepts but the count here must skip.
    auto letters = [](const QString &w) {
        int n = 0;
        for (const QChar ch : w)
            n += ch.isLetter() && ch.unicode() != 0x06E6;
        return n;
    };
    // Without diacritics a beginning or ending is a plain prefix or suffix of the letters.
    auto bare = [](QString w) { return w.remove(QChar(0x06E6)); };
    // U+06E6 is removed before the prefix and suffix tests so that it cannot stand between the
    // letters of a beginning or ending.
    expectSame(WordSearch::scan(all, [&](QStringView w) { return WordSearch::beginsWith(w, QStringLiteral("ال"), o); }),
               wordsWhere(all, [&](const QString &w) { return bare(w).startsWith(QStringLiteral("ال")); }));
    expectSame(WordSearch::scan(all, [&](QStringView w) { return WordSearch::endsWith(w, QStringLiteral("ون"), o); }),
               wordsWhere(all, [&](const QString &w) { return bare(w).endsWith(QStringLiteral("ون")); }));
    // The letter count used as a predicate must pick the same words as the map's own count of 3.
    expectSame(WordSearch::scan(all, [&](QStringView w) { return letters(w.toString()) == 3; }),
               wordsWhere(all, [&](const QString &w) { return letters(w) == 3; }));
}

TEST_F(WholeText, ATwoWordPhrase)
{
    install("4", false);
    const QString s = QStringLiteral("من ال");
    // Counted here: two neighbour words with one blank between them, the first ending with
    // "من" and the second beginning with "ال".
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+"));
    std::map<QString, qint64> expected;
    for (const QString &verse : c.working()) {
        QRegularExpressionMatch prev;
        for (auto it = word.globalMatch(verse); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The next word must start one character after the previous one ends and that
            // character must be a blank, so words split by punctuation or by more than one
            // character do not pair.
            if (prev.hasMatch() && m.capturedStart() == prev.capturedEnd() + 1
                && verse.at(prev.capturedEnd()) == QLatin1Char(' ') && prev.captured().endsWith(QStringLiteral("من"))
                && m.captured().startsWith(QStringLiteral("ال")))
                ++expected[prev.captured() + QLatin1Char(' ') + m.captured()];
            // prev moves on at every word, so each pair of neighbour words is looked at once.
            prev = m;
        }
    }
    // More than ten distinct phrases, so the comparison below cannot pass on an almost empty
    // count.
    ASSERT_GT(expected.size(), 10u);
    expectSame(Phrases::tally(text(), s, opts(false, false), Phrases::Widen::Both), expected);
    // With no diacritics in the text, exact mode must find the same phrases as loose mode.
    expectSame(Phrases::tally(text(), s, opts(true, false), Phrases::Widen::Both), expected);
}

TEST_F(WholeText, FirstAndLastWordsOfAllVerses)
{
    install("2", true);  // Hafs with diacritics, waw joined
    // first takes the word at the start of the verse; last takes the word after which only
    // non-word characters remain to the end.
    static const QRegularExpression first(QStringLiteral("^[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+"));
    static const QRegularExpression last(QStringLiteral("[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+(?=[^\\p{L}\\x{064B}-\\x{0652}\\x{0670}]*$)"));
    QSet<QString> firsts, lasts;
    for (const QString &v : c.working()) {
        firsts.insert(first.match(v).captured());
        lasts.insert(last.match(v).captured());
    }
    const Words::Tally f = WordSearch::itemTally(c.working(), WordSearch::Item::FirstWord, Tri::LetterScheme::Detailed);
    const Words::Tally l = WordSearch::itemTally(c.working(), WordSearch::Item::LastWord, Tri::LetterScheme::Detailed);
    // The tallies must have as many distinct first and last words as the regular expressions find;
    // the fixed totals below pin those numbers for this text.
    EXPECT_EQ(f.size(), firsts.size());
    EXPECT_EQ(l.size(), lasts.size());
    EXPECT_EQ(f.size(), 1739);
    EXPECT_EQ(l.size(), 2510);
    // Each verse gives exactly one first word, so the occurrences equal the verse count.
    EXPECT_EQ(f.occurrences, Corpus::kVerses);
}

} // namespace
