#include "Boxes.h"
#include "ExcelOpen.h"
#include "Globals.h"
#include "Unit10.h"
#include "idkhal_1.h"
#include "idkhal_2.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "Modal.h"

#include <functional>

namespace {

// Types the text one character at a time, as key presses carrying that character.
void typeText(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        int key = 0;
        if (ch == QLatin1Char('+'))
            key = Qt::Key_Plus;
        else if (ch.unicode() < 0x80)
            key = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

Tidkhal *boxOf(int kind)
{
    return kind == 0 ? idkhal() : idkhal2();
}

QString ask(int kind, const QString &prompt)
{
    return kind == 0 ? Unit1::idkhale(prompt) : Unit1::idkhale2(prompt);
}

void removeFolderOf(const QString &file)
{
    if (!file.isEmpty())
        QDir(QFileInfo(file).absolutePath()).removeRecursively();
}

} // namespace

class TestBoxes : public QObject {
    Q_OBJECT
private slots:
    void init() { resetState(); }
    void messageBoxShowsTheMessageAndCloses_data();
    void messageBoxShowsTheMessageAndCloses();
    void answerDependsOnHowTheBoxCloses_data();
    void answerDependsOnHowTheBoxCloses();
    void reopenedBoxShowsThePreviousAnswerSelected_data();
    void reopenedBoxShowsThePreviousAnswerSelected();
    void numericBoxKeepsOnlyDigitsCommaAndPoint();
    void plusSelectsAllInBothBoxes_data();
    void plusSelectsAllInBothBoxes();
    void spreadsheetIsOpenedOrTheFailureShown();
};

void TestBoxes::messageBoxShowsTheMessageAndCloses_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("ok") << false;
    QTest::newRow("escape") << true;
}

void TestBoxes::messageBoxShowsTheMessageAndCloses()
{
    QFETCH(bool, byEscape);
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
    Unit1::ShowMessa(message);
    QCOMPARE(shown, message);
    QCOMPARE(title, QStringLiteral("Zilmora"));
    QVERIFY(rightToLeft);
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
        box->Edit1->clear();
        typeText(box->Edit1, typed);
        QCOMPARE(box->Edit1->text(), typed);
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

        edit->setText(QStringLiteral("12"));
        edit->end(false);
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        edit->paste();
        dropped = edit->text();
        box->BitBtn2->click();
    });
    Unit1::idkhale(QStringLiteral("أدخل الرقم"));
    QCOMPARE(typed, QStringLiteral("12.,5"));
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
        ExcelOpen::setUrlOpener([&](const QUrl &url) {
            opened << url;
            return run.openerResult;
        });
        int restored = 0;
        int restoredBeforeMessage = -1;
        QString shown;
        if (!run.message.isEmpty()) {
            onModal([&](QWidget *w) {
                auto *box = qobject_cast<TForm10 *>(w);
                QVERIFY(box);
                shown = box->Label1->text();
                restoredBeforeMessage = restored;
                box->BitBtn1->click();
            });
        }
        Spreadsheet::Workbook b = book;
        if (run.badCell)
            b.columns.append({QStringLiteral("3b"), {QStringLiteral("x")}});
        const bool ok = ExcelOpen::openWorkbook(b, [&] { ++restored; });

        QCOMPARE(ok, run.message.isEmpty());
        QCOMPARE(restored, 1);
        QCOMPARE(opened.size(), run.badCell ? 0 : 1);
        if (!opened.isEmpty()) {
            QVERIFY(opened[0].isLocalFile());
            QVERIFY(opened[0].toLocalFile().endsWith(QLatin1String(".xlsx")));
            QVERIFY(QFileInfo::exists(opened[0].toLocalFile()));
            removeFolderOf(opened[0].toLocalFile());
        }
        if (run.message.isEmpty()) {
            QVERIFY(shown.isEmpty());
        } else if (run.badCell) {
            // The writer's own (English) reason is not shown: the message is Arabic alone.
            QCOMPARE(shown, run.message);
            QCOMPARE(restoredBeforeMessage, 1);
        } else {
            // The file that could not be opened is named, left to right, so that the user can
            // open it by hand.
            QCOMPARE(shown, run.message + QStringLiteral("\n\u2066") + QDir::toNativeSeparators(opened[0].toLocalFile())
                                + QChar(0x2069));
            QCOMPARE(restoredBeforeMessage, 1);
        }
        QCOMPARE(QApplication::clipboard()->text(), clipboardBefore);
    }
    ExcelOpen::setUrlOpener({});
}

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
