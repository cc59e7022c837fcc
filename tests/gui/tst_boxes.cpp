/*
 * Drives the program's own boxes (message box, numeric and text input boxes, question box) through
 * real modal runs: each test schedules its action with onModal, then makes the blocking call and
 * checks the return value, the global Unit1::idkh and that the box is hidden again. Other tests
 * cover the QueuedAnswers seam answering the boxes without showing them, the opening of a
 * spreadsheet through ExcelOpen with a recording URL opener, Unit10::execBox while another box is
 * active, and the input boxes' window flags and text alignment. No main window is made. The
 * data-driven tests share a kind column: 0 picks the numeric box, 1 the text box.
 */
#include "Boxes.h"
#include "ExcelOpen.h"
#include "Globals.h"
#include "MessageBox.h"
#include "NumberInputBox.h"
#include "QuestionBox.h"
#include "TextInputBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include "Keys.h"
#include "Modal.h"

#include <functional>

namespace {

// Maps the kind column to the box object: 0 gives idkhal(), any other value gives idkhal2().
Tidkhal *boxOf(int kind)
{
    return kind == 0 ? idkhal() : idkhal2();
}

// Opens the box of the same kind with the prompt and returns its answer; the call runs the box
// modally, so any onModal action must be scheduled before it.
QString ask(int kind, const QString &prompt)
{
    return kind == 0 ? Unit1::idkhale(prompt) : Unit1::idkhale2(prompt);
}

// Removes the whole folder that holds the file, not just the file; an empty name does nothing.
void removeFolderOf(const QString &file)
{
    if (!file.isEmpty())
        QDir(QFileInfo(file).absolutePath()).removeRecursively();
}

} // namespace

class TestBoxes : public QObject {
    Q_OBJECT
private slots:
    // Empties the answer queue and puts the globals back at their start values, so answers or an
    // idkh left by an earlier test cannot reach this one.
    void init() { QueuedAnswers::clear(); resetState(); }
    void messageBoxShowsTheMessageAndCloses_data();
    void messageBoxShowsTheMessageAndCloses();
    void answerDependsOnHowTheBoxCloses_data();
    void answerDependsOnHowTheBoxCloses();
    void reopenedBoxShowsThePreviousAnswerSelected_data();
    void reopenedBoxShowsThePreviousAnswerSelected();
    void numericBoxKeepsOnlyDigitsCommaAndPoint();
    void plusSelectsAllInBothBoxes_data();
    void plusSelectsAllInBothBoxes();
    void questionBoxSaysYesOnlyOnPurpose_data();
    void questionBoxSaysYesOnlyOnPurpose();
    void queuedAnswersAnswerTheBoxesInOrder();
    void spreadsheetIsOpenedOrTheFailureShown();
    void boxReopenedWhileTheBoxOverItIsActiveOpens();
    void inputBoxesAreToolWindowsWithTheAnswerOnTheRight_data();
    void inputBoxesAreToolWindowsWithTheAnswerOnTheRight();
};

void TestBoxes::messageBoxShowsTheMessageAndCloses_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("ok") << false;
    QTest::newRow("escape") << true;
}

// Each row closes the box one way, by its button or by Escape; either way the call must return and
// the box must end up hidden.
void TestBoxes::messageBoxShowsTheMessageAndCloses()
{
    QFETCH(bool, byEscape);
    // Two lines, so the check also shows that the label keeps the line break.
    const QString message = QStringLiteral("لا يوجد هذا السطر في الجدول\nسطر ثان");
    QString shown, title;
    bool rightToLeft = false;
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<TForm10 *>(w);
        QVERIFY(box);
        shown = box->Label1->text();
        title = box->windowTitle();
        rightToLeft = box->layoutDirection() == Qt::RightToLeft;
        QCOMPARE(box->BitBtn1->text(), QStringLiteral("موافق"));
        if (byEscape)
            QTest::keyClick(box->BitBtn1, Qt::Key_Escape);
        else
            box->BitBtn1->click();
    });
    // Blocks until the scheduled action closes the box; shown, title and rightToLeft are filled by
    // then.
    Unit1::ShowMessa(message);
    QCOMPARE(shown, message);
    QCOMPARE(title, QStringLiteral("Zilmora"));
    QVERIFY(rightToLeft);
    // Form10() is the same box the action saw, so it must be hidden after the call.
    QVERIFY(!Form10()->isVisible());
}

void TestBoxes::answerDependsOnHowTheBoxCloses_data()
{
    QTest::addColumn<int>("kind");       // 0 numeric box, 1 text box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("numeric ok") << 0 << "12,5" << "ok" << "12,5";
    QTest::newRow("numeric enter") << 0 << "3.75" << "enter" << "3.75";
    QTest::newRow("numeric cancel") << 0 << "77" << "cancel" << "";
    QTest::newRow("numeric escape") << 0 << "77" << "escape" << "";
    QTest::newRow("numeric close") << 0 << "77" << "close" << "";
    QTest::newRow("text ok") << 1 << "سورة البقرة" << "ok" << "سورة البقرة";
    QTest::newRow("text enter") << 1 << "ab, 12" << "enter" << "ab, 12";
    QTest::newRow("text cancel") << 1 << "كلمة" << "cancel" << "";
    QTest::newRow("text escape") << 1 << "كلمة" << "escape" << "";
    QTest::newRow("text close") << 1 << "كلمة" << "close" << "";
}

void TestBoxes::answerDependsOnHowTheBoxCloses()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    // Set to a value no row expects, so the cancel rows show that idkh is overwritten with the
    // empty answer rather than left as it was.
    Unit1::idkh = QStringLiteral("earlier answer");
    QString prompt;
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<Tidkhal *>(w);
        QVERIFY(box);
        QCOMPARE(box, boxOf(kind));
        QCOMPARE(box->windowTitle(), QStringLiteral("  مربع الإدخال"));
        QCOMPARE(box->BitBtn1->text(), QStringLiteral("موافق"));
        QCOMPARE(box->BitBtn2->text(), QStringLiteral("إلغاء"));
        prompt = box->Label1->text();
        // Cleared first because a reopened box shows its previous answer (see the next test).
        box->Edit1->clear();
        typeText(box->Edit1, typed);
        // The typed text must arrive whole; every row uses only characters its box accepts, such
        // as "12,5" or "3.75" for the numeric box.
        QCOMPARE(box->Edit1->text(), typed);
        // OK and Enter accept what was typed; Cancel, Escape and closing the window all give the
        // empty answer.
        if (how == QLatin1String("ok"))
            box->BitBtn1->click();
        else if (how == QLatin1String("enter"))
            QTest::keyClick(box->Edit1, Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            box->BitBtn2->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(box->Edit1, Qt::Key_Escape);
        else
            box->close();
    });
    const QString answer = ask(kind, QStringLiteral("أدخل رقم العمود"));
    QCOMPARE(prompt, QStringLiteral("أدخل رقم العمود"));
    QCOMPARE(answer, expected);
    QCOMPARE(Unit1::idkh, expected);
    QVERIFY(!boxOf(kind)->isVisible());
}

void TestBoxes::reopenedBoxShowsThePreviousAnswerSelected_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer");
    QTest::newRow("numeric") << 0 << "7";
    QTest::newRow("text") << 1 << "الحمد لله";
}

// A first run leaves an answer; the second opening must show it already selected, so that typing
// replaces it and Enter gives it back unchanged.
void TestBoxes::reopenedBoxShowsThePreviousAnswerSelected()
{
    QFETCH(int, kind);
    QFETCH(QString, answer);
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<Tidkhal *>(w);
        QVERIFY(box);
        box->Edit1->clear();
        typeText(box->Edit1, answer);
        box->BitBtn1->click();
    });
    QCOMPARE(ask(kind, QStringLiteral("؟")), answer);

    QString shown, selected;
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<Tidkhal *>(w);
        QVERIFY(box);
        shown = box->Edit1->text();
        selected = box->Edit1->selectedText();
        QTest::keyClick(box->BitBtn1, Qt::Key_Return);   // Enter wherever the focus is
    });
    QCOMPARE(ask(kind, QStringLiteral("؟")), answer);
    QCOMPARE(shown, answer);
    QCOMPARE(selected, answer);
}

// Four ways text reaches the numeric edit (typing, Ctrl+V, insert and paste), each filtered down
// to ASCII digits, comma and point.
void TestBoxes::numericBoxKeepsOnlyDigitsCommaAndPoint()
{
    QString typed, pasted, inserted, dropped;
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<Tidkhal *>(w);
        QVERIFY(box);
        QLineEdit *edit = box->Edit1;
        edit->clear();
        // Letters, Arabic-Indic digits, blanks and other signs are dropped as they are typed.
        typeText(edit, QStringLiteral("a1b٣2 x.,-؟5"));
        typed = edit->text();

        edit->clear();
        QApplication::clipboard()->setText(QStringLiteral("x9y٤8+ ,1"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        pasted = edit->text();

        edit->clear();
        edit->insert(QStringLiteral("١٢ab3.4"));   // what a drop or an input method hands over
        inserted = edit->text();

        // Pasting only letters after "12" must leave "12" untouched rather than clearing it.
        edit->setText(QStringLiteral("12"));
        edit->end(false);
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        edit->paste();
        dropped = edit->text();
        box->BitBtn2->click();
    });
    // The action cancels the box, so the answer is ignored; only the captured texts are checked.
    Unit1::idkhale(QStringLiteral("أدخل الرقم"));
    // From "a1b٣2 x.,-؟5" only 1, 2, ".", "," and 5 survive; the Arabic-Indic ٣ is dropped like
    // the letters.
    QCOMPARE(typed, QStringLiteral("12.,5"));
    // From "x9y٤8+ ,1" the paste keeps 9, 8, "," and 1.
    QCOMPARE(pasted, QStringLiteral("98,1"));
    QCOMPARE(inserted, QStringLiteral("3.4"));
    QCOMPARE(dropped, QStringLiteral("12"));
}

void TestBoxes::plusSelectsAllInBothBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("numeric") << 0;
    QTest::newRow("text") << 1;
}

// Typed "+" after "123" is not inserted but selects all, so the following "4" replaces it; the
// keypad's plus must select all as well, leaving "4" as the answer.
void TestBoxes::plusSelectsAllInBothBoxes()
{
    QFETCH(int, kind);
    QString afterPlus, selected, afterTyping;
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<Tidkhal *>(w);
        QVERIFY(box);
        QLineEdit *edit = box->Edit1;
        edit->setText(QStringLiteral("123"));
        edit->end(false);
        typeText(edit, QStringLiteral("+"));
        afterPlus = edit->text();
        selected = edit->selectedText();
        typeText(edit, QStringLiteral("4"));   // replaces the selection
        afterTyping = edit->text();
        QKeyEvent keypadPlus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
        QApplication::sendEvent(edit, &keypadPlus);
        QCOMPARE(edit->selectedText(), QStringLiteral("4"));
        box->BitBtn1->click();
    });
    QCOMPARE(ask(kind, QStringLiteral("؟")), QStringLiteral("4"));
    QCOMPARE(afterPlus, QStringLiteral("123"));
    QCOMPARE(selected, QStringLiteral("123"));
    QCOMPARE(afterTyping, QStringLiteral("4"));
}

void TestBoxes::questionBoxSaysYesOnlyOnPurpose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("enter") << "enter" << false;
    QTest::newRow("escape") << "escape" << false;
}

// Only the Yes button answers true: Enter and Escape both answer false, so no default key says
// yes.
void TestBoxes::questionBoxSaysYesOnlyOnPurpose()
{
    QFETCH(QString, how);
    QFETCH(bool, yes);
    const QString question = QStringLiteral("هذا الملف موجود سابقا\nهل تريد استبداله ؟");
    QString shown;
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<QuestionBox *>(w);
        QVERIFY(box);
        shown = box->Label1->text();
        QCOMPARE(box->windowTitle(), QStringLiteral("Zilmora"));
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(box->BitBtn1->text(), QStringLiteral("نعم"));
        QCOMPARE(box->BitBtn2->text(), QStringLiteral("لا"));
        if (how == QLatin1String("yes"))
            box->BitBtn1->click();
        else if (how == QLatin1String("no"))
            box->BitBtn2->click();
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                            how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
    });
    QCOMPARE(questionBox()->ask(question), yes);
    QCOMPARE(shown, question);
    QVERIFY(!questionBox()->isVisible());
}

// Each case queues answers, then asks the boxes in order; afterwards the queue must be used up,
// the record must list each box asked, the two edits must hold only what accepted answers wrote,
// and no box may be visible.
void TestBoxes::queuedAnswersAnswerTheBoxesInOrder()
{
    using QueuedAnswers::Box;
    struct Ask {
        Box box;
        QString prompt;
        QString answer;   // what the call returns and leaves in Unit1::idkh (input boxes)
    };
    struct Case {
        const char *name;
        std::function<void()> queue;
        QList<Ask> asks;
        QList<QueuedAnswers::Shown> shown;
        QString numericEdit, textEdit;   // the two edits afterwards; they held "1,5" and "قبل"
    };
    const QString p = QStringLiteral("أدخل رقم السطر");
    const QString m = QStringLiteral("لا يوجد هذا السطر في الجدول");
    const QList<Case> cases = {
        {"a number, then a message",
         [] { QueuedAnswers::number(QStringLiteral("7000")); QueuedAnswers::message(); },
         {{Box::Number, p, QStringLiteral("7000")}, {Box::Message, m, {}}},
         {{Box::Number, p}, {Box::Message, m}},
         QStringLiteral("7000"), QStringLiteral("قبل")},
        // Only what the numeric box's keys let through: digits, "," and "."; "+" never.
        {"the numeric box keeps its characters",
         [] { QueuedAnswers::number(QStringLiteral("a1b٣2 x.,-؟5+")); },
         {{Box::Number, p, QStringLiteral("12.,5")}},
         {{Box::Number, p}},
         QStringLiteral("12.,5"), QStringLiteral("قبل")},
        {"the text box takes all but the plus",
         [] { QueuedAnswers::text(QStringLiteral("سورة +البقرة 2")); },
         {{Box::Text, p, QStringLiteral("سورة البقرة 2")}},
         {{Box::Text, p}},
         QStringLiteral("1,5"), QStringLiteral("سورة البقرة 2")},
        // An empty answer is Cancel: the edit keeps what it had.
        {"cancelled",
         [] { QueuedAnswers::number(QString()); },
         {{Box::Number, p, QString()}},
         {{Box::Number, p}},
         QStringLiteral("1,5"), QStringLiteral("قبل")},
        // An answer meant for another box is used up by the box that came, as a cancel.
        {"a text answer taken by the numeric box",
         [] { QueuedAnswers::text(QStringLiteral("55")); },
         {{Box::Number, p, QString()}},
         {{Box::Number, p}},
         QStringLiteral("1,5"), QStringLiteral("قبل")},
        {"an input answer taken by the message box",
         [] { QueuedAnswers::number(QStringLiteral("5")); },
         {{Box::Message, m, {}}},
         {{Box::Message, m}},
         QStringLiteral("1,5"), QStringLiteral("قبل")},
        // Told to, the boxes with nothing queued answer as cancelled instead of showing.
        {"nothing queued, unqueued boxes cancelled",
         [] { QueuedAnswers::setCancelUnqueued(true); },
         {{Box::Text, p, QString()}, {Box::Message, m, {}}, {Box::Number, p, QString()}},
         {{Box::Text, p}, {Box::Message, m}, {Box::Number, p}},
         QStringLiteral("1,5"), QStringLiteral("قبل")},
    };
    // The edits are reset to "1,5" and "قبل" before each case, so a case that cancels can be seen
    // to leave them as they were.
    for (const Case &c : cases) {
        QueuedAnswers::clear();
        idkhal()->Edit1->setText(QStringLiteral("1,5"));
        idkhal2()->Edit1->setText(QStringLiteral("قبل"));
        c.queue();
        for (const Ask &a : c.asks) {
            // The message box must leave this value, while the input boxes must replace it, with
            // the empty answer when cancelled.
            Unit1::idkh = QStringLiteral("before");
            if (a.box == Box::Message) {
                Unit1::ShowMessa(a.prompt);
                QVERIFY2(Unit1::idkh == QStringLiteral("before"), c.name);
                QVERIFY2(Form10()->Label1->text() == a.prompt, c.name);
            } else {
                const QString got = ask(a.box == Box::Number ? 0 : 1, a.prompt);
                QVERIFY2(got == a.answer, c.name);
                QVERIFY2(Unit1::idkh == a.answer, c.name);
                QVERIFY2(boxOf(a.box == Box::Number ? 0 : 1)->Label1->text() == a.prompt, c.name);
            }
        }
        QVERIFY2(!QueuedAnswers::pending(), c.name);
        // The record holds box kind and text: for the first case a number box then a message box,
        // with their prompts.
        QVERIFY2(QueuedAnswers::takeShown() == c.shown, c.name);
        QVERIFY2(QueuedAnswers::takeShown().isEmpty(), c.name);   // taking empties the record
        QVERIFY2(idkhal()->Edit1->text() == c.numericEdit, c.name);
        QVERIFY2(idkhal2()->Edit1->text() == c.textEdit, c.name);
        QVERIFY2(!Form10()->isVisible() && !idkhal()->isVisible() && !idkhal2()->isVisible(), c.name);
        // The last case turns cancelling of unqueued boxes on; it is turned off after each case so
        // it cannot carry into a later case or test.
        QueuedAnswers::setCancelUnqueued(false);
    }
}

// Three runs: the opener succeeds (no message); the opener fails (the failure is shown with the
// file's path); a bad cell name "3b" makes writing fail (the opener is never called). In every run
// the clipboard is given back exactly once and holds the user's text again.
void TestBoxes::spreadsheetIsOpenedOrTheFailureShown()
{
    Spreadsheet::Workbook book;
    book.mergeRange = QStringLiteral("a1:g1");
    book.title = QStringLiteral("الكلمات 3");
    book.formats = {{QStringLiteral("a1:g1"), 14, false}};
    book.columns = {{QStringLiteral("a3"), {QStringLiteral("م"), QStringLiteral("1")}}};
    const QString clipboardBefore = QStringLiteral("clipboard of the user");
    QApplication::clipboard()->setText(clipboardBefore);

    struct Run {
        bool openerResult;
        bool badCell;
        QString message;   // beginning of the message shown; empty: none
    };
    const QList<Run> runs = {
        {true, false, QString()},
        {false, false, QStringLiteral("تعذر فتح ملف إكسل")},
        {true, true, QStringLiteral("تعذر إنشاء ملف إكسل")},
    };
    for (const Run &run : runs) {
        QList<QUrl> opened;
        // Replaced so that no outside program is launched: the URLs are recorded and the run's
        // result is returned.
        ExcelOpen::setUrlOpener([&](const QUrl &url) {
            opened << url;
            return run.openerResult;
        });
        int restored = 0;
        if (!run.message.isEmpty())
            QueuedAnswers::message();
        Spreadsheet::Workbook b = book;
        if (run.badCell)
            b.columns.append({QStringLiteral("3b"), {QStringLiteral("x")}});
        // The clipboard is given back before the message is shown: its answer is still queued.
        bool messageStillQueued = false;
        const bool ok = ExcelOpen::openWorkbook(b, [&] {
            ++restored;
            // Seen at the moment the clipboard is given back: a message answer still pending shows
            // that giving back comes before the box.
            messageStillQueued = QueuedAnswers::pending();
        });
        QCOMPARE(messageStillQueued, !run.message.isEmpty());
        const QList<QueuedAnswers::Shown> boxes = QueuedAnswers::takeShown();
        QVERIFY(!QueuedAnswers::pending());
        QCOMPARE(boxes.size(), run.message.isEmpty() ? 0 : 1);
        const QString shown = boxes.isEmpty() ? QString() : boxes[0].text;

        QCOMPARE(ok, run.message.isEmpty());
        QCOMPARE(restored, 1);
        QCOMPARE(opened.size(), run.badCell ? 0 : 1);
        if (!opened.isEmpty()) {
            QVERIFY(opened[0].isLocalFile());
            QVERIFY(opened[0].toLocalFile().endsWith(QLatin1String(".xlsx")));
            QVERIFY(QFileInfo::exists(opened[0].toLocalFile()));
            // Removes the written workbook's folder so the runs leave no files behind.
            removeFolderOf(opened[0].toLocalFile());
        }
        if (run.message.isEmpty()) {
            QVERIFY(shown.isEmpty());
        } else if (run.badCell) {
            // The writer's own (English) reason is not shown: the message is Arabic alone.
            QCOMPARE(shown, run.message);
        } else {
            // The file that could not be opened is named, left to right, so that the user can
            // open it by hand.
            QCOMPARE(shown, run.message + QStringLiteral("\n\u2066") + QDir::toNativeSeparators(opened[0].toLocalFile())
                                + QChar(0x2069));
        }
        QCOMPARE(QApplication::clipboard()->text(), clipboardBefore);
    }
    // Cleared because the recording opener refers to this loop's locals, which are gone once the
    // loop ends.
    ExcelOpen::setUrlOpener({});
}

void TestBoxes::boxReopenedWhileTheBoxOverItIsActiveOpens()
{
    // An input box over a modal window, a message box over the input box; the input box is
    // opened again while the message box is still the active window (its closing not yet
    // seen). The input box opens and closes, and the two boxes do not end up owning each other.
    QDialog modal, input, message;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    // Creating the native windows first gives windowHandle() a window to set transient parents on.
    input.winId();
    message.winId();
    input.windowHandle()->setTransientParent(modal.windowHandle());
    message.windowHandle()->setTransientParent(input.windowHandle());
    message.show();
    QApplication::setActiveWindow(&message);
    QVERIFY(QTest::qWaitForWindowActive(&message));
    // Runs inside execBox's own event loop and closes the input box, so the call returns.
    QTimer::singleShot(0, &input, &QDialog::accept);
    QCOMPARE(Unit10::execBox(&input), int(QDialog::Accepted));
    // A transient-parent cycle would make each window an ancestor of the other; that must not
    // happen.
    QVERIFY(!(input.windowHandle()->isAncestorOf(message.windowHandle(), QWindow::IncludeTransients)
              && message.windowHandle()->isAncestorOf(input.windowHandle(), QWindow::IncludeTransients)));
}

void TestBoxes::inputBoxesAreToolWindowsWithTheAnswerOnTheRight_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer");
    QTest::newRow("numeric") << 0 << "12";
    QTest::newRow("text, Latin") << 1 << "ab";
    QTest::newRow("text, Arabic") << 1 << "كلمة";
}

void TestBoxes::inputBoxesAreToolWindowsWithTheAnswerOnTheRight()
{
    QFETCH(int, kind);
    QFETCH(QString, answer);
    Qt::WindowFlags flags;
    int darkFrom = -1, width = 0;
    onModal([&](QWidget *w) {
        auto *box = qobject_cast<Tidkhal *>(w);
        QVERIFY(box);
        flags = box->windowFlags();
        box->Edit1->setText(answer);
        // No selection highlight and the cursor at the start, so only the text's own ink is dark
        // and the text is not scrolled.
        box->Edit1->deselect();
        box->Edit1->setCursorPosition(0);
        // Where the answer's ink lies inside the edit's frame.
        const QImage image = box->Edit1->grab().toImage();
        width = image.width();
        // Scans columns from the left, skipping a 4-pixel frame, for the first one with a pixel
        // darker than mid-grey (gray below 128).
        for (int x = 4; x < image.width() - 4 && darkFrom < 0; ++x)
            for (int y = 4; y < image.height() - 4; ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    darkFrom = x;
                    break;
                }
        box->BitBtn2->click();
    });
    ask(kind, QStringLiteral("أدخل الرقم"));
    // A tool window with a title bar but no close, minimise, maximise or system-menu buttons.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    QVERIFY(darkFrom >= 0);
    // Ink that begins past half the edit's width means the answer is drawn against the right edge,
    // for Latin and Arabic text alike.
    QVERIFY2(darkFrom > width / 2, qPrintable(QStringLiteral("ink from %1 of %2").arg(darkFrom).arg(width)));
}


QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
