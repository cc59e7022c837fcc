// The notebook: the scratch page kept across runs and at the program's exit, pages saved
// under names, opened, deleted and exported, refused names, writes that fail, files that
// were not read whole, and the status line pasted from the window on screen.
#include "GroupTableWindow.h"
#include "Notebook.h"
#include "NotebookWindow.h"
#include "PhraseSortWindow.h"
#include "QueuedAnswers.h"
#include "ResultWindow.h"
#include "TriUtils.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QtTest>

#include "../core/FileSizeLimit.h"
#include "MainWindowTest.h"
#include "Modal.h"

using QueuedAnswers::Box;
using QueuedAnswers::Shown;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray utf8(const QString &s) { return s.toUtf8(); }

const QString kWriteFailed = QStringLiteral("تعذر حفظ الصفحة");
const QString kScratchUnreadable = QStringLiteral("تعذرت قراءة ملف الصفحة غير المحفوظة ولن يُكتب فوقه");

// A file of the given size that holds no data on the disk (it reads as zero bytes).
bool sparseFile(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

// Far above any cap of the notebook's reader: such a file is never read.
constexpr qint64 kHugeFile = qint64(3) << 30;

} // namespace

class TestNotebook : public MainWindowTest
{
    Q_OBJECT

    TForm5 *notebook() const { return form->windows.form5; }
    QString data() const { return home->path() + QStringLiteral("/ririr_i2.5"); }
    QString pageFile(const QString &name) const { return data() + QStringLiteral("/saf7a/") + name + QStringLiteral(".saf7a"); }

    // Opens the notebook from the tools menu, as the user does.
    void openFromMenu()
    {
        QAction *item = form->findChild<QAction *>(QStringLiteral("N47"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
        item->trigger();
        QVERIFY(notebook()->isVisible());
    }

    // Saves the shown page under a name through the page menu.
    QList<Shown> saveAs(const QString &name, bool expectMessage)
    {
        QueuedAnswers::text(name);
        if (expectMessage)
            QueuedAnswers::message();
        notebook()->PopupMenu1Popup();
        notebook()->N8->trigger();
        return QueuedAnswers::takeShown();
    }

    void writePage(const QString &name, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(data() + QStringLiteral("/saf7a")));
        QFile f(pageFile(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init()
    {
        QueuedAnswers::clear();
        QueuedAnswers::setCancelUnqueued(true);
        start();
    }
    void cleanup()
    {
        QVERIFY(!QueuedAnswers::pending());
        QueuedAnswers::setCancelUnqueued(false);
        form.reset();
    }

    void scratchPageIsSavedWhenItsWindowClosesAndLoadedAtCreation()
    {
        // Nothing is there at first: the page holds its opening line, marked unsaved.
        QCOMPARE(notebook()->RichEdit1->toPlainText(), QStringLiteral("بسم الله الرحمن الرحيم"));
        QCOMPARE(notebook()->Panel1->text(), TForm5::kUnsavedCaption);

        openFromMenu();
        notebook()->RichEdit1->setPlainText(QStringLiteral("ملاحظة أولى\nسطر ثان"));
        QVERIFY(!QFile::exists(data() + QStringLiteral("/obs")));  // nothing written while open
        notebook()->close();
        const QByteArray saved = utf8(QStringLiteral("ملاحظة أولى\r\nسطر ثان\r\n"));
        QCOMPARE(bytesOf(data() + QStringLiteral("/obs")), saved);

        // The next run loads the page at start-up, before the notebook is shown.
        form = std::make_unique<TForm1>();
        createWindows(*form);
        QCOMPARE(notebook()->RichEdit1->toPlainText(), QStringLiteral("ملاحظة أولى\nسطر ثان"));
        QVERIFY(notebook()->m3amar);
        QVERIFY(!notebook()->isVisible());

        // The result windows reach the notebook through the main window.
        static_cast<Host *>(form.get())->openNotebook();
        QVERIFY(notebook()->isVisible());
    }

    void pagesAreSavedOpenedAndExported()
    {
        openFromMenu();
        TForm5 *n = notebook();
        n->RichEdit1->setPlainText(QStringLiteral("أ\nب"));
        QCOMPARE(saveAs(QStringLiteral("صفحتي"), false),
                 (QList<Shown>{{Box::Text, QStringLiteral("إختر إسم لهذه الصفحة")}}));
        QCOMPARE(bytesOf(pageFile(QStringLiteral("صفحتي"))), utf8(QStringLiteral("أ\r\nب\r\n")));
        // The scratch page saved under a name is emptied, written empty and new.
        QCOMPARE(n->RichEdit1->toPlainText(), QString());
        QCOMPARE(n->Panel1->text(), TForm5::kNewCaption);
        QCOMPARE(bytesOf(data() + QStringLiteral("/obs")), QByteArray());
        QVERIFY(!n->m3amar);
        QCOMPARE(n->ListBox1->count(), 1);
        QCOMPARE(n->ListBox1->item(0)->text(), QStringLiteral("صفحتي"));

        // Typing turns the scratch page unsaved; opening a page keeps the scratch page first.
        n->RichEdit1->setPlainText(QStringLiteral("مسودة"));
        QCOMPARE(n->Panel1->text(), TForm5::kUnsavedCaption);
        n->openPage(QStringLiteral("صفحتي"));
        QCOMPARE(bytesOf(data() + QStringLiteral("/obs")), utf8(QStringLiteral("مسودة\r\n")));
        QCOMPARE(n->Panel1->text(), QStringLiteral("صفحتي"));
        QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("أ\nب"));
        QVERIFY(n->SpeedButton1->isEnabled());

        // An edit of a saved page is written to it when the scratch page is shown again.
        n->RichEdit1->setPlainText(QStringLiteral("أ\nب\nج"));
        QCOMPARE(n->Panel1->text(), QStringLiteral("صفحتي"));
        n->SpeedButton1->click();
        QCOMPARE(bytesOf(pageFile(QStringLiteral("صفحتي"))), utf8(QStringLiteral("أ\r\nب\r\nج\r\n")));
        QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("مسودة"));
        QVERIFY(!n->SpeedButton1->isEnabled());

        // Export through the save dialog: ".doc" appended, lines without byte-order mark.
        const QString target = home->path() + QStringLiteral("/out");
        QueuedAnswers::save(target);
        n->PopupMenu1Popup();
        QVERIFY(n->N1->isEnabled());
        n->N1->trigger();
        QCOMPARE(bytesOf(target + QStringLiteral(".doc")), utf8(QStringLiteral("مسودة\r\n")));

        // New page on the unsaved scratch page: "لا" empties it.
        QueuedAnswers::question(false);
        n->SpeedButton3->click();
        QCOMPARE(QueuedAnswers::takeShown().size(), 2);  // the save dialog, the question
        QCOMPARE(n->RichEdit1->toPlainText(), QString());
        QCOMPARE(n->Panel1->text(), TForm5::kNewCaption);
        QVERIFY(!n->SpeedButton3->isEnabled());
    }

    void refusedNamesWriteNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString blank = QStringLiteral("الإسم لا يبدأ بفراغ ولا ينتهي به");
        QTest::newRow("leading blank") << QStringLiteral(" جديد") << QStringLiteral("نص") << blank;
        QTest::newRow("trailing blank") << QStringLiteral("جديد ") << QStringLiteral("نص") << blank;
        QTest::newRow("parent folder") << QStringLiteral("../x") << QStringLiteral("نص") << Tri::kUnsafeNameMessage;
        QTest::newRow("backslash") << QStringLiteral("..\\x") << QStringLiteral("نص") << Tri::kUnsafeNameMessage;
        QTest::newRow("dots") << QStringLiteral("..") << QStringLiteral("نص") << Tri::kUnsafeNameMessage;
        QTest::newRow("existing name") << QStringLiteral("موجود") << QStringLiteral("نص")
                                       << QStringLiteral("هذا الإسم موجود سابقا");
        QTest::newRow("same content") << QStringLiteral("آخر") << QStringLiteral("محفوظ\nسابقا")
                                      << QStringLiteral("هذه الصفحة سبق وأن حُفظت");
    }

    void refusedNamesWriteNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);
        writePage(QStringLiteral("موجود"), utf8(QStringLiteral("محفوظ\r\nسابقا\r\n")));
        openFromMenu();
        notebook()->RichEdit1->setPlainText(text);
        QCOMPARE(saveAs(name, true), (QList<Shown>{{Box::Text, QStringLiteral("إختر إسم لهذه الصفحة")},
                                                   {Box::Message, message}}));
        QCOMPARE(QDir(data() + QStringLiteral("/saf7a")).entryList(QDir::Files), QStringList{QStringLiteral("موجود.saf7a")});
        QVERIFY(!QFile::exists(data() + QStringLiteral("/x.saf7a")));
        QVERIFY(!QFile::exists(home->path() + QStringLiteral("/x.saf7a")));
        // The page stays as it was, still unsaved.
        QCOMPARE(notebook()->RichEdit1->toPlainText(), text);
        QCOMPARE(notebook()->Panel1->text(), TForm5::kUnsavedCaption);
        if (name == QStringLiteral("موجود"))
            QCOMPARE(notebook()->ListBox1->currentItem()->text(), name);
        // An empty answer cancels without a word.
        QCOMPARE(saveAs(QString(), false), (QList<Shown>{{Box::Text, QStringLiteral("إختر إسم لهذه الصفحة")}}));
    }

    void deletingKeepsTheShownPageUnlessItIsTheOneDeleted()
    {
        writePage(QStringLiteral("a"), "one\r\n");
        writePage(QStringLiteral("b"), "two\r\n");
        openFromMenu();
        TForm5 *n = notebook();
        n->N7->trigger();
        QVERIFY(n->ListBox1->isVisible());
        n->openPage(QStringLiteral("a"));
        n->RichEdit1->setPlainText(QStringLiteral("one edited"));
        n->ListBox1->setCurrentRow(1);
        QCOMPARE(n->ListBox1->currentItem()->text(), QStringLiteral("b"));
        QTest::keyClick(n->ListBox1, Qt::Key_Delete);
        QVERIFY(!QFile::exists(pageFile(QStringLiteral("b"))));
        QCOMPARE(bytesOf(pageFile(QStringLiteral("a"))), QByteArray("one edited\r\n"));
        QCOMPARE(n->Panel1->text(), QStringLiteral("a"));

        // Deleting the page shown, the last one: its edit is not written back; the scratch
        // page is shown and the list hidden.
        n->RichEdit1->setPlainText(QStringLiteral("gone"));
        n->ListBox1->setCurrentRow(0);
        QTest::keyClick(n->ListBox1, Qt::Key_Delete);
        QVERIFY(!QFile::exists(pageFile(QStringLiteral("a"))));
        QVERIFY(n->scratchShown());
        QVERIFY(!n->ListBox1->isVisible());
        QVERIFY(!n->N7->isChecked());
        n->PopupMenu1Popup();
        QVERIFY(!n->N7->isEnabled());
    }

    void theStatusLineIsPastedOnANewLine()
    {
        openFromMenu();
        form->setSummaryLine(QStringLiteral("النتائج 3"));
        notebook()->RichEdit1->setPlainText(QStringLiteral("قبل"));
        notebook()->N6->trigger();
        QCOMPARE(notebook()->RichEdit1->toPlainText(), QStringLiteral("قبل\nالنتائج 3"));
    }

    void aFailedWriteIsShownAndKeepsTheOldFile()
    {
        const QByteArray old = "old\r\n";
        writePage(QStringLiteral("p"), old);
        openFromMenu();
        notebook()->openPage(QStringLiteral("p"));
        notebook()->RichEdit1->setPlainText(QStringLiteral("a much longer page than the disk has room for"));
        {
            FileSizeLimit full(8);
            QVERIFY(full.ok());
            QueuedAnswers::message();
            notebook()->close();
        }
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Message, Notebook::kWriteFailed}}));
        QCOMPARE(bytesOf(pageFile(QStringLiteral("p"))), old);
        QCOMPARE(QDir(data() + QStringLiteral("/saf7a")).entryList(QDir::Files), QStringList{QStringLiteral("p.saf7a")});
    }

    // Leaving a saved page that cannot be written: the notebook stays on it with its text and
    // says so; once there is room again the same step goes through and keeps the edit.
    void aPageThatCannotBeSavedStaysShownWithItsText_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("captionAfter");  // once the page could be written
        QTest::newRow("open another page") << QStringLiteral("open") << QStringLiteral("b");
        QTest::newRow("show the unsaved page") << QStringLiteral("scratch") << TForm5::kUnsavedCaption;
        QTest::newRow("new page") << QStringLiteral("new") << TForm5::kNewCaption;
        QTest::newRow("delete another page") << QStringLiteral("delete") << QStringLiteral("a");
        QTest::newRow("close the notebook") << QStringLiteral("close") << QStringLiteral("a");
    }

    void aPageThatCannotBeSavedStaysShownWithItsText()
    {
        QFETCH(QString, step);
        QFETCH(QString, captionAfter);
        writePage(QStringLiteral("a"), "one\r\n");
        writePage(QStringLiteral("b"), "two\r\n");
        openFromMenu();
        TForm5 *n = notebook();
        n->N7->trigger();
        // A scratch page with text, so that the button that shows it is offered.
        n->RichEdit1->setPlainText(QStringLiteral("draft"));
        n->openPage(QStringLiteral("a"));
        QVERIFY(n->SpeedButton1->isEnabled());
        QCOMPARE(bytesOf(data() + QStringLiteral("/obs")), QByteArray("draft\r\n"));

        const auto take = [&] {
            if (step == QStringLiteral("open")) {
                QListWidgetItem *b = n->ListBox1->findItems(QStringLiteral("b"), Qt::MatchExactly).value(0);
                QVERIFY(b);
                QTest::mouseClick(n->ListBox1->viewport(), Qt::LeftButton, {}, n->ListBox1->visualItemRect(b).center());
            } else if (step == QStringLiteral("scratch")) {
                n->SpeedButton1->click();
            } else if (step == QStringLiteral("new")) {
                n->SpeedButton3->click();
            } else if (step == QStringLiteral("delete")) {
                n->ListBox1->setCurrentRow(1);
                QCOMPARE(n->ListBox1->currentItem()->text(), QStringLiteral("b"));
                QTest::keyClick(n->ListBox1, Qt::Key_Delete);
            } else {
                n->close();
            }
        };

        n->RichEdit1->setPlainText(QStringLiteral("one edited"));
        {
            FileSizeLimit full(4);
            QVERIFY(full.ok());
            QueuedAnswers::message();
            take();
        }
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Message, kWriteFailed}}));
        QVERIFY(n->isVisible());
        QCOMPARE(n->Panel1->text(), QStringLiteral("a"));
        QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("one edited"));
        if (step == QStringLiteral("open") || step == QStringLiteral("delete")) {
            // The list marks the page shown, not the one clicked.
            QVERIFY(n->ListBox1->currentItem());
            QCOMPARE(n->ListBox1->currentItem()->text(), QStringLiteral("a"));
        }
        QCOMPARE(bytesOf(pageFile(QStringLiteral("a"))), QByteArray("one\r\n"));
        QCOMPARE(bytesOf(pageFile(QStringLiteral("b"))), QByteArray("two\r\n"));
        QCOMPARE(bytesOf(data() + QStringLiteral("/obs")), QByteArray("draft\r\n"));

        if (step == QStringLiteral("new"))
            QueuedAnswers::question(false);  // the scratch page holds text: not kept
        take();
        QueuedAnswers::takeShown();
        QCOMPARE(bytesOf(pageFile(QStringLiteral("a"))), QByteArray("one edited\r\n"));
        QCOMPARE(n->Panel1->text(), captionAfter);
        QCOMPARE(n->isVisible(), step != QStringLiteral("close"));
        QCOMPARE(QFile::exists(pageFile(QStringLiteral("b"))), step != QStringLiteral("delete"));
    }

    // A page file larger than the old reader's cap opens whole and is written back as it
    // was; one the reader refuses is not opened and never written over.
    void aPageFileIsOpenedOnlyWhenReadWhole_data()
    {
        QTest::addColumn<qint64>("lines");     // long lines of real text; 0: a sparse file
        QTest::addColumn<bool>("opens");
        QTest::newRow("33 MB of text") << qint64(12500) << true;
        QTest::newRow("beyond any cap") << qint64(0) << false;
    }

    void aPageFileIsOpenedOnlyWhenReadWhole()
    {
        QFETCH(qint64, lines);
        QFETCH(bool, opens);
        writePage(QStringLiteral("a"), "one\r\n");
        QByteArray big;
        if (lines > 0) {
            const QByteArray line = utf8(QStringLiteral("كلمة ")).repeated(300) + "\r\n";  // 2702 bytes
            big.reserve(line.size() * lines);
            for (qint64 i = 0; i < lines; ++i)
                big += line;
            QVERIFY(big.size() > 32 * 1024 * 1024);
            writePage(QStringLiteral("big"), big);
        } else {
            QVERIFY(QDir().mkpath(data() + QStringLiteral("/saf7a")));
            QVERIFY(sparseFile(pageFile(QStringLiteral("big")), kHugeFile));
        }
        openFromMenu();
        TForm5 *n = notebook();
        n->openPage(QStringLiteral("a"));
        if (!opens)
            QueuedAnswers::message();
        n->openPage(QStringLiteral("big"));
        if (opens) {
            QCOMPARE(n->Panel1->text(), QStringLiteral("big"));
            QCOMPARE(n->RichEdit1->document()->blockCount(), int(lines));
            n->openPage(QStringLiteral("a"));
            QCOMPARE(bytesOf(pageFile(QStringLiteral("big"))), big);
        } else {
            QCOMPARE(QueuedAnswers::takeShown(),
                     (QList<Shown>{{Box::Message, QStringLiteral("تعذرت قراءة ملف هذه الصفحة")}}));
            QCOMPARE(n->Panel1->text(), QStringLiteral("a"));
            QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("one"));
            QVERIFY(n->close());
            QCOMPARE(QFileInfo(pageFile(QStringLiteral("big"))).size(), kHugeFile);
        }
    }

    // A scratch file the reader refuses is not loaded, said when the notebook is shown and
    // never written over, at the window's close nor at the program's exit.
    void aScratchFileNotReadWholeIsNeverWrittenOver()
    {
        const QString obs = data() + QStringLiteral("/obs");
        QVERIFY(sparseFile(obs, kHugeFile));
        form = std::make_unique<TForm1>();
        createWindows(*form);
        QueuedAnswers::message();
        openFromMenu();
        QTRY_VERIFY(!QueuedAnswers::pending());  // said once the window is on screen
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Message, kScratchUnreadable}}));
        TForm5 *n = notebook();
        QVERIFY(n->scratchShown());
        // Nothing typed: nothing to keep, nothing written.
        QVERIFY(n->close());
        QCOMPARE(QFileInfo(obs).size(), kHugeFile);

        QueuedAnswers::message();
        openFromMenu();
        QTRY_VERIFY(!QueuedAnswers::pending());
        QueuedAnswers::takeShown();
        n->RichEdit1->setPlainText(QStringLiteral("ملاحظة"));
        QueuedAnswers::message();
        QVERIFY(!n->close());
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Message, kWriteFailed + QLatin1Char('\n') + kScratchUnreadable}}));
        QVERIFY(n->isVisible());
        QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("ملاحظة"));
        QCOMPARE(QFileInfo(obs).size(), kHugeFile);

        // Kept under a name instead: the scratch page is emptied, its file left alone.
        QCOMPARE(saveAs(QStringLiteral("ملاحظة"), false).size(), 1);
        QCOMPARE(bytesOf(pageFile(QStringLiteral("ملاحظة"))), utf8(QStringLiteral("ملاحظة\r\n")));
        QCOMPARE(n->Panel1->text(), TForm5::kNewCaption);
        QVERIFY(form->close());
        QCOMPARE(QFileInfo(obs).size(), kHugeFile);
    }

    // The program's exit keeps the page shown as the notebook's close does; when it cannot,
    // the notebook is shown and the user chooses between ending without it and going on.
    void theShownPageIsKeptWhenTheProgramEnds_data()
    {
        QTest::addColumn<QString>("page");     // empty: the scratch page
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<bool>("endAnyway");   // the answer when the page cannot be kept
        QTest::newRow("scratch page") << QString() << false << false;
        QTest::newRow("saved page") << QStringLiteral("a") << false << false;
        QTest::newRow("disk full, go on") << QString() << true << false;
        QTest::newRow("disk full, end anyway") << QString() << true << true;
        QTest::newRow("saved page, disk full, go on") << QStringLiteral("a") << true << false;
    }

    void theShownPageIsKeptWhenTheProgramEnds()
    {
        QFETCH(QString, page);
        QFETCH(bool, diskFull);
        QFETCH(bool, endAnyway);
        writePage(QStringLiteral("a"), "one\r\n");
        openFromMenu();
        TForm5 *n = notebook();
        n->RichEdit1->setPlainText(QStringLiteral("old"));
        QVERIFY(n->close());
        openFromMenu();
        if (!page.isEmpty())
            n->openPage(page);
        const QString file = page.isEmpty() ? data() + QStringLiteral("/obs") : pageFile(page);
        const QByteArray before = bytesOf(file);
        n->RichEdit1->setPlainText(QStringLiteral("typed before the end"));

        bool closed = false;
        {
            FileSizeLimit full(diskFull ? 4 : RLIM_INFINITY);
            QVERIFY(full.ok());
            if (diskFull)
                QueuedAnswers::question(endAnyway);
            closed = form->close();
        }
        if (!diskFull) {
            QVERIFY(closed);
            QCOMPARE(QueuedAnswers::takeShown(), QList<Shown>{});
            QCOMPARE(bytesOf(file), QByteArray("typed before the end\r\n"));
            return;
        }
        QCOMPARE(QueuedAnswers::takeShownTexts(),
                 QStringList{kWriteFailed + QStringLiteral("\nهل تريد إغلاق البرنامج دون حفظ هذه الصفحة ؟")});
        QCOMPARE(bytesOf(file), before);
        QCOMPARE(closed, endAnyway);
        QCOMPARE(form->isVisible(), !endAnyway);
        QVERIFY(n->isVisible());
        QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("typed before the end"));
        if (endAnyway)
            return;
        // With room again, the next try ends the program and keeps the page.
        QVERIFY(form->close());
        QCOMPARE(bytesOf(file), QByteArray("typed before the end\r\n"));
    }

    // The status line pasted is that of the word-sort, phrase-sort or group-table window on
    // screen, in that order, else the main window's information bar.
    void theStatusLineComesFromTheWindowOnScreen_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("pasted");
        // Words: قال (3 letters) twice, الله (4) once; phrases: قال الله (7) twice,
        // رب العالمين (10) once. Letters are summed times the repetition.
        const QString words = QStringLiteral("الكلمات 3    النوع 2    الحروف 10");
        const QString phrases = QStringLiteral("العبارات 3    النوع 2    الحروف 24");
        const QString groups = QStringLiteral("شريط جدول المجموعات");
        QTest::newRow("none") << QStringList{} << QStringLiteral("النتائج 3");
        QTest::newRow("word-sort") << QStringList{QStringLiteral("words")} << words;
        QTest::newRow("phrase-sort") << QStringList{QStringLiteral("phrases")} << phrases;
        QTest::newRow("group table") << QStringList{QStringLiteral("groups")} << groups;
        QTest::newRow("phrase-sort over the group table")
            << QStringList{QStringLiteral("groups"), QStringLiteral("phrases")} << phrases;
        QTest::newRow("word-sort over the phrase-sort")
            << QStringList{QStringLiteral("phrases"), QStringLiteral("words")} << words;
    }

    void theStatusLineComesFromTheWindowOnScreen()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, pasted);
        form->setSummaryLine(QStringLiteral("النتائج 3"));
        const auto fill = [](ResultWindow *w, const QList<std::pair<QString, qint64>> &items) {
            ResultFill f;
            for (const auto &[item, repetition] : items)
                f.rows.append({int(f.rows.size()) + 1, item, qint64(item.size() - item.count(QLatin1Char(' '))), repetition});
            w->fill(f);
        };
        fill(form->windows.form3, {{QStringLiteral("قال"), 2}, {QStringLiteral("الله"), 1}});
        fill(form->windows.form31, {{QStringLiteral("قال الله"), 2}, {QStringLiteral("رب العالمين"), 1}});
        for (const QString &w : shown) {
            if (w == QStringLiteral("words"))
                form->windows.form3->show();
            else if (w == QStringLiteral("phrases"))
                form->windows.form31->show();
            else
                form->windows.formunit->show();
        }
        // The group table's own line, set once it is shown (it shows its empty state).
        form->windows.formunit->Label2->setText(QStringLiteral("شريط جدول المجموعات"));
        openFromMenu();
        notebook()->RichEdit1->setPlainText(QStringLiteral("قبل"));
        notebook()->N6->trigger();
        QCOMPARE(notebook()->RichEdit1->toPlainText(), QStringLiteral("قبل\n") + pasted);
        form->windows.form3->close();
        form->windows.form31->close();
        form->windows.formunit->close();
    }
};

QTEST_MAIN(TestNotebook)
#include "tst_notebook.moc"
