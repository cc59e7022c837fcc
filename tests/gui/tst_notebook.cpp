// The notebook: the scratch page kept across runs, pages saved under names, opened, deleted
// and exported, refused names, and writes that fail.
#include "Notebook.h"
#include "QueuedAnswers.h"
#include "TriUtils.h"
#include "observation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "../core/FileSizeLimit.h"
#include "MainWindowTest.h"

using QueuedAnswers::Box;
using QueuedAnswers::Shown;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray utf8(const QString &s) { return s.toUtf8(); }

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

        // Typed after the window was last closed: the program's exit keeps nothing.
        openFromMenu();
        notebook()->RichEdit1->setPlainText(QStringLiteral("لن تحفظ"));
        form.reset();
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
};

QTEST_MAIN(TestNotebook)
#include "tst_notebook.moc"
