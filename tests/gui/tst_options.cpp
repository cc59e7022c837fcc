// The window layer's reading of its option items into the values the library takes.
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "StringGrid.h"
#include "TriCodes.h"
#include "TriLetters.h"
#include "TriSearch.h"
#include "TriTables.h"
#include "TriUtils.h"

#include <QtTest>

#include <functional>

// The test slots share the library's globals, so each slot below relies on init() to start from
// the program's start values.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before every test function and before every data row, so the option
    // items set by one row never leak into the next.
    void init() { resetState(); }

    // Every global a command changes comes back to its value at program start.
    void resetStateRestoresTheStartValues()
    {
        // Each entry pairs a change that moves some globals away from their start values with a
        // check that is true only at start; the name becomes the failure message.
        struct Global {
            const char *name;
            std::function<void()> change;
            std::function<bool()> atStart;
        };
        // The start value that both letters-word globals must hold; it is captured by value in the
        // matching check.
        const QString letters = QStringLiteral("    الحروف ");
        // Each change must make its own check false, or the first verification loop fails; this
        // shows a check really notices the change before it is trusted to confirm the reset.
        const Global globals[] = {
            {"ayat", [] { Unit1::ayat = false; }, [] { return Unit1::ayat; }},
            {"waw", [] { corpus().toggleWaw(); }, [] { return !Unit1::waw && !corpus().waw; }},
            {"orthography", [] { corpus().switchOrthography(Orthography::Hafs); },
             [] { return corpus().orthography == Orthography::First && corpus().ValueListEditor1.isEmpty(); }},
            {"letters word", [] { Unit1::h_s = Unit1::_hs = QStringLiteral("    الشيفرة "); },
             [=] { return Unit1::h_s == letters && Unit1::_hs == letters; }},
            {"summary", [] { Unit1::ze = QStringLiteral("النتائج 1"); }, [] { return Unit1::ze.isEmpty(); }},
            {"last selected", [] { Unit1::akhir_aya = Unit1::akhir_soura = QStringLiteral("7"); },
             [] { return Unit1::akhir_aya == QLatin1String("1") && Unit1::akhir_soura == QLatin1String("1"); }},
            {"search options",
             [] {
                 Unit1::motabik = Unit1::baht_mostakil = Unit1::talween_mostakil = Unit1::tadakhul = true;
                 Unit1::talwee = false;
             },
             [] {
                 return !Unit1::motabik && !Unit1::baht_mostakil && !Unit1::talween_mostakil && !Unit1::tadakhul
                        && Unit1::talwee;
             }},
            {"match colour", [] { Unit1::colors = 0xFF0000; }, [] { return Unit1::colors == 255; }},
            {"answers", [] { Unit1::idkh = Unit1::baht_tabi3 = QStringLiteral("الله"); },
             [] { return Unit1::idkh.isEmpty() && Unit1::baht_tabi3.isEmpty(); }},
            {"percentage kind", [] { Unit1::N289 = true; Unit1::N291 = false; },
             [] { return Options::percentKind() == 3; }},
            {"colouring", [] { Unit1::s = QStringLiteral("الله"); Unit1::j = 4; Unit1::n = 2; Unit1::na3am = true; },
             [] { return Unit1::s.isEmpty() && Unit1::j == 0 && Unit1::n == 0 && !Unit1::na3am; }},
            {"letters sum", [] { Unit1::p9 = 9; Unit1::t = QStringLiteral(" ب"); Unit1::all = true; },
             [] { return Unit1::p9 == 0 && Unit1::t.isEmpty() && !Unit1::all; }},
            {"option items", [] { Options::N280 = Options::N184 = Options::abjad = true; },
             [] { return !Options::N280 && !Options::N184 && Options::scheme() == Tri::LetterScheme::Detailed; }},
            {"code table", [] { Tri::shif.fill(7); }, [] { return Tri::jomal(QStringLiteral("باب")) == 0; }},
            {"page numbering", [] { Tri2::modernPages = false; }, [] { return Tri2::pageOfVerse(746) == 120; }},
        };
        // Every change is applied before any check, so the reset below has to undo all of them
        // together, not one at a time.
        for (const Global &g : globals)
            g.change();
        for (const Global &g : globals)
            QVERIFY2(!g.atStart(), g.name);
        // After one call, every check must hold again.
        resetState();
        for (const Global &g : globals)
            QVERIFY2(g.atStart(), g.name);
    }

    // The checked items decide how the letters of a text are counted.
    void countingFollowsTheOptionItems_data()
    {
        QTest::addColumn<bool>("code");
        QTest::addColumn<bool>("distinct");
        QTest::addColumn<bool>("hija");
        QTest::addColumn<bool>("abjad");
        QTest::addColumn<bool>("hafs");
        QTest::addColumn<bool>("hafsPlain");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("letters");
        // Each column is a flag that sets one option item, except text, which is the input, and
        // letters and scheme, which are the expected results.
        QTest::addColumn<int>("scheme");   // 0 every form, 1 hija, 2 abjad
        // "باب": 3 letters, 2 distinct, code sum 1 + 2 + 2 with ا = 1 and ب = 2.
        QTest::newRow("plain") << false << false << false << false << false << false << "باب" << qint64(3) << 0;
        // Code mode sums the letter codes set in the test: ب + ا + ب = 2 + 1 + 2 = 5.
        QTest::newRow("code mode") << true << false << false << false << false << false << "باب" << qint64(5) << 0;
        // Distinct counting keeps ا and ب once each, giving 2.
        QTest::newRow("distinct") << false << true << false << false << false << false << "باب" << qint64(2) << 0;
        // With both items checked, code mode wins: the result is the sum 5, not the distinct 2.
        QTest::newRow("code before distinct") << true << true << false << false << false << false << "باب" << qint64(5) << 0;
        // Hamza forms: folded only under a 29/28-letter scheme and in the Hafs text.
        QTest::newRow("every form") << false << true << false << false << true << false << "أإآا" << qint64(4) << 0;
        // Under the 29-letter scheme in the Hafs text, the four hamza forms fold into one distinct
        // letter.
        QTest::newRow("29 letters in Hafs") << false << true << true << false << true << false << "أإآا" << qint64(1) << 1;
        QTest::newRow("29 letters in plain Hafs") << false << true << true << false << false << true << "أإآا" << qint64(1) << 1;
        // The same scheme in the modern orthography does not fold, so the four forms stay 4.
        QTest::newRow("29 letters, modern") << false << true << true << false << false << false << "أإآا" << qint64(4) << 1;
        QTest::newRow("hamza apart among 29") << false << true << true << false << true << false << "ءا" << qint64(2) << 1;
        // Under the 28-letter abjad scheme, ء joins ا, so "ءا" counts 1.
        QTest::newRow("hamza joins among 28") << false << true << false << true << true << false << "ءا" << qint64(1) << 2;
    }
    void countingFollowsTheOptionItems()
    {
        QFETCH(bool, code);
        QFETCH(bool, distinct);
        QFETCH(bool, hija);
        QFETCH(bool, abjad);
        QFETCH(bool, hafs);
        QFETCH(bool, hafsPlain);
        QFETCH(QString, text);
        QFETCH(qint64, letters);
        QFETCH(int, scheme);
        // At start "باب" has a code sum of 0 (see the reset test), so only these two slots give
        // the sums in the data rows.
        Tri::shif[Tri::codeSlot(QChar(u'ا'))] = 1;
        Tri::shif[Tri::codeSlot(QChar(u'ب'))] = 2;
        Options::N280 = code;
        Options::N184 = distinct;
        Options::hija = hija;
        Options::abjad = abjad;
        // Hafs takes precedence over plain Hafs; with both false the text is modern.
        corpus().orthography = hafs ? Orthography::Hafs : hafsPlain ? Orthography::HafsPlain : Orthography::Modern;
        QCOMPARE(Tri::nb_horouf(text, Options::counting()), letters);
        QCOMPARE(int(Options::scheme()), scheme);
    }

    // The percentage column follows the checked kind of the table menu, code mode and the
    // table's mode.
    void percentagesFollowTheTableMenu_data()
    {
        QTest::addColumn<bool>("n289");
        QTest::addColumn<bool>("n290");
        QTest::addColumn<bool>("n291");
        QTest::addColumn<bool>("code");
        QTest::addColumn<QString>("percent");
        // The row: text "بسم الله" (7 letters), 2 words, column 6 "20", repetition 1.
        QTest::newRow("words / letters") << false << false << true << false << "010.00000";
        QTest::newRow("repetition / words") << false << true << false << false << "050.00000";
        QTest::newRow("repetition / letters") << true << false << false << false << "005.00000";
        QTest::newRow("none checked") << false << false << false << false << "000.00000";
        // In code mode the letters come from the text, not from column 6: 2 words out of 7 letters
        // = 28.57143, while the other rows use 20 (2/20 = 10, 1/2 = 50, 1/20 = 5).
        QTest::newRow("code mode counts the text") << false << false << true << true << "028.57143";
    }
    void percentagesFollowTheTableMenu()
    {
        QFETCH(bool, n289);
        QFETCH(bool, n290);
        QFETCH(bool, n291);
        QFETCH(bool, code);
        QFETCH(QString, percent);
        Unit1::N289 = n289;
        Unit1::N290 = n290;
        Unit1::N291 = n291;
        Options::N280 = code;
        Unit1::ayat = true;
        StringGridData g;
        // Row 0 holds the headers; the data sits in row 1, and setCell takes the column first.
        g.setColCount(9);
        g.setRowCount(2);
        const QStringList row = {"1", "1", "", "", QStringLiteral("بسم الله"), "2", "20", "", "1"};
        for (int c = 0; c < row.size(); ++c)
            g.setCell(c, 1, row[c]);
        // Totalling column 5 returns "2" and writes row 1's percentage into column 7, formatted
        // with three integer digits and five decimals.
        QCOMPARE(Tri::jam3_3amoud(g, 5, Options::percent(), Corpus()), QStringLiteral("2"));
        QCOMPARE(g.cell(7, 1), percent);
    }

    // The matcher obeys the search menu's mirrors: counting follows independent search,
    // colouring independent colouring.
    void matchingFollowsTheSearchMenu()
    {
        Unit1::motabik = false;
        Unit1::talwee = true;
        Unit1::talween_mostakil = false;
        Unit1::baht_mostakil = false;
        Unit1::tadakhul = false;
        const QString t = QStringLiteral("منهم من");
        const QString min = QStringLiteral("من");
        // With independent search off, "من" counts both inside "منهم" and as its own word: 2.
        QCOMPARE(Tri::baht_tashkil(min, t, Options::search()), 2);
        Unit1::baht_mostakil = true;
        // With independent search on, only the standalone word counts.
        QCOMPARE(Tri::baht_tashkil(min, t, Options::search()), 1);
        // Colouring ignores the independent-search item and still finds 2; it follows independent
        // colouring only, as the next check shows.
        QCOMPARE(Tri::countMatches(t, min, Options::colouring()), 2);
        Unit1::baht_mostakil = false;
        Unit1::talween_mostakil = true;
        QCOMPARE(Tri::countMatches(t, min, Options::colouring()), 1);
        // "مَ" in "مّـَ": exact search compares the shadda; without the optional shadda it blocks.
        const QString fatha = QStringLiteral("م\u064E"), shaddaFatha = QStringLiteral("م\u0651\u064E");
        // In a loose search with talwee set, a fatha matches a shadda followed by a fatha.
        QCOMPARE(Tri::baht_tashkil(fatha, shaddaFatha, Options::search()), 1);
        Unit1::motabik = true;
        // An exact search compares the shadda too, so there is no match.
        QCOMPARE(Tri::baht_tashkil(fatha, shaddaFatha, Options::search()), 0);
        Unit1::motabik = false;
        Unit1::talwee = false;
        // With talwee cleared the shadda blocks the match even in a loose search.
        QCOMPARE(Tri::baht_tashkil(fatha, shaddaFatha, Options::search()), 0);
        Unit1::talwee = true;
        Unit1::tadakhul = true;
        // With tadakhul on, the two-word pattern is counted twice in the three-word text.
        QCOMPARE(Tri::baht_tashkil(QStringLiteral("؟؟ ؟؟"), QStringLiteral("بس كل من"), Options::search()), 2);
    }
};

// This builds main() on a QCoreApplication, so no windows are needed.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
