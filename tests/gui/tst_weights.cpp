// Weight statistics from the weight pattern window and the display box, and the single-surah
// chooser, driven as a user would. Expected figures are counted here from the words of the
// text, found by a regular expression.
#include "Corpus.h"
#include "PhraseSortWindow.h"
#include "ResultWindow.h"
#include "SingleSurahChooser.h"
#include "TRadioGroup.h"
#include "TriTables.h"
#include "WeightPatternWindow.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include "Colouring.h"
#include "Desktop.h"
#include "MainWindowTest.h"
#include "Modal.h"
#include "ResultWindows.h"

#include <map>

namespace {

const QChar kAny(0x061F);
const QChar kFatha(0x064E);

struct Seen {
    QString title, status;
    std::map<QString, qint64> rows;
    bool wordSort = false, phraseSort = false;
};

Seen look(ResultWindow *w)
{
    Seen s;
    s.title = w->windowTitle();
    s.status = w->Label2->text();
    for (const Results::Row &r : w->rows())
        s.rows[r.item] = r.repetition;
    s.wordSort = qobject_cast<TForm3 *>(w) != nullptr;
    s.phraseSort = qobject_cast<TForm31 *>(w) != nullptr;
    return s;
}

std::map<QString, qint64> wordsWhere(const QString &text, const std::function<bool(const QString &)> &keep)
{
    std::map<QString, qint64> out;
    for (const QString &w : wordsOf(text))
        if (keep(w))
            ++out[w];
    return out;
}

QString status(const QString &spacing, const std::map<QString, qint64> &rows)
{
    qint64 hits = 0, letters = 0;
    for (const auto &[item, n] : rows) {
        hits += n;
        letters += lettersOf(item) * n;
    }
    return QStringLiteral("الكلمات ") + QString::number(hits) + spacing + QStringLiteral("النوع ")
        + QString::number(rows.size()) + QStringLiteral("    الحروف ") + QString::number(letters);
}

bool plainLetter(QChar c)
{
    return c.isLetter() && c.unicode() != 0x06E6;
}

// A three-letter word whose every letter carries a fatha and nothing else: what ؟َ؟َ؟َ finds.
bool threeFathas(const QString &word)
{
    bool fits = word.size() == 6;
    for (int k = 0; fits && k < 6; k += 2)
        fits = plainLetter(word.at(k)) && word.at(k + 1) == kFatha;
    return fits;
}

} // namespace

class TestWeights : public MainWindowTest
{
    Q_OBJECT

    Seen run(const std::function<void()> &command, bool *opened = nullptr)
    {
        Seen s;
        const bool o = withResultWindow([&](ResultWindow *rw) { s = look(rw); }, command);
        if (opened)
            *opened = o;
        return s;
    }

    QString wholeText() const { return form->corpusRef().working().join(QLatin1Char('\n')); }

private slots:
    void init()
    {
        QueuedAnswers::clear();
        QueuedAnswers::setCancelUnqueued(true);
    }
    void cleanup() { QueuedAnswers::setCancelUnqueued(false); }

    void theWeightItemsAreOnTheMenusOnce()
    {
        // One item each: a second item would make its shortcut ambiguous.
        start();
        for (const char *name : {"N142", "N164", "N145", "N146", "N147", "N148", "N149"})
            QVERIFY2(form->findChildren<QAction *>(QLatin1String(name)).size() == 1, name);
        for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
            int bound = 0;
            for (QAction *a : form->findChildren<QAction *>())
                bound += a->shortcut() == key;
            QVERIFY2(bound == 1, qPrintable(key.toString()));
        }
    }

    void patternWindowEditing()
    {
        start();
        TForm20 *w = form->windows.form20;
        // The weight search needs the texts with diacritics: the shortcut does nothing here.
        form->N142->trigger();
        QVERIFY(!w->isVisible());
        form->N5->trigger();  // Hafs with diacritics
        // Each opener is on the menu once, so its shortcut is not ambiguous and opens the window.
        for (const char *name : {"N142", "N164"})
            QCOMPARE(form->findChildren<QAction *>(QLatin1String(name)).size(), 1);
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10));
        QVERIFY(w->isVisible());
        w->close();
        form->N142->trigger();
        QVERIFY(w->isVisible());
        QVERIFY(!w->BitBtn10->isEnabled());

        w->BitBtn9->click();
        w->BitBtn1->click();
        w->BitBtn14->click();
        w->BitBtn13->click();
        QCOMPARE(w->Edit1->text(), QString(kAny) + kFatha + QStringLiteral(" \u0670"));
        for (QPushButton *b : {w->BitBtn10, w->BitBtn11, w->BitBtn12, w->BitBtn15, w->BitBtn17})
            QVERIFY(b->isEnabled());
        w->BitBtn11->click();
        QCOMPARE(w->Edit1->text(), QString(kAny) + kFatha + QLatin1Char(' '));
        // Vowels mandatory is offered only for a pattern with a letter.
        w->PopupMenu1Popup();
        QVERIFY(!w->N1->isEnabled());
        w->Edit1->setText(QStringLiteral("كتب"));
        w->PopupMenu1Popup();
        QVERIFY(w->N1->isEnabled());
        // Delete anywhere in the window empties the pattern.
        QTest::keyClick(w->BitBtn10, Qt::Key_Delete);
        QVERIFY(w->Edit1->text().isEmpty());
        QVERIFY(!w->BitBtn10->isEnabled());
        w->close();
    }

    void statisticsFromTheWindow()
    {
        start();
        form->N5->trigger();
        TForm20 *w = form->windows.form20;
        form->N142->trigger();
        const QString p = QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha;
        const std::map<QString, qint64> expected = wordsWhere(wholeText(), threeFathas);
        QVERIFY(expected.size() > 10);

        // Exact, border mode 0, the pattern typed with blanks around it.
        w->Edit1->setText(QStringLiteral("  ") + p + QLatin1Char(' '));
        Seen s = run([w] { w->BitBtn10->click(); });
        QVERIFY(s.wordSort);
        QCOMPARE(s.title, QStringLiteral("إحصاء الوزن *") + p + QStringLiteral("*  في القرآن الكريم كله"));
        QCOMPARE(s.rows, expected);
        QCOMPARE(s.status, status(QStringLiteral("      "), expected));

        // Triple flexible: the vowel slots show in the title; a lone wildcard with a damma keeps it.
        const QString dammaThenAny = QString(kAny) + QChar(0x064F) + kAny;
        w->Edit1->setText(dammaThenAny);
        s = run([w] { w->BitBtn12->click(); });
        QCOMPARE(s.title, QStringLiteral("إحصاء الوزن *") + dammaThenAny + QStringLiteral("&*  في القرآن الكريم كله"));
        const auto dammaVowel = [](const QString &word) {
            return word.size() == 4 && plainLetter(word.at(0)) && word.at(1) == QChar(0x064F) && plainLetter(word.at(2))
                && QStringLiteral("\u064E\u064F\u0650").contains(word.at(3));
        };
        QCOMPARE(s.rows, wordsWhere(wholeText(), dammaVowel));

        // A pattern with a blank goes to the phrase-sort window.
        w->Edit1->setText(p + QLatin1Char(' ') + p);
        s = run([w] { w->BitBtn10->click(); });
        QVERIFY(s.phraseSort);

        // A pattern of blanks only runs nothing.
        w->Edit1->setText(QStringLiteral("   "));
        bool opened = true;
        run([w] { w->BitBtn10->click(); }, &opened);
        QVERIFY(!opened);
        w->close();
    }

    // A keyboard user opens the window, builds the pattern from the keypad and runs every
    // command: Tab and Shift+Tab reach each button, Space or Enter presses it, Enter in the
    // pattern box runs the exact count.
    void theWindowIsWorkedByKeysAlone()
    {
        start();
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F2));   // Hafs with diacritics
        QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10));
        TForm20 *w = form->windows.form20;
        QVERIFY(w->isVisible());
        QApplication::setActiveWindow(w);
        QCOMPARE(QApplication::focusWidget(), w->Edit1);
        w->setAttribute(Qt::WA_KeyboardFocusChange);
        // Moves the focus by Tab or Shift+Tab until it reaches the target.
        const auto tabTo = [w](QWidget *target, bool forward) {
            for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
                QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
            return QApplication::focusWidget() == target && w->isActiveWindow();
        };
        // The keypad is reached going back from the pattern box; each mark goes in at the caret
        // and the focus returns to the box.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(tabTo(w->BitBtn9, false));
            QTest::keyClick(w->BitBtn9, Qt::Key_Space);
            QCOMPARE(QApplication::focusWidget(), w->Edit1);
            QVERIFY(tabTo(w->BitBtn1, false));
            QTest::keyClick(w->BitBtn1, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->Edit1);
        }
        const QString p = QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha;
        QCOMPARE(w->Edit1->text(), p);
        const std::map<QString, qint64> exact = wordsWhere(wholeText(), threeFathas);
        QVERIFY(exact.size() > 10);
        Seen s = run([w] { QTest::keyClick(w->Edit1, Qt::Key_Return); });
        QCOMPARE(s.rows, exact);
        QCOMPARE(s.title, QStringLiteral("إحصاء الوزن *") + p + QStringLiteral("*  في القرآن الكريم كله"));
        // Back from the result window, the keyboard is in this window again, in the box.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
        QCOMPARE(QApplication::focusWidget(), w->Edit1);
        QApplication::setActiveWindow(w);
        w->Edit1->setFocus();
        // The buttons below the box, forward from it: the exact count by Space; the last mark
        // taken back; the two flexible counts by Space and by Enter; all cleared.
        QVERIFY(tabTo(w->BitBtn10, true));
        QCOMPARE(run([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }).rows, exact);
        QApplication::setActiveWindow(w);
        QVERIFY(tabTo(w->BitBtn11, false));
        QTest::keyClick(w->BitBtn11, Qt::Key_Space);
        QCOMPARE(w->Edit1->text(), p.chopped(1));
        const QString flexibleTitle =
            QStringLiteral("إحصاء الوزن *") + p.chopped(1) + QStringLiteral("&*  في القرآن الكريم كله");
        QVERIFY(tabTo(w->BitBtn12, true));
        const Seen triple = run([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
        QCOMPARE(triple.title, flexibleTitle);
        const auto endsInAVowel = [](const QString &word) {
            return word.size() == 6 && plainLetter(word.at(0)) && word.at(1) == kFatha && plainLetter(word.at(2))
                && word.at(3) == kFatha && plainLetter(word.at(4))
                && QStringLiteral("\u064E\u064F\u0650").contains(word.at(5));
        };
        QCOMPARE(triple.rows, wordsWhere(wholeText(), endsInAVowel));
        QApplication::setActiveWindow(w);
        QVERIFY(tabTo(w->BitBtn15, true));
        const Seen sevenfold = run([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier); });
        QCOMPARE(sevenfold.title, flexibleTitle);
        // Every word of the triple count is found by the sevenfold one, and some more.
        for (const auto &[word, n] : triple.rows)
            QVERIFY(sevenfold.rows.count(word) && sevenfold.rows.at(word) == n);
        QVERIFY(sevenfold.rows.size() > triple.rows.size());
        QApplication::setActiveWindow(w);
        QVERIFY(tabTo(w->BitBtn17, true));
        QTest::keyClick(w->BitBtn17, Qt::Key_Space);
        QVERIFY(w->Edit1->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->Edit1);
        // Enter in an empty box runs nothing; Ctrl+Delete is the box's own key, Delete clears.
        bool opened = true;
        run([w] { QTest::keyClick(w->Edit1, Qt::Key_Return); }, &opened);
        QVERIFY(!opened);
        w->Edit1->setText(QStringLiteral("فعل فاعل"));
        w->Edit1->setCursorPosition(4);
        QTest::keyClick(w->Edit1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w->Edit1->text(), QStringLiteral("فعل "));
        QTest::keyClick(w->Edit1, Qt::Key_Delete);
        QVERIFY(w->Edit1->text().isEmpty());
        w->close();
    }

    // The desktop may hand the keyboard to the main window as the result window closes (xfwm4
    // does: the result window belongs to the main window): the keyboard comes back to the
    // pattern window all the same, where Escape closes it, and Shift+F10 on the main window
    // opens it again, round after round; minimised by the desktop, it is shown again too.
    void theKeyboardComesBackToThePatternWindow()
    {
        start();
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F2));   // Hafs with diacritics
        TForm20 *w = form->windows.form20;
        const QString p = QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha;
        const QString counted = status(QStringLiteral("      "), wordsWhere(wholeText(), threeFathas));
        Desktop desktop(form.get());
        // The desktop gives the keyboard to the main window as the pattern window closes.
        const auto openByKey = [&] {
            QApplication::setActiveWindow(form.get());
            QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10));
            QVERIFY(w->isVisible());
            QVERIFY(!w->isMinimized());
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
        };
        for (int round = 0; round < 3; ++round) {
            openByKey();
            if (QTest::currentTestFailed())
                return;
            w->Edit1->setText(p);
            w->Edit1->setFocus();
            const Seen s = run([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
            QCOMPARE(s.status, counted);
            QTRY_VERIFY(desktop.handedOver());
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w));
            QCOMPARE(QApplication::focusWidget(), w->Edit1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        }
        openByKey();
        w->showMinimized();
        openByKey();
        w->close();
    }

    void flexibleHitsAreColouredWhereThePatternMatched()
    {
        start();
        form->N5->trigger();
        TForm20 *w = form->windows.form20;
        form->N142->trigger();
        // Triple flexible ؟ُ؟ (a vowel slot after the second wildcard), grown backwards: the hits
        // are words ending in a letter with damma, a letter and one of the three vowels.
        w->Edit1->setText(QString(kAny) + QChar(0x064F) + kAny);
        w->RadioGroup1->setItemIndex(1);
        const QString vowels = QStringLiteral("\u064E\u064F\u0650");
        const auto window = [&vowels](const QString &t, int i) {
            return i + 4 <= t.size() && plainLetter(t.at(i)) && t.at(i + 1) == QChar(0x064F) && plainLetter(t.at(i + 2))
                && vowels.contains(t.at(i + 3));
        };
        QString item;
        Positions coloured;
        const QColor match = form->displayStyle().match;
        QVERIFY(withResultWindow(
            [&](ResultWindow *rw) {
                item = rw->RichEdit1->toPlainText();
                coloured = inColour(rw->RichEdit1, match);
            },
            [w] { w->BitBtn12->click(); }));
        QVERIFY(item.size() >= 4);
        QVERIFY(window(item, int(item.size()) - 4));  // the hit ends with its window
        QSet<int> expected;
        for (int i = 0; i < item.size(); ++i)
            if (window(item, i))
                for (int k = i; k < i + 4; ++k)
                    expected.insert(k);
        QList<int> sorted = expected.values();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(coloured, Positions(sorted.begin(), sorted.end()));
        w->RadioGroup1->setItemIndex(0);
        w->close();
    }

    void resultWindowsLeaveTheMainColouringAlone()
    {
        // The weight statistics colour their hits in the result window only: the main display
        // box goes on colouring the beginning and the ending of the last begin-and-end search.
        startQueued();
        form->N5->trigger();
        const QString verse = grid()->Cells(4, 1);
        QueuedAnswers::text(verse.left(3));
        QueuedAnswers::text(verse.right(3));
        QAction *both = form->verseStatistics->findChild<QAction *>(QStringLiteral("N3"));
        QVERIFY(both);
        emit form->verseStatistics->aboutToShow();
        both->trigger();
        grid()->setRow(1);
        const QColor match = form->displayStyle().match;
        const Positions before = inColour(form->RichEdit1, match);
        QVERIFY(before.contains(0) && before.contains(int(verse.size()) - 1));

        TForm20 *w = form->windows.form20;
        form->N142->trigger();
        w->Edit1->setText(QString(kAny) + kFatha + kAny + kFatha + kAny + kFatha);
        QVERIFY(withResultWindow([](ResultWindow *) {}, [w] { w->BitBtn10->click(); }));
        w->close();
        grid()->setRow(2);
        grid()->setRow(1);
        QCOMPARE(inColour(form->RichEdit1, match), before);
    }

    void weightOfTheSelection()
    {
        start();
        form->N5->trigger();
        grid()->setRow(1);
        const QString shown = form->RichEdit1->toPlainText();
        const qsizetype blank = shown.indexOf(QLatin1Char(' '));
        QVERIFY(blank > 0);
        QTextCursor cur(form->RichEdit1->document());
        cur.setPosition(0);
        cur.setPosition(int(blank) + 1, QTextCursor::KeepAnchor);  // the first word and a blank
        form->RichEdit1->setTextCursor(cur);
        QString p;
        for (const QChar c : shown.left(blank))
            p += plainLetter(c) ? kAny : c;

        const auto sameWeight = [&p](const QString &word) {
            if (word.size() != p.size())
                return false;
            for (qsizetype k = 0; k < p.size(); ++k)
                if (p.at(k) == kAny ? !plainLetter(word.at(k)) : p.at(k) != word.at(k))
                    return false;
            return true;
        };
        const Seen s = run([this] { form->N146->trigger(); });
        QCOMPARE(s.title, QStringLiteral("إحصاء الوزن *") + p + QStringLiteral("*  في القرآن الكريم كله"));
        QCOMPARE(s.rows, wordsWhere(wholeText(), sameWeight));

        // The pattern into the window.
        form->N145->trigger();
        QCOMPARE(form->windows.form20->Edit1->text(), p);
        QVERIFY(form->windows.form20->isVisible());
        form->windows.form20->close();

        // Without diacritics the selection's weight is not looked for.
        form->N140->trigger();
        form->RichEdit1->selectAll();
        bool opened = true;
        run([this] { form->N147->trigger(); }, &opened);
        QVERIFY(!opened);
    }

    void surahChooserSelection()
    {
        startQueued();
        TIkhtiayr_soar_2 *ch = form->windows.ikhtiayr_soar_2;
        QCOMPARE(ch->ListBox1->count(), 114);
        using Q = QueuedAnswers::Shown;
        using B = QueuedAnswers::Box;
        const QString badNumber = QStringLiteral("العدد الذي أدخلته غير صحيح");
        const QString noName = QStringLiteral("لا يوجد سُورة بهذا الإسم");
        struct Case {
            QString typed;
            int row;          // row selected afterwards
            QString message;  // shown, the typed text then selected
        };
        const Case cases[] = {
            {QStringLiteral("114"), 113, {}},
            {QStringLiteral("115"), 113, badNumber},
            {QStringLiteral("99999999999999999999999999"), 113, badNumber},
            {QStringLiteral("0"), 0, {}},
            {QStringLiteral("002"), 1, {}},
            {QStringLiteral("الن"), 3, {}},  // النساء comes before النحل
            {QStringLiteral("زز"), 3, noName},
        };
        for (const Case &c : cases) {
            if (!c.message.isEmpty())
                QueuedAnswers::message();
            ch->Edit1->setText(c.typed);
            QCOMPARE(ch->ListBox1->currentRow(), c.row);
            if (c.message.isEmpty()) {
                QVERIFY(QueuedAnswers::takeShown().isEmpty());
            } else {
                QCOMPARE(QueuedAnswers::takeShown(), (QList<Q>{{B::Message, c.message}}));
                QCOMPARE(ch->Edit1->selectedText(), c.typed);
            }
        }
        // The menu item shows the chooser modally.
        bool shown = false;
        onModal([&](QWidget *m) {
            shown = m == ch;
            m->close();
        });
        form->N164->trigger();
        QVERIFY(shown);
    }

    void wordsOfOneSurah()
    {
        start();
        TIkhtiayr_soar_2 *ch = form->windows.ikhtiayr_soar_2;
        const Corpus &c = form->corpusRef();
        std::vector<QSet<QString>> sets(115);
        for (int s = 1; s <= 114; ++s)
            for (const QString &w : wordsOf(c.souar.at(s)))
                sets[s].insert(w);
        const auto onlyIn = [&](int k) {
            return wordsWhere(c.souar.at(k), [&](const QString &w) {
                for (int s = 1; s <= 114; ++s)
                    if (s != k && sets[s].contains(w))
                        return false;
                return true;
            });
        };
        for (int k : {1, 112, 114}) {
            const std::map<QString, qint64> expected = onlyIn(k);
            QVERIFY(!expected.empty());
            ch->ListBox1->setCurrentRow(k - 1);
            const Seen s = run([ch] { ch->BitBtn1Click(); });
            QVERIFY(s.wordSort);
            QCOMPARE(s.title, QStringLiteral("فرز الكلمات التي تتميز بها سورة ( ") + QString::number(k) + QLatin1Char('-')
                                  + Tri::surahName(k) + QStringLiteral(" ) عن باقي سُور القرآن الكريم"));
            QCOMPARE(s.rows, expected);
            QCOMPARE(s.status, status(QStringLiteral("    "), expected));
        }
        // A surah without a word of its own (surah 1 made a copy of surah 2) opens the window empty.
        corpus().souar[1] = c.souar.at(2);
        ch->ListBox1->setCurrentRow(0);
        bool opened = false;
        const Seen s = run([ch] { ch->BitBtn1Click(); }, &opened);
        QVERIFY(opened);
        QVERIFY(s.rows.empty());
        QCOMPARE(s.status, QStringLiteral("لا يوجد نتائج"));
    }
};

QTEST_MAIN(TestWeights)
#include "tst_weights.moc"
