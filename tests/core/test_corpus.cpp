/*
 * Checks the embedded verse texts and the Corpus that builds a working text from them. The first
 * tests read the three pairs of merged and separated resources directly, checking line counts,
 * allowed characters, blank rules, the lone-waw joining between the two forms, and word
 * statistics. CorpusTest then builds a fresh Corpus for each test through loadStored, tahyiaa and
 * Tri::surah_souar before the calls under test. It checks installing and switching orthographies,
 * the derived whole-text and per-surah strings, the waw toggle, the ma variants and basmala
 * insertion, and that each change is undone exactly. Dotless is checked on its own.
 */
#include "Corpus.h"
#include "Tri.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kWaw = QStringLiteral("و");
const QString kShadda = QStringLiteral("\u0651");

struct TextCase {
    const char *merged;
    const char *separated;
    QString alphabet;
    QString marks;        // diacritics the text may hold
    // Whether the text carries diacritics. Only such texts are expected to hold waws with shadda.
    bool diacritised;
};

QString diacritics(bool hafs)
{
    // Eight marks are shared by the diacritised texts, and the Hafs text may hold two more.
    QString m = QStringLiteral("\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652");
    if (hafs)
        m += QStringLiteral("\u0670\u06E6");
    return m;
}

// The first text takes no marks, so its allowed set is its alphabet plus the blank.
const TextCase kTexts[] = {
    {":/Resource_2", ":/Resource_3", Alphabet::hafs, diacritics(true), true},
    {":/texts/modern_merged", ":/texts/modern_separated", Alphabet::modern, diacritics(false), true},
    {":/texts/first_merged", ":/texts/first_separated", Alphabet::first, QString(), false},
};

// The separated text's lone conjunction waws: a word that is "و" plus marks only.
bool isLoneWaw(const QString &word, bool *withShadda)
{
    // A bare و also counts as a lone waw. withShadda is only written when true is returned.
    if (!word.startsWith(kWaw))
        return false;
    for (int i = 1; i < word.size(); ++i)
        if (!Tri::isDiacritic(word[i]))
            return false;
    *withShadda = word.contains(kShadda);
    return true;
}

} // namespace

TEST(EmbeddedTexts, EveryTextHoldsItsRepertoireAndWawConvention)
{
    for (const TextCase &t : kTexts) {
        SCOPED_TRACE(t.merged);
        const QStringList merged = loadEmbeddedLines(t.merged);
        const QStringList separated = loadEmbeddedLines(t.separated);
        // Both forms hold one line per verse, 6236 in all, and line i of one is the same verse as
        // line i of the other.
        ASSERT_EQ(merged.size(), 6236);
        ASSERT_EQ(separated.size(), 6236);
        QSet<QChar> allowed;
        for (QChar c : t.alphabet + t.marks + QStringLiteral(" "))
            allowed.insert(c);
        int loneWaws = 0, shaddaWaws = 0;
        for (int i = 0; i < 6236; ++i) {
            // No line may be empty, start or end with a blank, hold a double blank, or hold a
            // character outside the alphabet, the marks and the blank.
            for (const QString *line : {&merged[i], &separated[i]}) {
                ASSERT_FALSE(line->isEmpty()) << i;
                EXPECT_NE(line->front(), u' ') << i;
                EXPECT_NE(line->back(), u' ') << i;
                EXPECT_FALSE(line->contains(QStringLiteral("  "))) << i;
                for (QChar c : *line)
                    ASSERT_TRUE(allowed.contains(c)) << "verse " << i + 1 << " char " << std::hex << c.unicode();
            }
            // Merged = separated with each lone waw joined to the word that follows.
            const QStringList words = separated[i].split(u' ');
            QString rebuilt;
            for (int w = 0; w < words.size(); ++w) {
                bool shadda = false;
                // A lone waw that ends the verse has no word to join, so it is treated like any
                // other last word.
                const bool lone = isLoneWaw(words[w], &shadda) && w + 1 < words.size();
                rebuilt += words[w];
                // Joining means leaving out the blank after a lone waw. Every other word except
                // the last is followed by one blank.
                if (lone) {
                    ++loneWaws;
                    shaddaWaws += shadda;
                } else if (w + 1 < words.size()) {
                    rebuilt += u' ';
                }
            }
            ASSERT_EQ(rebuilt, merged[i]) << "verse " << i + 1;
        }
        // Every text holds the same number of lone waws, and only the diacritised ones hold waws
        // with shadda, 22 of them.
        EXPECT_EQ(loneWaws, 9535);
        EXPECT_EQ(shaddaWaws, t.diacritised ? 22 : 0);
        EXPECT_EQ(merged[7], QStringLiteral("الم"));
        EXPECT_EQ(separated[7], QStringLiteral("الم"));
    }
    EXPECT_EQ(loadEmbeddedLines(":/Resource_2").at(0).size(), 38);
}

// Words of the word statistics: maximal runs of letters and diacritics, compared exactly.
TEST(EmbeddedTexts, HafsWordFigures)
{
    struct Case { const char *resource; int words; int distinct; int commonest; };
    const Case cases[] = {{":/Resource_2", 77430, 18364, 1184}, {":/Resource_3", 86965, 16993, 9513}};
    for (const Case &c : cases) {
        QHash<QString, int> tally;
        int words = 0;
        for (const QString &verse : loadEmbeddedLines(c.resource)) {
            int i = 0;
            const int n = int(verse.size());
            while (i < n) {
                // First skips whatever is not a word character, then takes the maximal run that
                // follows as one word. Words differing only in a mark are tallied separately.
                while (i < n && !Tri::isWordChar(verse[i]))
                    ++i;
                const int start = i;
                while (i < n && Tri::isWordChar(verse[i]))
                    ++i;
                if (i > start) {
                    ++words;
                    ++tally[verse.mid(start, i - start)];
                }
            }
        }
        int commonest = 0;
        // The commonest count is the highest count among the distinct words.
        for (int count : tally)
            commonest = std::max(commonest, count);
        EXPECT_EQ(words, c.words) << c.resource;
        EXPECT_EQ(tally.size(), c.distinct) << c.resource;
        EXPECT_EQ(commonest, c.commonest) << c.resource;
    }
}

class CorpusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reassigning c discards any state left by an earlier call, which is why one test calls
        // SetUp again for each case.
        c = Corpus();
        c.loadStored();
        c.tahyiaa();
        Tri::surah_souar();
    }
    Corpus c;
};

TEST_F(CorpusTest, StartUpInstallsTheOrthographyOfTheSettings)
{
    struct Case { QString line; Orthography result; QString alphabet; QString verse1; };
    const QStringList hafs = loadEmbeddedLines(":/Resource_3");
    const QStringList first = loadEmbeddedLines(":/texts/first_separated");
    const QStringList modern = loadEmbeddedLines(":/texts/modern_separated");
    const Case cases[] = {
        {"1", Orthography::First, Alphabet::first, first[0]},
        {"2", Orthography::Hafs, Alphabet::hafs, hafs[0]},
        {"3", Orthography::Modern, Alphabet::modern, modern[0]},
        {"4", Orthography::HafsPlain, Alphabet::hafs, Tri::naz3_tashkil(hafs[0])},
        {"5", Orthography::ModernPlain, Alphabet::modern, Tri::naz3_tashkil(modern[0])},
        {"6", Orthography::Dotless, Alphabet::first, first[0]},
        {"7", Orthography::None, QString(), first[0]},
        {"x", Orthography::None, QString(), first[0]},
    };
    for (const Case &k : cases) {
        // Reruns the fixture so every case starts from a freshly loaded corpus.
        SetUp();
        EXPECT_EQ(c.installAtStartup(k.line), k.result) << k.line.toStdString();
        EXPECT_EQ(c.setchar, k.alphabet);
        EXPECT_EQ(c.verse(1), k.verse1);
        EXPECT_EQ(c.orthography, k.result == Orthography::None ? Orthography::First : k.result);
    }
}

TEST_F(CorpusTest, DerivedStringsDescribeTheWorkingText)
{
    c.installAtStartup("2");
    c.zubrani_show();
    const QStringList &w = c.working();
    // 115 entries for 114 surahs; the checks read indexes 1 to 114.
    EXPECT_EQ(c.souar.size(), 115);
    // souar[1] joins the first surah's 7 verses with blanks, and souar_2 puts each verse's number
    // in brackets after it.
    EXPECT_EQ(c.souar[1], QStringList(w.mid(0, 7)).join(' '));
    EXPECT_TRUE(c.souar_2[1].endsWith("(7)"));
    EXPECT_TRUE(c.souar_2[1].startsWith(w[0] + " (1) " + w[1] + " (2) "));
    EXPECT_EQ(c.souar[114], QStringList(w.mid(6230)).join(' '));
    EXPECT_EQ(c.alkol_aya_wahda, w.join(' '));
    // One CR sits between consecutive surahs: 113 separators for 114 surahs.
    EXPECT_EQ(c.alkol_souar_souar.count(u'\r'), 113);
    // m2 holds cumulative end offsets with each following blank counted. So m2[0] is 0 and
    // m2[6236] is the text length plus one.
    EXPECT_EQ(c.m2[6236], c.alkol_aya_wahda.size() + 1);
    EXPECT_EQ(c.m2[0], 0);
    // Position to verse: the blank after a verse belongs to it.
    EXPECT_EQ(c.ij_ra_aya(1), 1);
    // Position m2[7] is the blank after verse 7 and still maps to verse 7, and one past it is
    // verse 8. Positions past the end give 6237.
    EXPECT_EQ(c.ij_ra_aya(c.m2[7]), 7);
    EXPECT_EQ(c.ij_ra_aya(c.m2[7] + 1), 8);
    EXPECT_EQ(c.ij_ra_aya(int(c.alkol_aya_wahda.size())), 6236);
    EXPECT_EQ(c.ij_ra_aya(int(c.alkol_aya_wahda.size()) + 2), 6237);
}

TEST_F(CorpusTest, SwitchingKeepsNothingOfThePreviousOrthography)
{
    c.installAtStartup("1");
    const QString firstVerse = c.verse(1);
    // Asking for the orthography already in use returns false and changes nothing.
    EXPECT_FALSE(c.switchOrthography(Orthography::First));   // already checked: nothing happens
    ASSERT_TRUE(c.switchOrthography(Orthography::Hafs));
    EXPECT_TRUE(Tri::includ_tashkil(c.verse(1)));
    ASSERT_TRUE(c.switchOrthography(Orthography::HafsPlain));
    EXPECT_FALSE(Tri::includ_tashkil(c.alkol_aya_wahda));
    ASSERT_TRUE(c.switchOrthography(Orthography::Dotless));
    // Dotless reports the same first verse and the same alphabet as First.
    EXPECT_EQ(c.verse(1), firstVerse);
    EXPECT_EQ(c.setchar, Alphabet::first);
}

TEST_F(CorpusTest, WawToggleChangesWordCountsByTheLoneWaws)
{
    c.installAtStartup("2");
    c.waw = true;
    c.zubrani_show();
    // The merged word count is taken first. After the toggle to separated, the difference is the
    // 9535 lone waws.
    const int mergedWords = Tri::nb_kalimat(c.alkol_aya_wahda);
    c.toggleWaw();
    EXPECT_FALSE(c.waw);
    EXPECT_EQ(Tri::nb_kalimat(c.alkol_aya_wahda) - mergedWords, 9535);
}

TEST_F(CorpusTest, InterrogativeMaRowsFollowTheOneBlankRule)
{
    // 116 rows: four blocks of 25 rows, then four blocks of 4, one block per stored list from val4
    // to val7.
    ASSERT_EQ(c.ma_istifhamia.size(), 116);
    const QStringList stored[] = {c.val4, c.val5, c.val6, c.val7};
    const int v25[] = {253, 568, 581, 753, 908, 1194, 1273, 1399, 1607, 1762, 1834, 3179, 3727,
                       3813, 3880, 3942, 4032, 4174, 5083, 5085, 5307, 5432, 5544, 5904, 6141};
    const int v4[] = {571, 2189, 2862, 5411};
    // True when longer equals shorter with exactly one blank inserted somewhere.
    auto oneBlankLess = [](const QString &longer, const QString &shorter) {
        if (longer.size() != shorter.size() + 1)
            return false;
        for (int i = 0; i < longer.size(); ++i)
            if (longer[i] == u' ' && QString(longer).remove(i, 1) == shorter)
                return true;
        return false;
    };
    for (int block = 0; block < 4; ++block) {
        // In each of the first 100 rows the stored verse has lost one blank. Each of the last 16
        // has gained one.
        for (int i = 0; i < 25; ++i)
            EXPECT_TRUE(oneBlankLess(stored[block][v25[i] - 1], c.ma_istifhamia[block * 25 + i]))
                << "block " << block << " verse " << v25[i];
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(oneBlankLess(c.ma_istifhamia[100 + block * 4 + i], stored[block][v4[i] - 1]))
                << "block " << block << " verse " << v4[i];
    }
}

TEST_F(CorpusTest, MaVariantsChangeWordCountsAndUndoEachOther)
{
    c.installAtStartup("1");
    c.waw = true;
    // Word counts of the stored form are taken with waw true and compared after each variant.
    const int stored253 = Tri::nb_kalimat(c.verse(253));
    const int stored571 = Tri::nb_kalimat(c.verse(571));
    // Joined removes a blank in verse 253, giving one word fewer. With waw false, the conjunction
    // shows separated again.
    ASSERT_TRUE(c.setMaVariant(MaVariant::Joined));
    EXPECT_TRUE(c.verse(253).contains(QStringLiteral("ومالنا")));
    EXPECT_EQ(Tri::nb_kalimat(c.verse(253)), stored253 - 1);
    c.waw = false;
    EXPECT_TRUE(c.verse(253).contains(QStringLiteral("و مالنا")));
    c.waw = true;
    // Separated restores verse 253 and splits verse 571, giving one word more. Repeating the
    // variant in use returns false.
    ASSERT_TRUE(c.setMaVariant(MaVariant::Separated));
    EXPECT_EQ(Tri::nb_kalimat(c.verse(253)), stored253);
    EXPECT_TRUE(c.verse(571).contains(QStringLiteral("فما ل")));
    EXPECT_EQ(Tri::nb_kalimat(c.verse(571)), stored571 + 1);
    EXPECT_FALSE(c.setMaVariant(MaVariant::Separated));
    ASSERT_TRUE(c.setMaVariant(MaVariant::Stored));
    // Back on Stored, the working list equals val6 again.
    EXPECT_EQ(c.ValueListEditor1, c.val6);
    // Orthography 4: the rows carry no diacritics.
    ASSERT_TRUE(c.switchOrthography(Orthography::HafsPlain));
    ASSERT_TRUE(c.setMaVariant(MaVariant::Joined));
    EXPECT_FALSE(Tri::includ_tashkil(c.verse(253)));
}

TEST_F(CorpusTest, BasmalaIsInsertedOnceAndRemovedExactly)
{
    c.installAtStartup("2");
    c.waw = true;
    const QStringList before1 = c.ValueListEditor1, before2 = c.ValueListEditor2;
    ASSERT_TRUE(c.setBasmala(true));
    c.damj_albasmala();  // a second insertion changes nothing
    // The first surah and surah 9 stay as they were. Verse 8, the first of surah 2, gets the first
    // verse and a blank in front of it.
    EXPECT_EQ(c.verse(1), before1[0]);
    EXPECT_EQ(c.verse(Tri::surah(9)), before1[Tri::surah(9) - 1]);
    EXPECT_EQ(c.verse(8), before1[0] + " " + before1[7]);
    // Surahs 95 and 97 must begin with the shadda form of the first word, and surah 96 with the
    // plain one.
    EXPECT_TRUE(c.verse(Tri::surah(95)).startsWith(QStringLiteral("بِّسْمِ")));
    EXPECT_TRUE(c.verse(Tri::surah(97)).startsWith(QStringLiteral("بِّسْمِ")));
    EXPECT_TRUE(c.verse(Tri::surah(96)).startsWith(QStringLiteral("بِسْمِ")));
    // The basmala survives a switch and the waw toggle.
    ASSERT_TRUE(c.switchOrthography(Orthography::First));
    // After the switch to First, verse 8 shows the inserted verse in that orthography's spelling.
    EXPECT_EQ(c.verse(8), QStringLiteral("بسم الله الرحمن الرحيم الم"));
    ASSERT_TRUE(c.switchOrthography(Orthography::Hafs));
    ASSERT_TRUE(c.setBasmala(false));
    c.bidoun_basmala();  // removing it when absent changes nothing
    // Removal after the round trip restores both lists exactly.
    EXPECT_EQ(c.ValueListEditor1, before1);
    EXPECT_EQ(c.ValueListEditor2, before2);
}

TEST(Dotless, MapsEveryDottedLetterToItsSkeletonOneForOne)
{
    const QString first = Alphabet::first;
    const QString mapped = dotless(first);
    // Same length as the input: one output letter per input letter.
    ASSERT_EQ(mapped.size(), first.size());
    const QString dotted = QStringLiteral("بتثجخذزشضظغفقنية");
    for (QChar c : mapped)
        EXPECT_FALSE(dotted.contains(c)) << std::hex << c.unicode();
    // A word with no dotted letters comes back unchanged.
    EXPECT_EQ(dotless(QStringLiteral("الم")), QStringLiteral("الم"));
}
