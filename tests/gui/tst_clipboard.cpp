// Pasting into the text boxes the user types into. Clipboard content that holds no format at
// all, as after a login or once the program that copied has quit, is nothing to paste: each
// box keeps its text and the program goes on. A text on the clipboard still pastes.
#include "NotebookWindow.h"
#include "TypedTextWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "MainWindowTest.h"

namespace {

void emptyTheClipboard() { QGuiApplication::clipboard()->setMimeData(new QMimeData); }

QString textOf(const QWidget *box)
{
    if (auto *e = qobject_cast<const QPlainTextEdit *>(box))
        return e->toPlainText();
    if (auto *e = qobject_cast<const QTextEdit *>(box))
        return e->toPlainText();
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    return {};
}

bool typedInto(const QWidget *w)
{
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    return false;
}

} // namespace

class TestClipboard : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init() { startQueued(); }
    void cleanup() { QueuedAnswers::setCancelUnqueued(false); }

    // Every text box of every window, multi-line or one line, by Ctrl+V and by its own paste.
    void anEmptyClipboardPastesNothingInAnyTextBox()
    {
        QList<QWidget *> boxes;
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QWidget *w : top->findChildren<QWidget *>())
                if (typedInto(w))
                    boxes << w;
        // The walk finds the multi-line boxes the user types into.
        QVERIFY(boxes.contains(form->windows.form5->RichEdit1));
        QVERIFY(boxes.contains(form->windows.form15->RichEdit1));
        QVERIFY(boxes.contains(form->Edit1));

        for (QWidget *box : boxes) {
            const QString name = box->window()->objectName() + QLatin1Char('.') + box->objectName();
            const QString before = textOf(box);
            emptyTheClipboard();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(textOf(box) == before, qPrintable(name));
            QVERIFY(QMetaObject::invokeMethod(box, "paste"));
            QVERIFY2(textOf(box) == before, qPrintable(name));
            if (auto *e = qobject_cast<QPlainTextEdit *>(box))
                QVERIFY2(!e->canPaste(), qPrintable(name));
        }
    }

    // The notebook's page and the typed text, by every way of pasting they offer: Ctrl+V, the
    // notebook's «لصق» item, the typed-text window's «لصق» button. Empty, then a text.
    void theMultiLineBoxesPasteNothingThenAText()
    {
        TForm5 *notebook = form->windows.form5;
        TForm15 *typed = form->windows.form15;
        QAction *notebookPaste = notebook->PopupMenu1->findChild<QAction *>(QStringLiteral("EditPaste1"));
        QVERIFY(notebookPaste);
        struct Case {
            const char *what;
            QPlainTextEdit *box;
            std::function<void()> paste;
        };
        const Case cases[] = {
            {"notebook, Ctrl+V", notebook->RichEdit1,
             [notebook] { QTest::keyClick(notebook->RichEdit1, Qt::Key_V, Qt::ControlModifier); }},
            {"notebook, its menu's paste", notebook->RichEdit1, [notebookPaste] { notebookPaste->trigger(); }},
            {"typed text, Ctrl+V", typed->RichEdit1,
             [typed] { QTest::keyClick(typed->RichEdit1, Qt::Key_V, Qt::ControlModifier); }},
            {"typed text, its paste button", typed->RichEdit1, [typed] { typed->BitBtn5->click(); }},
        };
        for (const Case &c : cases) {
            c.box->window()->show();
            QApplication::setActiveWindow(c.box->window());
            QVERIFY(QTest::qWaitForWindowExposed(c.box->window()));
            c.box->setFocus();
            c.box->setPlainText(QStringLiteral("قل هو"));
            c.box->moveCursor(QTextCursor::End);
            emptyTheClipboard();
            c.paste();
            QVERIFY2(c.box->toPlainText() == QStringLiteral("قل هو"), c.what);
            QGuiApplication::clipboard()->setText(QStringLiteral(" الله أحد"));
            c.paste();
            QVERIFY2(c.box->toPlainText() == QStringLiteral("قل هو الله أحد"), c.what);
            c.box->window()->hide();
        }
    }

    void cleanupTestCase() { form.reset(); }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
