// The notebook: the scratch page kept across runs and at the program's exit, pages saved
// under names, opened, deleted and exported, refused names, writes that fail, files that
// were not read whole, and the status line pasted from the window on screen.
#include "GroupTableWindow.h"
#include "Notebook.h"
#include "NotebookWindow.h"
#include "PhraseSortWindow.h"
#include "QueuedAnswers.h"
#include "ResultWindow.h"
#include "TextFile.h"
#include "TriUtils.h"
#include "WordSortWindow.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QtTest>

#include <optional>

#include "../core/FileSizeLimit.h"
#include "../core/UnwritableFolder.h"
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
// Asked, after the failure, when the page shown cannot be written as the notebook closes or
// as the program ends.
const QString kCloseWithout = QStringLiteral("هل تريد إغلاق دفتر الملاحظات دون حفظ هذه الصفحة ؟");
const QString kEndWithout = QStringLiteral("هل تريد إغلاق البرنامج دون حفظ هذه الصفحة ؟");

// A file of the given size that holds no data on the disk (it reads as zero bytes).
bool sparseFile(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

// Far above any cap of the notebook's reader: such a file is never read.
constexpr qint64 kHugeFile = qint64(3) << 30;

// One byte more than the 256 MiB the notebook reads of a page file.
constexpr qint64 kJustOverReadCap = qint64(256) * 1024 * 1024 + 1;

// What can be seen of a file from outside: whether it is a link and to what, its size, time
// and (when small) its bytes, and the names in its folder (no stray temporary file).
struct FileState {
    QString linkTarget;
    qint64 size = -1;
    QDateTime modified;
    QByteArray bytes;
    QStringList folder;
    bool operator==(const FileState &o) const
    {
        return linkTarget == o.linkTarget && size == o.size && modified == o.modified
            && bytes == o.bytes && folder == o.folder;
    }
};

FileState stateOf(const QString &path)
{
    const QFileInfo info(path);
    FileState s;
    s.linkTarget = info.symLinkTarget();
    s.size = info.size();
    s.modified = info.lastModified();
    if (s.size < (1 << 20))
        s.bytes = bytesOf(path);
    s.folder = info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return s;
}

char *toString(const FileState &s)
{
    return QTest::toString(QStringLiteral("link %1, %2 bytes, %3, \"%4\", folder %5")
                               .arg(s.linkTarget).arg(s.size).arg(s.modified.toString(Qt::ISODate),
                                    QString::fromUtf8(s.bytes), s.folder.join(QLatin1Char(','))));
}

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

    // The windows made again over the files now in the data folder (the scratch page is read
    // when they are made), the main window on screen.
    void restart()
    {
        form = std::make_unique<TForm1>();
        createWindows(*form);
        form->resize(1400, 900);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Closes the main window from inside the application's event loop, as the user ends the
    // program, and tells whether the loop then ended with status 0. A window that refuses to
    // close once the main window has closed keeps the loop, and so the program, running.
    bool closeEndsTheProgram(bool &closed)
    {
        QObject context;  // calls still queued when the loop ends are dropped with it
        bool stayed = false;
        QMetaObject::invokeMethod(&context, [&] {
            closed = form->close();
            // The quit that follows the main window's close is queued by now, before these:
            // once it is handled the loop does not come round to the second.
            QMetaObject::invokeMethod(&context, [&] {
                QMetaObject::invokeMethod(&context, [&] {
                    stayed = true;
                    QCoreApplication::exit(1);
                }, Qt::QueuedConnection);
            }, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
        const int status = QApplication::exec();
        return status == 0 && !stayed;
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
            QueuedAnswers::question(false);
            QVERIFY(!notebook()->close());
        }
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Question, Notebook::kWriteFailed
                                                            + QLatin1Char('\n') + kCloseWithout}}));
        QCOMPARE(bytesOf(pageFile(QStringLiteral("p"))), old);
        QCOMPARE(QDir(data() + QStringLiteral("/saf7a")).entryList(QDir::Files), QStringList{QStringLiteral("p.saf7a")});
    }

    // Leaving a saved page that cannot be written: the notebook stays on it with its text and
    // says so (closing the notebook asks whether to close without it, answered no); once
    // there is room again the same step goes through and keeps the edit. A page left as it
    // was opened is not written: the step goes through at once.
    void aPageThatCannotBeSavedStaysShownWithItsText_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("captionAfter");  // once the page could be written
        QTest::addColumn<bool>("edited");
        for (const bool edited : {true, false}) {
            const char *how = edited ? "edited" : "unchanged";
            QTest::addRow("%s, open another page", how) << QStringLiteral("open") << QStringLiteral("b") << edited;
            QTest::addRow("%s, show the unsaved page", how) << QStringLiteral("scratch") << TForm5::kUnsavedCaption << edited;
            QTest::addRow("%s, new page", how) << QStringLiteral("new") << TForm5::kNewCaption << edited;
            QTest::addRow("%s, delete another page", how) << QStringLiteral("delete") << QStringLiteral("a") << edited;
            QTest::addRow("%s, close the notebook", how) << QStringLiteral("close") << QStringLiteral("a") << edited;
        }
    }

    void aPageThatCannotBeSavedStaysShownWithItsText()
    {
        QFETCH(QString, step);
        QFETCH(QString, captionAfter);
        QFETCH(bool, edited);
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

        const QString newPageQuestion = QStringLiteral("هذه الصفحة غير محفوظة هل تريد حفظها ؟\r")
            + QStringLiteral("إذا ضغطت على زر الرفض فستمحى هذه الصفحة دون حفظها");
        if (!edited) {
            {
                FileSizeLimit full(4);
                QVERIFY(full.ok());
                if (step == QStringLiteral("new"))
                    QueuedAnswers::question(false);  // the scratch page holds text: not kept
                take();
            }
            QCOMPARE(QueuedAnswers::takeShown(), (step == QStringLiteral("new")
                         ? QList<Shown>{{Box::Question, newPageQuestion}} : QList<Shown>{}));
            QCOMPARE(n->Panel1->text(), captionAfter);
            QCOMPARE(n->isVisible(), step != QStringLiteral("close"));
            QCOMPARE(bytesOf(pageFile(QStringLiteral("a"))), QByteArray("one\r\n"));
            QCOMPARE(QFile::exists(pageFile(QStringLiteral("b"))), step != QStringLiteral("delete"));
            return;
        }

        n->RichEdit1->setPlainText(QStringLiteral("one edited"));
        {
            FileSizeLimit full(4);
            QVERIFY(full.ok());
            if (step == QStringLiteral("close"))
                QueuedAnswers::question(false);
            else
                QueuedAnswers::message();
            take();
        }
        QCOMPARE(QueuedAnswers::takeShown(), (step == QStringLiteral("close")
                     ? QList<Shown>{{Box::Question, kWriteFailed + QLatin1Char('\n') + kCloseWithout}}
                     : QList<Shown>{{Box::Message, kWriteFailed}}));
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
        QueuedAnswers::question(false);
        QVERIFY(!n->close());
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Question, kWriteFailed + QLatin1Char('\n') + kScratchUnreadable
                                                            + QLatin1Char('\n') + kCloseWithout}}));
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

    // The scratch page's file out of reach of a write, four ways. A page left as it was read
    // is not written at all: closing and leaving it go through without a word. A changed
    // page that cannot be written asks whether to close without it: "نعم" closes the
    // notebook, or ends the program, and leaves the file as it was; "لا" keeps everything
    // on screen with the text typed.
    void aScratchPageThatCannotBeWrittenNeverHoldsTheWindowOrTheProgram_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("step");
        for (const char *cause : {"read-only folder", "full disk", "link", "over the read cap"})
            for (const char *step : {"unchanged, close", "unchanged, open a page", "unchanged, exit",
                                     "changed, close, yes", "changed, close, no",
                                     "changed, exit, yes", "changed, exit, no"})
                QTest::addRow("%s, %s", cause, step) << QString::fromLatin1(cause) << QString::fromLatin1(step);
    }

    void aScratchPageThatCannotBeWrittenNeverHoldsTheWindowOrTheProgram()
    {
        QFETCH(QString, cause);
        QFETCH(QString, step);
        const bool overCap = cause == QStringLiteral("over the read cap");
        const QString obs = data() + QStringLiteral("/obs");
        const QString page = QStringLiteral("ملاحظة قديمة");
        writePage(QStringLiteral("a"), "one\r\n");
        if (cause == QStringLiteral("link")) {
            const QString target = home->path() + QStringLiteral("/elsewhere.txt");
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(utf8(page + QStringLiteral("\r\n")));
            f.close();
            QVERIFY(QFile::link(target, obs));
        } else if (overCap) {
            QVERIFY(sparseFile(obs, kJustOverReadCap));
        } else {
            QFile f(obs);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(utf8(page + QStringLiteral("\r\n")));
        }
        {
            // A time long past, so that any write shows.
            QFile f(obs);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC),
                                  QFileDevice::FileModificationTime));
        }
        if (cause == QStringLiteral("read-only folder")) {
            UnwritableFolder probe(data());
            if (!probe.holds())
                QSKIP("the data folder cannot be made unwritable here");
        }
        restart();
        const FileState before = stateOf(obs);
        QCOMPARE(before.linkTarget.isEmpty(), cause != QStringLiteral("link"));

        TForm5 *n = notebook();
        const auto open = [&] {
            if (overCap)
                QueuedAnswers::message();
            openFromMenu();
            QTRY_VERIFY(!QueuedAnswers::pending());
            QCOMPARE(QueuedAnswers::takeShownTexts(), overCap ? QStringList{kScratchUnreadable} : QStringList{});
        };
        open();
        const QString shown = n->RichEdit1->toPlainText();
        // The page read, or the opening line where the file was not read.
        QCOMPARE(shown, overCap ? QStringLiteral("بسم الله الرحمن الرحيم") : page);
        if (step.startsWith(QStringLiteral("changed")))
            QTest::keyClicks(n->RichEdit1, "typed");
        const QString typed = n->RichEdit1->toPlainText();
        // The failure says why when it knows: a file not read whole, a file that is a link.
        const QString failure = overCap ? kWriteFailed + QLatin1Char('\n') + kScratchUnreadable
                                : cause == QStringLiteral("link") ? kWriteFailed + QLatin1Char('\n') + TextFile::kLinkLeftAsItIs
                                                                  : kWriteFailed;
        const bool yes = step.endsWith(QStringLiteral("yes"));
        if (step.startsWith(QStringLiteral("changed")))
            QueuedAnswers::question(yes);

        bool closed = false;
        bool ended = false;
        {
            std::optional<UnwritableFolder> readOnly;
            std::optional<FileSizeLimit> full;
            if (cause == QStringLiteral("read-only folder"))
                readOnly.emplace(data());
            else if (cause == QStringLiteral("full disk"))
                full.emplace(4);
            if (step.endsWith(QStringLiteral("open a page")))
                n->openPage(QStringLiteral("a"));
            else if (step.contains(QStringLiteral("exit")))
                ended = closeEndsTheProgram(closed);
            else
                closed = n->close();
        }
        QCOMPARE(stateOf(obs), before);

        if (step.startsWith(QStringLiteral("unchanged"))) {
            QCOMPARE(QueuedAnswers::takeShown(), QList<Shown>{});
            if (step.endsWith(QStringLiteral("open a page"))) {
                QCOMPARE(n->Panel1->text(), QStringLiteral("a"));
                QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("one"));
                return;
            }
            QVERIFY(closed);
            QVERIFY(!n->isVisible());
            if (step.endsWith(QStringLiteral("exit")))
                QVERIFY(ended);
            return;
        }

        const bool exit = step.contains(QStringLiteral("exit"));
        QCOMPARE(QueuedAnswers::takeShown(),
                 (QList<Shown>{{Box::Question, failure + QLatin1Char('\n') + (exit ? kEndWithout : kCloseWithout)}}));
        QCOMPARE(closed, yes);
        QCOMPARE(n->isVisible(), !yes);
        if (exit) {
            QCOMPARE(ended, yes);
            QCOMPARE(form->isVisible(), !yes);
            if (yes) {
                for (const QWidget *w : QApplication::topLevelWidgets())
                    QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
            }
        }
        if (!yes) {
            QCOMPARE(n->RichEdit1->toPlainText(), typed);
            return;
        }
        if (exit)
            return;
        // Closed without the page: opened again, it is the page as it was before the typing,
        // and closes at once.
        open();
        QCOMPARE(n->RichEdit1->toPlainText(), shown);
        QVERIFY(n->close());
        QCOMPARE(QueuedAnswers::takeShown(), QList<Shown>{});
        QCOMPARE(stateOf(obs), before);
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
        QTest::newRow("saved page, disk full, end anyway") << QStringLiteral("a") << true << true;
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
        bool ended = false;
        {
            FileSizeLimit full(diskFull ? 4 : RLIM_INFINITY);
            QVERIFY(full.ok());
            if (diskFull)
                QueuedAnswers::question(endAnyway);
            ended = closeEndsTheProgram(closed);
        }
        if (!diskFull) {
            QVERIFY(closed);
            QVERIFY(ended);
            QCOMPARE(QueuedAnswers::takeShown(), QList<Shown>{});
            QCOMPARE(bytesOf(file), QByteArray("typed before the end\r\n"));
            return;
        }
        QCOMPARE(QueuedAnswers::takeShownTexts(),
                 QStringList{kWriteFailed + QLatin1Char('\n') + kEndWithout});
        QCOMPARE(bytesOf(file), before);
        QCOMPARE(closed, endAnyway);
        QCOMPARE(ended, endAnyway);
        QCOMPARE(form->isVisible(), !endAnyway);
        QCOMPARE(n->isVisible(), !endAnyway);
        if (endAnyway)
            return;
        QCOMPARE(n->RichEdit1->toPlainText(), QStringLiteral("typed before the end"));
        // With room again, the next try ends the program and keeps the page.
        QVERIFY(closeEndsTheProgram(closed));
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
