// The word scan and the word tally: what a word is, the order of first occurrence, the
// counts, and the whole embedded text against a count made here with a regular expression.
#include "Corpus.h"
#include "Tri.h"
#include "WordTally.h"

#include "TallyPairs.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

void zilmoraInitResources();

namespace {

TEST(WordTally, WordsAndCountsInOrderOfFirstOccurrence)
{
    const QString kataba = QStringLiteral("كتب");
    const QString katabaMarked = QStringLiteral("كَتَبَ");
    const QString rahman = QStringLiteral("ٱلرَّحْمَٰنِ");   // shadda and dagger alif inside
    const QString tatweel = QStringLiteral("كـتب");
    struct Case {
        const char *what;
        QString text;
        Pairs expected;
    };
    const Case cases[] = {
        {"a word twice, then another", QStringLiteral("قلم كتاب قلم"),
         {{QStringLiteral("قلم"), 2}, {QStringLiteral("كتاب"), 1}}},
        {"diacritics make another word", kataba + u' ' + katabaMarked + u' ' + kataba,
         {{kataba, 2}, {katabaMarked, 1}}},
        {"marks of the set stay inside", rahman + QStringLiteral("  ") + rahman, {{rahman, 2}}},
        {"tatweel stays inside", tatweel + u' ' + kataba, {{tatweel, 1}, {kataba, 1}}},
        {"digits and brackets split", QStringLiteral("كتب(12)قلم"),
         {{kataba, 1}, {QStringLiteral("قلم"), 1}}},
        {"a mark outside the set splits", QStringLiteral("كت\u06DFب"),
         {{QStringLiteral("كت"), 1}, {QStringLiteral("ب"), 1}}},
        {"line breaks and punctuation split", QStringLiteral("قلم\r\nقلم،قلم."), {{QStringLiteral("قلم"), 3}}},
        {"the last word at the very end counts", QStringLiteral(" قلم"), {{QStringLiteral("قلم"), 1}}},
        {"no word at all", QStringLiteral(" 12 (3) ."), {}},
        {"empty text", QString(), {}},
    };
    for (const Case &c : cases) {
        const Words::Tally t = Words::tally(c.text);
        EXPECT_EQ(pairs(t), c.expected) << c.what;
        qint64 sum = 0;
        for (const auto &p : c.expected)
            sum += p.second;
        EXPECT_EQ(t.occurrences, sum) << c.what;
    }
}

TEST(WordTally, StartPositionLeavesTheHeadingOut)
{
    // The verse table's text column read as one text: its heading (16 characters), then
    // each row followed by a line break.
    const QString heading = QStringLiteral("نص الآية الكريمة");
    ASSERT_EQ(heading.size(), 16);
    const QString text = heading + QStringLiteral("\nنص كتاب\nالآية\n");
    EXPECT_EQ(pairs(Words::tally(text, 17)),
              (Pairs{{QStringLiteral("نص"), 1}, {QStringLiteral("كتاب"), 1}, {QStringLiteral("الآية"), 1}}));
    EXPECT_EQ(Words::tally(text, 1).occurrences, 6);
    // A start inside a word takes the rest of that word.
    EXPECT_EQ(pairs(Words::tally(QStringLiteral("كتاب قلم"), 3)),
              (Pairs{{QStringLiteral("اب"), 1}, {QStringLiteral("قلم"), 1}}));
}

TEST(WordTally, WordByWordListsEveryOccurrence)
{
    const QStringList words = Words::wordByWord(QStringLiteral("قلم كتاب، قلم"));
    EXPECT_EQ(words, (QStringList{QStringLiteral("قلم"), QStringLiteral("كتاب"), QStringLiteral("قلم")}));
    // Equal words share one string.
    EXPECT_TRUE(words.at(0).isSharedWith(words.at(2)));
    EXPECT_TRUE(Words::wordByWord(QStringLiteral("(1) 2")).isEmpty());
}

TEST(WordTally, BuilderKeepsOnlyTheWordsAdded)
{
    const QString text = QStringLiteral("قال قلم كتب قال قمر");
    Words::TallyBuilder b;
    Words::forEachWord(text, 1, [&](QStringView w, qsizetype) {
        if (w.startsWith(u'ق'))
            b.add(w);
    });
    EXPECT_EQ(pairs(b.tally()),
              (Pairs{{QStringLiteral("قال"), 2}, {QStringLiteral("قلم"), 1}, {QStringLiteral("قمر"), 1}}));
    EXPECT_EQ(b.tally().occurrences, 4);
}

TEST(WordTally, ProgressEndsAtTheTextLength)
{
    const QString text = QStringLiteral("قلم كتاب ").repeated(500);
    qsizetype last = -1, calls = 0;
    bool rising = true;
    Words::tally(text, 1, [&](qsizetype done, qsizetype total) {
        EXPECT_EQ(total, text.size());
        rising = rising && done >= last;
        last = done;
        ++calls;
    });
    EXPECT_TRUE(rising);
    EXPECT_EQ(last, text.size());
    EXPECT_GT(calls, 1);
}

// The whole Hafs text in both waw modes, against a count made here: words found with a
// regular expression and counted in an ordered map.
class WholeTextTally : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zilmoraInitResources();
        c.waw = false;
        c.loadStored();
        c.tahyiaa();
        c.installAtStartup(QStringLiteral("2"));
    }
    Corpus c;
};

TEST_F(WholeTextTally, MatchesARegularExpressionCount)
{
    const QRegularExpression word(QStringLiteral("[\\p{L}\\x{064B}-\\x{0652}\\x{0670}]+"));
    for (const bool waw : {false, true}) {
        c.waw = waw;
        const QString text = c.working().join(QLatin1Char('\n'));
        ASSERT_EQ(c.working().size(), Corpus::kVerses);

        std::map<QString, qint64> counts;
        QStringList firstSeen;
        qint64 occurrences = 0;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            if (counts[w]++ == 0)
                firstSeen.append(w);
            ++occurrences;
        }
        const Words::Tally t = Words::tally(text);
        EXPECT_EQ(t.occurrences, occurrences) << "waw " << waw;
        EXPECT_EQ(t.words, firstSeen) << "waw " << waw;
        qint64 letters = 0, largest = 0;
        QString commonest;
        for (int i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t.counts[i], counts[t.words[i]]);
            letters += qint64(Tri::nb_harf(t.words[i])) * t.counts[i];
            if (t.counts[i] > largest) {
                largest = t.counts[i];
                commonest = t.words[i];
            }
        }
        EXPECT_EQ(letters, Tri::nb_harf(text)) << "every letter is inside a word";
        // The commonest word: the conjunction waw standing alone (separated), else "fi".
        EXPECT_EQ(commonest, waw ? QStringLiteral("فِى") : QStringLiteral("وَ"));
        EXPECT_EQ(largest, waw ? 1184 : 9513);
    }
}

} // namespace

namespace {

// The inline test agrees with the letter model on every UTF-16 code unit.
TEST(WordTally, InlineWordCharTestAgreesWithTheLetterModel)
{
    for (int u = 0; u <= 0xFFFF; ++u)
        ASSERT_EQ(Words::isWordChar(QChar(char16_t(u))), Tri::isWordChar(QChar(char16_t(u)))) << std::hex << u;
}

} // namespace
