// The display box: which characters the display routines colour, the one-occurrence and
// end-anchored colouring, surah mode, the box's events, popup menu, fonts and layout.
#include "BetweenVersesWindow.h"
#include "Corpus.h"
#include "Globals.h"
#include "MainWindow.h"
#include "Options.h"
#include "TStringGrid.h"
#include "Tri.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "Colouring.h"
#include "MainWindowTest.h"

#include <memory>

namespace {

// The colour the display routines give to matched characters; coloured() reports only characters
// whose text colour is exactly this, so every colouring check in the file depends on it.
const QColor kRed(255, 0, 0);

// 0-based positions of the characters of the box whose text colour is the match colour.
Positions coloured(QTextEdit *edit) { return inColour(edit, kRed); }

// The characters covered by the matches of the colouring walk from position `from`.
Positions covered(QStringView text, const QString &pattern, int from = 1)
{
    // Tri::matches reports 1-based starts, so a match with start 1 and length 2 covers 0-based
    // positions 0 and 1; overlapping matches such as "لل" at 2 and 3 in "سلللم" add positions 1, 2
    // and 3 only once.
    Positions out;
    for (const Tri::Match &m : Tri::matches(text, pattern, Options::colouring(), from))
        for (int p = m.start - 1; p < m.start - 1 + m.length; ++p)
            if (!out.contains(p))
                out.append(p);
    // The matches are collected as they are found; sorting gives the ascending order that the
    // hand-written Positions lists use, so QCOMPARE compares them as sets.
    std::sort(out.begin(), out.end());
    return out;
}

// Sets the search state used by the display: the phrase in Unit1::s and its length in UTF-16 units
// in Unit1::j, so a phrase with marks counts each mark as a character.
void searchFor(const QString &phrase)
{
    Unit1::s = phrase;
    Unit1::j = int(phrase.size());
}

} // namespace

// show() passes a text to zubrani_4 with "000" and false. The tests then read the colours, the
// cursor and Label2 back from RichEdit1, after setting Unit1 globals by hand.
class TestDisplay : public MainWindowTest
{
    Q_OBJECT

    void show(const QString &text) { form->zubrani_4(text, QStringLiteral("000"), false); }

private slots:
    // Qt runs init before each test function and before each data row, so every row starts from a
    // fresh start().
    void init() { start(); }
    // Destroys the main window once, after the last test, so it does not outlive the test run.
    void cleanupTestCase() { form.reset(); }

    // Expected positions are 0-based indices into the QString, and marks count as characters;
    // range(s, n) covers s to s+n-1.
    void colouringCoversExactlyTheMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("wholeWordColouring");
        QTest::addColumn<bool>("wholeWordSearch");
        QTest::addColumn<Positions>("expected");

        // bismi allahi alrrahmani alrrahimi, with its marks (shadda before fatha).
        const QString basmala = QStringLiteral(
            "\u0628\u0650\u0633\u0652\u0645\u0650 \u0627\u0644\u0644\u0651\u064E\u0647\u0650 "
            "\u0627\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646\u0650 "
            "\u0627\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650");
        // In the basmala, "بِسْمِ" takes 0..5 and the blank takes 6, so "الله" is read over ا ل ل
        // ّ َ ه at 7..12, and the kasra at 13 stays plain.
        QTest::newRow("loose: the marks inside a match are coloured, the one after it not")
            << basmala << QStringLiteral("الله") << false << false << false << range(7, 6);
        // The pattern ال ر ّ َ ح matches 15..20 in "الرَّحْمَٰنِ", which ends at 26 with a blank
        // at 27, and again at 28..33 in "الرَّحِيمِ".
        QTest::newRow("loose: a pattern with marks")
            << basmala << QStringLiteral("\u0627\u0644\u0631\u0651\u064E\u062D") << false << false << false
            << range(15, 6) + range(28, 6);
        QTest::newRow("wildcard")
            << QStringLiteral("بست كتب بيت") << QStringLiteral("ب؟ت") << false << false << false
            << range(0, 3) + range(8, 3);
        QTest::newRow("first equals last: overlapping matches")
            << QStringLiteral("سلللم") << QStringLiteral("لل") << false << false << false << range(1, 3);
        // "مِن" (0..2) has a mark inside and "منَ" (7..9) has one after it, so only the bare words
        // at 4 and 11 are coloured.
        QTest::newRow("exact: no literal match under a mark, none followed by one")
            << QStringLiteral("مِن من منَ من") << QStringLiteral("من") << true << false << false
            << range(4, 2) + range(11, 2);
        QTest::newRow("independent search on, independent colouring off: every match")
            << QStringLiteral("من منهم") << QStringLiteral("من") << false << false << true << range(0, 2) + range(3, 2);
    }

    // Each row is checked twice: against the hand-written positions, and against the Tri::matches
    // walk with Options::colouring(). The display and the matcher must therefore agree, as well as
    // match the expected list.
    void colouringCoversExactlyTheMatches()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, exact);
        QFETCH(bool, wholeWordColouring);
        QFETCH(bool, wholeWordSearch);
        QFETCH(Positions, expected);
        Unit1::motabik = exact;
        Unit1::talween_mostakil = wholeWordColouring;
        Unit1::baht_mostakil = wholeWordSearch;
        searchFor(pattern);
        show(text);
        QCOMPARE(form->RichEdit1->toPlainText(), text);
        const Positions got = coloured(form->RichEdit1);
        QCOMPARE(got, expected);
        QCOMPARE(got, covered(text, pattern));
    }

    // In "من منهم ومن من" the search counts all four occurrences, including those inside "منهم"
    // (3) and "ومن" (9). Colouring whole words only keeps the words at 0 and 12.
    void wholeWordColouringColoursLessThanTheSearchCounts()
    {
        Unit1::talween_mostakil = true;
        Unit1::baht_mostakil = false;
        const QString text = QStringLiteral("من منهم ومن من");
        searchFor(QStringLiteral("من"));
        show(text);
        QCOMPARE(Tri::baht_tashkil(Unit1::s, text, Options::search()), 4);
        QCOMPARE(coloured(form->RichEdit1), range(0, 2) + range(12, 2));
    }

    // Unit1::zi takes the letters column. The text has ا at 0, a blank at 1 and the run of ه at
    // 2..6.
    void endAnchoredColouring_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("letters");
        QTest::addColumn<Positions>("expected");
        // "ا ههههه": the run of five takes positions 2..6.
        QTest::newRow("repeated letter") << QStringLiteral("ا ههههه") << QStringLiteral("هه") << 2
                                         << Positions{2, 3, 4, 5, 6};
        // A plain walk pairs 2-3 and 4-5 and leaves the last letter; anchored at the end the
        // last pair is 5-6, and 4 is left plain.
        QTest::newRow("wildcards") << QStringLiteral("ا ههههه") << QStringLiteral("؟؟") << 2 << Positions{2, 3, 5, 6};
    }

    // Besides the expected list, the colouring must equal two walks. The first covers the head,
    // the text minus the tail that qat3_nihaya returns. The second starts at the first character
    // of that tail. Either way, the last two characters are always coloured.
    void endAnchoredColouring()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(int, letters);
        QFETCH(Positions, expected);
        searchFor(pattern);
        Unit1::tantahi = true;
        Unit1::zi = letters;
        show(text);
        const Positions got = coloured(form->RichEdit1);
        QCOMPARE(got, expected);
        const int L = int(text.size());
        QVERIFY(got.contains(L - 1) && got.contains(L - 2));
        // The matches of the head, then those that start inside the tail.
        const int cut = L - int(Tri::qat3_nihaya(text, letters, int(pattern.size()), Options::colouring()).size());
        // If the tail is N characters long, cut is L − N. The head is a left view, so its matches
        // cannot reach into the tail. The second walk starts at 1-based position cut+1, which is
        // 0-based index cut.
        Positions walks = covered(QStringView(text).left(cut), pattern) + covered(text, pattern, cut + 1);
        std::sort(walks.begin(), walks.end());
        // Sorting and unique make the joined walks a duplicate-free ascending list, comparable
        // with the display's positions.
        walks.erase(std::unique(walks.begin(), walks.end()), walks.end());
        QCOMPARE(got, walks);
        // Without the ending flag the whole text is walked once.
        Unit1::tantahi = false;
        show(text);
        QCOMPARE(coloured(form->RichEdit1), covered(text, pattern));
    }

    // In "قال ربي ههههه", قال takes 0..2, ربي takes 4..6 and the run of ه takes 8..12.
    void beginAndEndPhrasesAndPhraseLists()
    {
        const QString text = QStringLiteral("قال ربي ههههه");
        // Begin and end phrases: the beginning over the whole text, the ending at the end.
        Unit1::na3am = true;
        Unit1::a = QStringLiteral("قال");
        Unit1::b = QStringLiteral("هه");
        Unit1::tantahi = true;
        Unit1::zi = 2;
        searchFor(QStringLiteral("ربي"));  // not coloured while the pair is in force
        show(text);
        QCOMPARE(coloured(form->RichEdit1), range(0, 3) + range(8, 5));
        // The listed phrases take the place of both.
        Unit1::n = 2;
        // Index 0 is left empty, because the listed phrases are read from index 1 up to Unit1::n:
        // ل is at 2 and ب is at 5.
        Unit1::ar3ibara2 = {QString(), QStringLiteral("ب"), QStringLiteral("ل")};
        show(text);
        QCOMPARE(coloured(form->RichEdit1), Positions({2, 5}));
        // Entries past n are not coloured.
        Unit1::n = 1;
        show(text);
        QCOMPARE(coloured(form->RichEdit1), Positions({5}));
        // The idle search text colours nothing.
        Unit1::n = 0;
        Unit1::na3am = false;
        Unit1::tantahi = false;
        searchFor(QStringLiteral("إضغط (+) لبحث جديد"));
        show(QStringLiteral("إضغط (+) لبحث جديد"));
        QVERIFY(coloured(form->RichEdit1).isEmpty());
    }

    // In every row, letters equals the letters from the start of the text through the end of the
    // occurrence, not counting blanks or marks. For example, k=2 in "من منهم من" ends inside منهم
    // after 2+2=4 letters. Words is the number of the word that holds the occurrence.
    void oneOccurrence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("first");   // 0-based start of the coloured range, -1 = none
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("words");
        QTest::newRow("third of three") << QStringLiteral("من منهم من") << QStringLiteral("من") << false << 3 << 8 << 2 << 8 << 3;
        QTest::newRow("second, ending inside a word") << QStringLiteral("من منهم من") << QStringLiteral("من") << false << 2 << 3 << 2 << 4 << 2;
        // The marks only: the letter carrying the mark is coloured with it.
        QTest::newRow("vowel only") << QStringLiteral("بَسَطَ") << QStringLiteral("\u064E") << false << 2 << 2 << 2 << 2 << 1;
        // Exact: "مِن" is no match and "منَ" fails the mark test, so the 2nd is the last word.
        QTest::newRow("exact") << QStringLiteral("مِن من منَ من") << QStringLiteral("من") << true << 2 << 11 << 2 << 8 << 4;
        // A fourth occurrence does not exist in a text with three, so nothing is coloured and both
        // counters are expected to be -1.
        QTest::newRow("beyond the last") << QStringLiteral("من منهم من") << QStringLiteral("من") << false << 4 << -1 << 0 << -1 << -1;
    }

    // The plain display comes first and must colour nothing, so any colour found afterwards comes
    // from talween_mo3ayan alone. Unit1::y and Unit1::adk are preset to -1, so a row expecting -1
    // also passes if the call leaves them untouched.
    void oneOccurrence()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, exact);
        QFETCH(int, k);
        QFETCH(int, first);
        QFETCH(int, length);
        QFETCH(int, letters);
        QFETCH(int, words);
        Unit1::motabik = exact;
        show(text);
        QVERIFY(coloured(form->RichEdit1).isEmpty());
        Unit1::y = Unit1::adk = -1;
        form->Label2->setText(QStringLiteral("marker"));
        form->talween_mo3ayan(k, int(text.size()), form->RichEdit1, pattern, text);
        QCOMPARE(Unit1::y, letters);
        QCOMPARE(Unit1::adk, words);
        if (first < 0) {
            QVERIFY(coloured(form->RichEdit1).isEmpty());
            return;
        }
        QCOMPARE(coloured(form->RichEdit1), range(first, length));
        // The occurrence is selected without the selection read-out.
        const QTextCursor c = form->RichEdit1->textCursor();
        QCOMPARE(c.selectionStart(), first);
        QCOMPARE(c.selectionEnd(), first + length);
        // Label2 still reads "marker", which shows that selecting the occurrence did not rewrite
        // the selection read-out.
        QCOMPARE(form->Label2->text(), QStringLiteral("marker"));
    }

    // BitBtn2Click leaves Unit1::ayat false. While N271 is unchecked, neither zubrani_4 nor
    // zubrani_0 writes to the box, even with a listed phrase, and Label2 keeps Unit1::ze.
    void surahModeIsNeverColouredAndWrittenOnlyWithN271()
    {
        form->N271->setChecked(false);
        form->BitBtn2Click();
        QVERIFY(!Unit1::ayat);
        const QString fatiha = corpus().souar[1];
        const QString baqara = corpus().souar[2];
        searchFor(QStringLiteral("الله"));
        QVERIFY(!form->N271->isChecked());
        QVERIFY(form->RichEdit1->toPlainText().isEmpty());
        Unit1::ze = QStringLiteral("summary");
        form->zubrani_4(fatiha, QStringLiteral("0000"), false);
        form->zubrani_0(fatiha, QStringLiteral("0000"), false);
        Unit1::n = 1;
        Unit1::ar3ibara2 = {QString(), QStringLiteral("الله")};
        form->zubrani_4(fatiha, QStringLiteral("0000"), false);
        QVERIFY(form->RichEdit1->toPlainText().isEmpty());
        QCOMPARE(form->Label2->text(), QStringLiteral("summary"));

        // With N271 checked, the surah text is written in full, and no colour appears whether a
        // phrase list is in force (n=1) or not (n=0).
        form->N271->setChecked(true);
        for (int list : {1, 0}) {
            Unit1::n = list;
            form->zubrani_4(baqara, QStringLiteral("0000"), false);
            QCOMPARE(form->RichEdit1->toPlainText(), baqara);
            QVERIFY(coloured(form->RichEdit1).isEmpty());
        }
        form->zubrani_0(fatiha, QStringLiteral("0000"), false);
        QCOMPARE(form->RichEdit1->toPlainText(), fatiha);
        QVERIFY(coloured(form->RichEdit1).isEmpty());
    }

    // In "قل هو الله أحد الله الصمد", "هو" is at 3..4 and "الله" is at 6..9 and 15..18. The user's
    // selection 3..5 must survive talween, and the marker text in Label2 must stay.
    void colouringLeavesTheUserSelectionAlone()
    {
        const QString text = QStringLiteral("قل هو الله أحد الله الصمد");
        show(text);
        QTextCursor user(form->RichEdit1->document());
        user.setPosition(3);
        user.setPosition(5, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(user);
        form->Label2->setText(QStringLiteral("marker"));
        form->talween(int(text.size()), text, 0, form->RichEdit1, QStringLiteral("الله"));
        QCOMPARE(form->RichEdit1->textCursor().anchor(), 3);
        QCOMPARE(form->RichEdit1->textCursor().position(), 5);
        QCOMPARE(coloured(form->RichEdit1), range(6, 4) + range(15, 4));
        QCOMPARE(form->Label2->text(), QStringLiteral("marker"));

        // An empty or single-blank selection brings the summary line back.
        Unit1::ze = QStringLiteral("summary");
        // Position 2 is the blank after "قل", so this selection holds a single blank.
        user.setPosition(2);
        user.setPosition(3, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(user);
        QCOMPARE(form->Label2->text(), QStringLiteral("summary"));

        // A mouse press in the box lets its selections be read out until the next display.
        QVERIFY(!form->displayShowsSelection);
        QTest::mousePress(form->RichEdit1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(form->RichEdit1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(form->displayShowsSelection);
        show(text);
        QVERIFY(!form->displayShowsSelection);
    }

    // On a fresh start, with nothing selected, N114 is disabled and N145 is hidden. After N5 and a
    // three-character selection, N114 is enabled and N145..N149 are shown.
    void popupMenuFollowsTheState()
    {
        QVERIFY(form->N4->isChecked());
        form->PopupMenu4Popup();
        QVERIFY(form->N103->isVisible() && form->N172->isVisible());
        QVERIFY(!form->N114->isEnabled());
        QVERIFY(!form->N145->isVisible());
        QVERIFY(form->N100->isEnabled());
        QVERIFY(!form->N160->isEnabled());

        form->N5->trigger();  // Hafs with diacritics
        form->N160->setChecked(true);
        QTextCursor c(form->RichEdit1->document());
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(c);
        form->PopupMenu4Popup();
        QVERIFY(form->N114->isEnabled());
        for (QAction *a : {form->N145, form->N146, form->N147, form->N148, form->N149})
            QVERIFY(a->isVisible());
        QVERIFY(!form->N160->isChecked());  // disabled items are unchecked too

        form->N140->trigger();  // Hafs without diacritics: no weight patterns
        c = QTextCursor(form->RichEdit1->document());
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(c);
        form->PopupMenu4Popup();
        QVERIFY(form->N114->isEnabled());
        QVERIFY(!form->N145->isVisible());

        form->_N4->trigger();   // dotless: the face comes with the orthography
        form->PopupMenu4Popup();
        QVERIFY(!form->N103->isVisible() && !form->N172->isVisible());

        // An empty box disables N100 and N114 whatever the orthography.
        form->RichEdit1->clear();
        form->PopupMenu4Popup();
        QVERIFY(!form->N100->isEnabled());
        QVERIFY(!form->N114->isEnabled());
    }

    // The box shows dotless(verse), yet the coloured positions equal the walk over the dotted
    // verse. That comparison only passes if dotless keeps each character at its index.
    void dotlessDisplayKeepsTheColouredPositions()
    {
        searchFor(QStringLiteral("الله"));
        form->_N4->trigger();
        const QString verse = form->StringGrid1->Cells(4, 1);
        show(verse);
        QCOMPARE(form->RichEdit1->toPlainText(), dotless(verse));
        QVERIFY(!coloured(form->RichEdit1).isEmpty());
        QCOMPARE(coloured(form->RichEdit1), covered(verse, Unit1::s));
        // Leaving the dotless orthography shows the dotted letters again.
        form->N5->trigger();
        // qMax maps grid row 0 to row 1, the row the verse was taken from.
        QCOMPARE(form->RichEdit1->toPlainText(), form->StringGrid1->Cells(4, qMax(1, form->StringGrid1->Row())));
        QCOMPARE(form->RichEdit1->font().family(), QStringLiteral("KFGQPC Uthmanic Script HAFS"));
    }

    // Under the dotless display what leaves a display box is the text itself: a copy (a drag
    // takes the same data), and the selection the search box takes from the main box.
    void dotlessDisplayGivesTheSourceText_data()
    {
        // length -1 makes QString::mid take the rest of the verse.
        QTest::addColumn<bool>("betweenVerses");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");  // -1: to the end
        QTest::newRow("main box, all") << false << 0 << -1;
        QTest::newRow("main box, one word") << false << 9 << 6;
        QTest::newRow("between-verses box, all") << true << 0 << -1;
        QTest::newRow("between-verses box, a part") << true << 4 << 11;
    }

    // For the between-verses box, the verse is put into cell (3,1) of that window's grid and row 1
    // is selected, so its RichEdit1 shows it.
    void dotlessDisplayGivesTheSourceText()
    {
        QFETCH(bool, betweenVerses);
        QFETCH(int, from);
        QFETCH(int, length);
        form->_N4->trigger();
        const QString verse = form->StringGrid1->Cells(4, 1);
        QTextEdit *box = form->RichEdit1;
        if (betweenVerses) {
            Tbayna_alayate *w = form->windows.bayna_alayate;
            w->StringGrid1->setCells(3, 1, verse);
            w->StringGrid1SelectCell(1);
            box = w->RichEdit1;
        }
        QCOMPARE(box->toPlainText(), dotless(verse));
        const QString part = verse.mid(from, length);
        // Without this check, a part whose letters are the same in both forms would let the copy
        // test pass without proving anything.
        QVERIFY2(dotless(part) != part, qPrintable(part));  // the part shows other letters than it holds
        QTextCursor c(box->document());
        c.setPosition(from);
        c.setPosition(from + int(part.size()), QTextCursor::KeepAnchor);
        box->setTextCursor(c);
        QApplication::clipboard()->clear();
        box->copy();
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->text(), part);
        // If HTML is copied at all, it must not carry U+066E.
        QVERIFY(!copied->hasHtml() || !copied->html().contains(QChar(0x066E)));
        if (!betweenVerses) {
            form->Edit1Enter();
            QCOMPARE(form->Edit1->text(), part);
        }
    }

    // N172 switches the face to "Simplified Arabic" and the colours stay in place.
    void fontItemsChangeTheFaceAndKeepTheColours()
    {
        const QString text = QStringLiteral("قل هو الله أحد الله الصمد");
        searchFor(QStringLiteral("الله"));
        show(text);
        const Positions before = coloured(form->RichEdit1);
        QVERIFY(!before.isEmpty());
        form->N172->trigger();
        QCOMPARE(form->RichEdit1->font().family(), QStringLiteral("Simplified Arabic"));
        QCOMPARE(coloured(form->RichEdit1), before);
        // Choosing the checked face changes nothing: the box is not shown again.
        searchFor(QStringLiteral("الصمد"));
        form->N172->trigger();
        QVERIFY(form->N172->isChecked());
        QCOMPARE(coloured(form->RichEdit1), before);
        // The colours still match the old search for "الله", although Unit1::s now names "الصمد".
        // Switching the face back therefore keeps the existing formats rather than showing the
        // text again.
        form->N103->trigger();
        QCOMPARE(form->RichEdit1->font().family(), QStringLiteral("KFGQPC Uthmanic Script HAFS"));
        QCOMPARE(coloured(form->RichEdit1), before);
    }

    // RichEdit1's tooltip is empty while a key is held down and returns on release. N100 selects
    // the whole text and lets the selection be read out.
    void selectAllHintsAndLettersBox()
    {
        const QString text = QStringLiteral("قل هو الله أحد");
        show(text);
        QVERIFY(form->RichEdit1->toolTip().startsWith(QStringLiteral("هذا مربع العرض")));
        QVERIFY(!form->ListBox1->toolTip().isEmpty());
        QTest::keyPress(form->RichEdit1, Qt::Key_Left);
        QVERIFY(form->RichEdit1->toolTip().isEmpty());
        QTest::keyRelease(form->RichEdit1, Qt::Key_Left);
        QVERIFY(!form->RichEdit1->toolTip().isEmpty());

        form->N100->trigger();
        QCOMPARE(form->RichEdit1->textCursor().selectedText(), text);
        QVERIFY(form->displayShowsSelection);

        // Clearing the box empties both tooltips.
        form->RichEdit1->clear();
        QVERIFY(form->RichEdit1->toolTip().isEmpty());
        QVERIFY(form->ListBox1->toolTip().isEmpty());

        // Hiding the letters box hides the table's letters item with it.
        QVERIFY(form->N171->isChecked());
        // N171 toggles ListBox1 and N6 together. Triggering it twice restores both.
        form->N171->trigger();
        QVERIFY(!form->ListBox1->isVisible());
        QVERIFY(!form->N6->isVisible());
        form->N171->trigger();
        QVERIFY(form->ListBox1->isVisible());
        QVERIFY(form->N6->isVisible());
    }
};

// QTEST_MAIN supplies main, which creates the application and runs TestDisplay. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
