// Links in the data folder, through the windows that keep files there (saved verse and surah
// lists, saved item lists, notebook pages, code tables): in a folder that is a link a file is
// saved, listed, opened and deleted as anywhere; a file that is a link is listed and opened,
// but neither written through nor deleted, and the message says why.
#include "CodeTableWindow.h"
#include "CodeTables.h"
#include "ItemListWindow.h"
#include "NotebookWindow.h"
#include "SavedListsWindow.h"
#include "TriCodes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include "MainWindowTest.h"

using QueuedAnswers::Box;
using QueuedAnswers::Shown;

namespace {

enum class Kind { VerseList, SurahList, ItemList, NotebookPage, CodeTable };

const QString kLinkNote = QStringLiteral("\nهذا الملف رابط رمزي فتُرك كما هو");

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList names(const QListWidget *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->item(i)->text();
    return out;
}

// A code table whose codes are 7, 8, ... 42.
QStringList codeTable()
{
    QStringList lines{CodeTables::kHeading};
    for (int k = 1; k <= 36; ++k)
        lines << QString::number(k + 6);
    return lines;
}

} // namespace

class TestDataLinks : public MainWindowTest
{
    Q_OBJECT

    QString data() const { return home->path() + QStringLiteral("/ririr_i2.5"); }
    QString outside() const { return home->path() + QStringLiteral("/elsewhere"); }

    // The folder of the kind's files, in the data folder (the data folder itself for the code
    // tables), and the file of a name there.
    QString folderOf(Kind k) const
    {
        switch (k) {
        case Kind::VerseList: return data() + QStringLiteral("/ayate");
        case Kind::SurahList: return data() + QStringLiteral("/souar");
        case Kind::ItemList: return data() + QStringLiteral("/qaima");
        case Kind::NotebookPage: return data() + QStringLiteral("/saf7a");
        case Kind::CodeTable: return data();
        }
        return {};
    }
    static QString extensionOf(Kind k)
    {
        switch (k) {
        case Kind::VerseList: return QStringLiteral(".ayate");
        case Kind::SurahList: return QStringLiteral(".souar");
        case Kind::ItemList: return QStringLiteral(".qaima");
        case Kind::NotebookPage: return QStringLiteral(".saf7a");
        case Kind::CodeTable: return QStringLiteral(".ihsao");
        }
        return {};
    }
    // What a saved file of the kind holds, as the program writes it.
    static QByteArray contentOf(Kind k)
    {
        switch (k) {
        case Kind::VerseList: return "0005\r\n0006\r\n";
        case Kind::SurahList: return "001\r\n002\r\n";
        case Kind::ItemList: return "\xEF\xBB\xBF" + QStringLiteral("ب\r\n").toUtf8();
        case Kind::NotebookPage: return "page\r\n";
        case Kind::CodeTable: return (codeTable().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
        }
        return {};
    }
    // The message of a delete refused because the file is a link.
    static QString refusedDelete(Kind k, const QString &name)
    {
        switch (k) {
        case Kind::VerseList:
        case Kind::SurahList: return QStringLiteral("تعذر حذف هذه القائمة") + kLinkNote;
        case Kind::ItemList: return QStringLiteral("تعذر حذف القائمة\n") + name + kLinkNote;
        case Kind::NotebookPage: return QStringLiteral("تعذر حذف الصفحة") + kLinkNote;
        case Kind::CodeTable: return TForm9::kDeleteFailed + kLinkNote;
        }
        return {};
    }

    QListWidget *listOf(Kind k) const
    {
        switch (k) {
        case Kind::VerseList:
        case Kind::SurahList: return form->windows.form13->ListBox1;
        case Kind::ItemList: return form->windows.form4->ListBox2;
        case Kind::NotebookPage: return form->windows.form5->ListBox1;
        case Kind::CodeTable: return form->windows.form9->ListBox1;
        }
        return nullptr;
    }

    // The window of the kind lists its files again.
    void refill(Kind k)
    {
        switch (k) {
        case Kind::VerseList: form->windows.form13->fill(true); break;
        case Kind::SurahList: form->windows.form13->fill(false); break;
        case Kind::ItemList: form->windows.form4->show(); break;
        case Kind::NotebookPage: form->windows.form5->listPages(); break;
        case Kind::CodeTable: form->windows.form9->listNames(); break;
        }
    }

    // The main table shows what the kind's lists hold.
    void tableOfTheKind(Kind k)
    {
        if (k == Kind::SurahList)
            form->BitBtn2Click();
    }

    // Saves under the name through the kind's command, answering its name box (and the
    // message that follows, when one is expected).
    void save(Kind k, const QString &name, bool message = false)
    {
        QueuedAnswers::text(name);
        if (message)
            QueuedAnswers::message();
        switch (k) {
        case Kind::VerseList:
        case Kind::SurahList:
            form->showSavedList(k == Kind::VerseList, k == Kind::VerseList ? QVector<int>{5, 6} : QVector<int>{1, 2});
            form->PopupMenu1Popup();
            form->findChild<QAction *>(QStringLiteral("N157"))->trigger();
            break;
        case Kind::ItemList:
            form->windows.form4->appendAll({QStringLiteral("ب")});
            form->windows.form4->N9Click();
            break;
        case Kind::NotebookPage:
            form->windows.form5->RichEdit1->setPlainText(QStringLiteral("page"));
            form->windows.form5->PopupMenu1Popup();
            form->windows.form5->N8->trigger();
            break;
        case Kind::CodeTable:
            for (int k = 1; k <= 36; ++k)
                form->windows.form9->setCode(k, codeTable()[k]);
            form->windows.form9->BitBtn1Click();
            break;
        }
    }

    // Opens the listed name through the kind's window; true when what it shows is the
    // content of contentOf.
    bool open(Kind k, const QString &name)
    {
        QListWidget *list = listOf(k);
        const int row = int(names(list).indexOf(name));
        if (row < 0)
            return false;
        list->setCurrentRow(row);
        switch (k) {
        case Kind::VerseList:
        case Kind::SurahList:
            form->windows.form13->ListBox1DblClick();
            return grid()->RowCount() == 3;
        case Kind::ItemList:
            form->windows.form4->ma7w();
            form->windows.form4->loadSaved(row);
            return form->windows.form4->items() == QStringList{QStringLiteral("ب")};
        case Kind::NotebookPage:
            form->windows.form5->openPage(name);
            return form->windows.form5->RichEdit1->toPlainText() == QStringLiteral("page");
        case Kind::CodeTable:
            form->windows.form9->ListBox1DblClick();
            return Tri::shif[0] == 7 && Tri::shif[35] == 42;
        }
        return false;
    }

    // Deletes the listed name through the kind's window, as its Delete key does.
    void remove(Kind k, const QString &name)
    {
        QListWidget *list = listOf(k);
        const int row = int(names(list).indexOf(name));
        QVERIFY(row >= 0);
        list->setCurrentRow(row);
        switch (k) {
        case Kind::VerseList:
        case Kind::SurahList: form->windows.form13->deleteSelected(); break;
        case Kind::ItemList: form->windows.form4->deleteSaved(row); break;
        case Kind::NotebookPage: form->windows.form5->deletePage(name); break;
        case Kind::CodeTable: form->windows.form9->deleteSelected(); break;
        }
    }

    void kinds()
    {
        QTest::addColumn<int>("kindRow");
        QTest::newRow("verse list") << int(Kind::VerseList);
        QTest::newRow("surah list") << int(Kind::SurahList);
        QTest::newRow("item list") << int(Kind::ItemList);
        QTest::newRow("notebook page") << int(Kind::NotebookPage);
        QTest::newRow("code table") << int(Kind::CodeTable);
    }

private slots:
    void init() { startQueued(); }
    void cleanup()
    {
        form->windows.form4->hide();
        QVERIFY(!QueuedAnswers::pending());
        QueuedAnswers::setCancelUnqueued(false);
        QueuedAnswers::clear();
    }

    void aFolderThatIsALinkKeepsTheFiles_data() { kinds(); }
    void aFolderThatIsALinkKeepsTheFiles()
    {
        QFETCH(int, kindRow);
        const Kind kind = Kind(kindRow);
        // The kind's folder leads out of the data folder (for the code tables the data folder
        // itself does).
        const QString kept = outside() + QStringLiteral("/kept");
        QVERIFY(QDir().mkpath(kept));
        if (kind == Kind::CodeTable)
            QVERIFY(QDir(data()).removeRecursively());
        QVERIFY(QFile::link(kept, folderOf(kind)));
        tableOfTheKind(kind);
        const QString there = kept + QStringLiteral("/L") + extensionOf(kind);

        save(kind, QStringLiteral("L"));
        QCOMPARE(QueuedAnswers::takeShown().size(), 1);  // the name box, and no message
        QCOMPARE(bytesOf(there), contentOf(kind));
        QVERIFY(!QFileInfo(there).isSymLink());
        refill(kind);
        QVERIFY(names(listOf(kind)).contains(QStringLiteral("L")));
        QVERIFY(open(kind, QStringLiteral("L")));

        remove(kind, QStringLiteral("L"));
        QCOMPARE(QueuedAnswers::takeShown(), QList<Shown>{});
        QVERIFY(!QFileInfo::exists(there));
        refill(kind);
        QVERIFY(!names(listOf(kind)).contains(QStringLiteral("L")));
        QVERIFY(QFileInfo(folderOf(kind)).isSymLink());
    }

    void aFileThatIsALinkIsOpenedButNotDeleted_data() { kinds(); }
    void aFileThatIsALinkIsOpenedButNotDeleted()
    {
        QFETCH(int, kindRow);
        const Kind kind = Kind(kindRow);
        QVERIFY(QDir().mkpath(outside()));
        QVERIFY(QDir().mkpath(folderOf(kind)));
        const QString target = outside() + QStringLiteral("/kept.txt");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contentOf(kind));
        f.close();
        const QString link = folderOf(kind) + QStringLiteral("/L") + extensionOf(kind);
        QVERIFY(QFile::link(target, link));
        tableOfTheKind(kind);
        refill(kind);
        QVERIFY(open(kind, QStringLiteral("L")));
        QueuedAnswers::takeShown();

        QueuedAnswers::message();
        remove(kind, QStringLiteral("L"));
        QCOMPARE(QueuedAnswers::takeShown(), (QList<Shown>{{Box::Message, refusedDelete(kind, QStringLiteral("L"))}}));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(bytesOf(target), contentOf(kind));
        QVERIFY(names(listOf(kind)).contains(QStringLiteral("L")));
    }

    // The files written over without a name being asked: the page shown in the notebook and
    // the current code table. Refused and told when they are links.
    void aPageThatIsALinkIsNotWrittenThrough()
    {
        QVERIFY(QDir().mkpath(outside()));
        QVERIFY(QDir().mkpath(folderOf(Kind::NotebookPage)));
        const QString target = outside() + QStringLiteral("/kept.txt");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("page\r\n");
        f.close();
        QVERIFY(QFile::link(target, folderOf(Kind::NotebookPage) + QStringLiteral("/L.saf7a")));
        TForm5 *n = form->windows.form5;
        n->listPages();
        n->openPage(QStringLiteral("L"));
        n->RichEdit1->setPlainText(QStringLiteral("edited"));
        QueuedAnswers::takeShown();
        QueuedAnswers::message();
        QVERIFY(!n->saveShown());
        QCOMPARE(QueuedAnswers::takeShown(),
                 (QList<Shown>{{Box::Message, QStringLiteral("تعذر حفظ الصفحة") + kLinkNote}}));
        QCOMPARE(bytesOf(target), QByteArray("page\r\n"));
        QVERIFY(QFileInfo(folderOf(Kind::NotebookPage) + QStringLiteral("/L.saf7a")).isSymLink());
    }

    void aCurrentCodeTableThatIsALinkIsNotWrittenThrough()
    {
        QVERIFY(QDir().mkpath(outside()));
        const QString shifro = data() + QStringLiteral("/shifro");
        QVERIFY(QFile::link(outside() + QStringLiteral("/new.txt"), shifro));
        save(Kind::CodeTable, QStringLiteral("L"), true);
        QCOMPARE(QueuedAnswers::takeShown().value(1), (Shown{Box::Message, TForm9::kSavedNotCurrent + kLinkNote}));
        QVERIFY(QFileInfo(shifro).isSymLink());
        QVERIFY(!QFileInfo::exists(outside() + QStringLiteral("/new.txt")));
    }
};

QTEST_MAIN(TestDataLinks)
#include "tst_datalinks.moc"
