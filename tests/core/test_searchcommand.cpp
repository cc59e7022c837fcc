// The search commands over the embedded text: corpus scan, table-only scan and the
// cross-verse listing, checked against simple counts made here over the same text.
#include "Corpus.h"
#include "LoadedCorpus.h"
#include "SearchCommand.h"
#include "TableRows.h"
#include "Tri.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

void zilmoraInitResources();

namespace {

class SearchCommandTest : public LoadedCorpusTest
{
protected:
    const Tri::CountOptions letters;   // the letters column holds plain letter counts
    const Tri::MatchOptions search;    // the search options as the program starts
};

TEST(SearchCommandInput, IdleAndEmptyPhrasesAreRefused)
{
    struct Case { QString phrase; bool searchable; bool crosses; };
    const Case cases[] = {
        {QString(), false, false},
        {SearchCommand::kIdleText, false, true},
        {QStringLiteral(" "), true, false},
        {QStringLiteral("الله"), true, false},
        {QStringLiteral("رب العلمين"), true, true},
        {QStringLiteral("الله "), true, true},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(SearchCommand::searchable(k.phrase), k.searchable) << k.phrase.toStdString();
        EXPECT_EQ(SearchCommand::crossesVerses(k.phrase), k.crosses) << k.phrase.toStdString();
    }
}

TEST_F(SearchCommandTest, CorpusScanWritesEveryVerseThatHoldsThePhrase)
{
    const QStringList &w = c.working();
    for (const QString &pattern : {QStringLiteral("الرحيم"), QStringLiteral("رب"), QStringLiteral("ص")}) {
        StringGridData grid;
        const SearchCommand::Result r =
            SearchCommand::scanCorpus(grid, c, pattern, true, search, letters);
        int row = 0;
        qint64 hits = 0;
        for (int v = 1; v <= Corpus::kVerses; ++v) {
            const int n = literalCount(w[v - 1], pattern);
            if (n == 0)
                continue;
            ++row;
            hits += n;
            ASSERT_EQ(grid.cell(0, row), QString::number(v)) << pattern.toStdString() << " row " << row;
            EXPECT_EQ(grid.cell(1, row), QString::number(row));
            EXPECT_EQ(grid.cell(2, row), Tri::name_surah(v));
            EXPECT_EQ(grid.cell(3, row), QString::number(Tri::number_aya(v)));
            EXPECT_EQ(grid.cell(4, row), w[v - 1]);
            EXPECT_EQ(grid.cell(5, row), QString::number(Tri::nb_kalimat(w[v - 1])));
            EXPECT_EQ(grid.cell(6, row), QString::number(Tri::nb_horouf(w[v - 1], letters)));
            EXPECT_EQ(grid.cell(8, row), QString::number(n));
        }
        EXPECT_EQ(r.rows, row) << pattern.toStdString();
        EXPECT_EQ(r.hits, hits) << pattern.toStdString();

        // A phrase without a blank never spans two verses: the surah scan counts the same.
        StringGridData surahs;
        const SearchCommand::Result s =
            SearchCommand::scanCorpus(surahs, c, pattern, false, search, letters);
        EXPECT_EQ(s.hits, r.hits);
        for (int i = 1; i <= s.rows; ++i) {
            const int k = surahs.cell(1, i).toInt();
            EXPECT_EQ(surahs.cell(0, i), QString::number(i));
            EXPECT_EQ(surahs.cell(4, i), Tri::adad_ayat(k));
            EXPECT_EQ(surahs.cell(8, i), QString::number(literalCount(c.souar[k], pattern)));
        }
    }
}

TEST_F(SearchCommandTest, HandCheckedVersesOfTheFirstTwoSurahs)
{
    StringGridData grid;
    const SearchCommand::Result r =
        SearchCommand::scanCorpus(grid, c, QStringLiteral("الرحيم"), true, search, letters);
    ASSERT_GE(r.rows, 3);
    // 1:1 and 1:3 end with it; 2:37 is the first verse of surah 2 that holds it.
    const QString expected[][4] = {{"1", "001-الفاتحة", "1", "1"},
                                   {"3", "001-الفاتحة", "3", "1"},
                                   {"44", "002-البقرة", "37", "1"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grid.cell(0, i + 1), expected[i][0]);
        EXPECT_EQ(grid.cell(2, i + 1), expected[i][1]);
        EXPECT_EQ(grid.cell(3, i + 1), expected[i][2]);
        EXPECT_EQ(grid.cell(8, i + 1), expected[i][3]);
    }
    // Whole-word search counts "رب" only where it stands as a word of its own.
    Tri::MatchOptions wholeWords = search;
    wholeWords.independent = true;
    StringGridData whole;
    const SearchCommand::Result w =
        SearchCommand::scanCorpus(whole, c, QStringLiteral("رب"), true, wholeWords, letters);
    StringGridData loose;
    const SearchCommand::Result l =
        SearchCommand::scanCorpus(loose, c, QStringLiteral("رب"), true, search, letters);
    EXPECT_GT(w.hits, 0);
    EXPECT_LT(w.hits, l.hits);
    int standalone = 0;
    for (const QString &verse : c.working())
        standalone += int(verse.split(QLatin1Char(' ')).count(QStringLiteral("رب")));
    EXPECT_EQ(w.hits, standalone);
}

TEST_F(SearchCommandTest, RowsCountTheTextAndTheOptionsInForceAtEachScan)
{
    // Counted by hand in the first script: 1:1 "بسم الله الرحمن الرحيم" has 4 words, 19 letters,
    // 10 of them distinct; 1:7 has 43 letters, 16 distinct, and 10 words with the waw apart
    // ("و لا"), 9 with it joined. The modern orthography writes "صراط" for "صرط": 44 letters.
    // The steps run one after the other on the same corpus, each scan after the one before.
    const QString minimum = QString::number(std::numeric_limits<qint64>::min());
    struct Step {
        const char *what;
        std::function<void()> change;
        QString words1, letters1, words7, letters7;
    };
    Tri::CountOptions counting;
    const Step steps[] = {
        {"as loaded", [] {}, "4", "19", "10", "43"},
        {"distinct letters", [&] { counting.distinct = true; }, "4", "10", "10", "16"},
        {"code sums",
         [&] {
             counting.distinct = false;
             counting.code = true;
             Tri::codes.fill(-1);
         },
         "4", "-19", "10", "-43"},
        {"code sums at the 64-bit limit", [] { Tri::codes.fill(std::numeric_limits<qint64>::min()); }, "4",
         minimum, "10", minimum},
        {"waw joined",
         [&] {
             counting.code = false;
             Tri::codes.fill(0);
             c.toggleWaw();
         },
         "4", "19", "9", "43"},
        {"modern orthography", [this] { ASSERT_TRUE(c.switchOrthography(Orthography::Modern)); }, "4", "19", "9",
         "44"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        StringGridData grid;
        const SearchCommand::Result r =
            SearchCommand::scanCorpus(grid, c, QStringLiteral("ال"), true, search, counting);
        int row1 = 0, row7 = 0;
        for (int row = 1; row <= r.rows; ++row) {
            if (grid.cell(0, row) == QLatin1String("1"))
                row1 = row;
            else if (grid.cell(0, row) == QLatin1String("7"))
                row7 = row;
        }
        ASSERT_GT(row1, 0);
        ASSERT_GT(row7, 0);
        EXPECT_EQ(grid.cell(5, row1), step.words1);
        EXPECT_EQ(grid.cell(6, row1), step.letters1);
        EXPECT_EQ(grid.cell(5, row7), step.words7);
        EXPECT_EQ(grid.cell(6, row7), step.letters7);
    }
    Tri::codes.fill(0);
}

TEST_F(SearchCommandTest, TableScanCompactsTheRowsInTheirOwnOrder)
{
    // The verses of surahs 1 and 2 in reverse order, with stale counts.
    StringGridData grid;
    const int n = 7 + 286;
    for (int row = 1; row <= n; ++row)
        TableRows::writeVerseRow(grid, row, n + 1 - row, c.verse(n + 1 - row), 99, letters);
    grid.setRowCount(n + 1);
    const SearchCommand::Result r =
        SearchCommand::scanTable(grid, c, QStringLiteral("الرحيم"), true, search, letters);
    EXPECT_EQ(grid.rowCount(), n + 1);  // the window sets the row count
    QStringList order;
    qint64 hits = 0;
    for (int v = n; v >= 1; --v) {
        const int k = literalCount(c.verse(v), QStringLiteral("الرحيم"));
        if (k > 0) {
            order << QString::number(v);
            hits += k;
        }
    }
    ASSERT_EQ(r.rows, order.size());
    EXPECT_EQ(r.hits, hits);
    for (int row = 1; row <= r.rows; ++row) {
        EXPECT_EQ(grid.cell(0, row), order[row - 1]);
        EXPECT_EQ(grid.cell(1, row), QString::number(row));
        EXPECT_NE(grid.cell(8, row), QStringLiteral("99"));
    }
    // The last two found are 1:3 and 1:1.
    EXPECT_EQ(grid.cell(0, r.rows - 1), QStringLiteral("3"));
    EXPECT_EQ(grid.cell(0, r.rows), QStringLiteral("1"));

    // Surah rows: the surah text of column 1 is searched.
    StringGridData surahs;
    TableRows::writeSurahRow(surahs, 1, 114, c.souar[114], 0, letters);
    TableRows::writeSurahRow(surahs, 2, 1, c.souar[1], 0, letters);
    TableRows::writeSurahRow(surahs, 3, 112, c.souar[112], 0, letters);
    surahs.setRowCount(4);
    const SearchCommand::Result s =
        SearchCommand::scanTable(surahs, c, QStringLiteral("الله"), false, search, letters);
    ASSERT_EQ(s.rows, 2);
    EXPECT_EQ(surahs.cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(surahs.cell(1, 2), QStringLiteral("112"));
    EXPECT_EQ(s.hits, literalCount(c.souar[1], "الله") + literalCount(c.souar[112], "الله"));
}

TEST_F(SearchCommandTest, TableScanCountsTheTextEachRowHolds)
{
    // Verse 1:7 twice: in the working text (waw apart, "و لا": 10 words by hand) and as the
    // table held it before a switch of the waw mode (joined, "ولا": 9 words). Each row keeps
    // its own text and counts it.
    StringGridData grid;
    TableRows::writeVerseRow(grid, 1, 7, c.verse(7), 0, letters);
    c.waw = true;
    const QString joined = c.verse(7);
    TableRows::writeVerseRow(grid, 2, 7, joined, 0, letters);
    c.waw = false;
    grid.setRowCount(3);
    const SearchCommand::Result r =
        SearchCommand::scanTable(grid, c, QStringLiteral("الضالين"), true, search, letters);
    ASSERT_EQ(r.rows, 2);
    EXPECT_EQ(grid.cell(4, 1), c.verse(7));
    EXPECT_EQ(grid.cell(5, 1), QStringLiteral("10"));
    EXPECT_EQ(grid.cell(4, 2), joined);
    EXPECT_EQ(grid.cell(5, 2), QStringLiteral("9"));
    EXPECT_EQ(grid.cell(6, 2), QStringLiteral("43"));
}

TEST_F(SearchCommandTest, CrossVerseMatchesJoinTwoVerses)
{
    struct Case { const char *pattern; bool verseMode; QVector<SearchCommand::Crossing> expected; };
    const Case cases[] = {
        // The first word ends verse 2, the second begins verse 3.
        {"العلمين الرحمن", true, {{2, 3}}},
        {"الرحيم الحمد", true, {{1, 2}}},
        // Ends with the last letter of verse 1 / starts with the first letter of verse 2.
        {"الرحمن الرحيم", true, {}},
        {"الحمد لله رب", true, {}},
        // Surah mode lists only the joins of one surah to the next.
        {"العلمين الرحمن", false, {}},
        {"الضالين الم", false, {{7, 8}}},
        {"الضالين الم", true, {{7, 8}}},
    };
    for (const Case &k : cases) {
        const QString p = QString::fromUtf8(k.pattern);
        QVector<SearchCommand::Crossing> found = SearchCommand::crossings(c, p, k.verseMode, search);
        EXPECT_EQ(found, k.expected) << k.pattern << (k.verseMode ? " verses" : " surahs");
    }
}

TEST_F(SearchCommandTest, CrossVerseCountAgreesWithTheVerseEnds)
{
    // "م ا" across a boundary needs verse k to end with م and verse k + 1 to begin with ا;
    // a surah join is the same at the last verse of a surah.
    const QString p = QStringLiteral("م ا");
    int verses = 0, surahs = 0;
    for (int v = 1; v < Corpus::kVerses; ++v) {
        if (c.verse(v).endsWith(QChar(u'م')) && c.verse(v + 1).startsWith(QChar(u'ا'))) {
            ++verses;
            if (Tri::surahOfVerse(v) != Tri::surahOfVerse(v + 1))
                ++surahs;
        }
    }
    ASSERT_GT(verses, 100);
    const QVector<SearchCommand::Crossing> inVerses = SearchCommand::crossings(c, p, true, search);
    EXPECT_EQ(inVerses.size(), verses);
    for (const SearchCommand::Crossing &x : inVerses)
        EXPECT_EQ(x.to, x.from + 1);
    EXPECT_EQ(SearchCommand::crossings(c, p, false, search).size(), surahs);
}

TEST_F(SearchCommandTest, CrossVerseRowsAndExactMode)
{
    install("2");
    auto lastWord = [this](int v) { return c.verse(v).section(QLatin1Char(' '), -1); };
    auto firstWord = [this](int v) { return c.verse(v).section(QLatin1Char(' '), 0, 0); };
    auto lastTwo = [this](int v) { return c.verse(v).section(QLatin1Char(' '), -2); };
    Tri::MatchOptions exact = search;
    exact.exact = true;
    // Exact mode: the match ends at pattern length, so a verse's own last two words are not
    // a crossing, and its last word with the next verse's first word is one.
    EXPECT_TRUE(SearchCommand::crossings(c, lastTwo(1), true, exact).isEmpty());
    const QVector<SearchCommand::Crossing> x =
        SearchCommand::crossings(c, lastWord(2) + QLatin1Char(' ') + firstWord(3), true, exact);
    ASSERT_EQ(x.size(), 1);
    EXPECT_EQ(x[0], (SearchCommand::Crossing{2, 3}));

    StringGridData grid;
    grid.setCell(0, 5, QStringLiteral("5"));
    const int count = SearchCommand::baht_tashkil_aya_wahda(grid, c, lastWord(2) + QLatin1Char(' ') + firstWord(3), 4,
                                                            true, exact);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(grid.cell(0, 5), QStringLiteral("5"));
    EXPECT_EQ(grid.cell(1, 5), QStringLiteral("الآية 2 سُورة 001-الفاتحة"));
    EXPECT_EQ(grid.cell(2, 5), QStringLiteral("الآية 3 سُورة 001-الفاتحة"));
    EXPECT_EQ(grid.cell(3, 5), c.verse(2) + QStringLiteral(" (2) ") + c.verse(3) + QStringLiteral(" (3) "));

    // A match that runs over three short verses lists all three texts.
    SearchCommand::mala_jadwal(grid, c, 1, 8, 10);
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("الآية 3 سُورة 002-البقرة"));
    EXPECT_EQ(grid.cell(3, 1), c.verse(8) + " (1) " + c.verse(9) + " (2) " + c.verse(10) + " (3) ");
}

} // namespace
