// An edit box that has the focus when its window opens holds its text selected, so that what
// the user types replaces it: each window is opened as a user does and typed into.
#include "GoToVerseDialog.h"
#include "SingleSurahChooser.h"
#include "StartSettingsDialog.h"
#include "Tri.h"
#include "WeightPatternWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

#include "Keys.h"
#include "MainWindowTest.h"
#include "Modal.h"

#include <functional>

class TestEditFocus : public MainWindowTest
{
    Q_OBJECT

    // The text of the edit box or spin box that has the focus.
    static QString focusedText()
    {
        QWidget *w = QApplication::focusWidget();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            return spin->text();
        return QStringLiteral("(no edit has the focus)");
    }

private slots:
    void init()
    {
        startQueued();
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
    }
    void cleanup() { QueuedAnswers::setCancelUnqueued(false); }

    // The surah choosers open on their surah box holding "1": typing a surah number replaces it.
    void surahNumberTypedIntoAChooser()
    {
        struct Case {
            const char *what;
            QDialog *window;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            std::function<int()> chosenRow;
        };
        TIkhtiayr_soar_2 *single = form->windows.ikhtiayr_soar_2;
        TForm2 *goTo = form->windows.Form2;
        const Case cases[] = {
            {"single-surah chooser (Ctrl+Y)", single, Qt::Key_Y, Qt::ControlModifier,
             [single] { return single->ListBox1->currentRow(); }},
            {"go-to-verse dialog (F5)", goTo, Qt::Key_F5, Qt::NoModifier, [goTo] { return goTo->a; }},
        };
        for (const Case &c : cases) {
            QString typed;
            int row = -1;
            bool shown = false;
            onModal([&](QWidget *w) {
                shown = w == c.window;
                QApplication::setActiveWindow(w);
                QApplication::processEvents();
                typeText(QApplication::focusWidget(), QStringLiteral("112"));
                typed = focusedText();
                row = c.chosenRow();
                w->close();
            });
            QTest::keyClick(grid(), c.key, c.mods);
            QVERIFY2(shown, c.what);
            QCOMPARE(typed, QStringLiteral("112"));
            QCOMPARE(row, 111);
            QCOMPARE(QueuedAnswers::takeShownTexts(), QStringList());
        }
    }

    // Windows shown again with the focus where the user left it, in an edit holding text.
    void editsOfWindowsShownAgain()
    {
        form->orthographyClick(Orthography::Hafs);   // the weight patterns need diacritics
        TForm20 *weights = form->windows.form20;
        TForm11 *settings = form->windows.form11;
        struct Case {
            const char *what;
            QWidget *window;
            QWidget *edit;
            QKeySequence opener;
            QString typedFirst;
            QString typedAgain;
            QString expected;
        };
        const Case cases[] = {
            {"weight pattern box (Shift+F10)", weights, weights->Edit1, QKeySequence(Qt::SHIFT | Qt::Key_F10),
             QStringLiteral("فعل"), QStringLiteral("فاعل"), QStringLiteral("فاعل")},
            {"display box size of the start-up settings (Ctrl+E)", settings, settings->SpinEdit1,
             QKeySequence(Qt::CTRL | Qt::Key_E), QString(), QStringLiteral("45"), QStringLiteral("45")},
        };
        for (const Case &c : cases) {
            for (const QString &typed : {c.typedFirst, c.typedAgain}) {
                QApplication::setActiveWindow(form.get());
                grid()->setFocus();
                QTest::keySequence(form.get(), c.opener);
                QVERIFY2(c.window->isVisible(), c.what);
                QApplication::setActiveWindow(c.window);
                if (typed == c.typedFirst) {
                    c.edit->setFocus();   // the user clicks into the box
                    if (auto *edit = qobject_cast<QLineEdit *>(c.edit))
                        edit->deselect();
                }
                QCOMPARE(QApplication::focusWidget(), c.edit);
                typeText(c.edit, typed);
                c.window->close();
            }
            QVERIFY2(!c.window->isVisible(), c.what);
            if (auto *edit = qobject_cast<QLineEdit *>(c.edit))
                QCOMPARE(edit->text(), c.expected);
            else
                QCOMPARE(qobject_cast<QSpinBox *>(c.edit)->value(), c.expected.toInt());
        }
    }
};

QTEST_MAIN(TestEditFocus)
#include "tst_editfocus.moc"
