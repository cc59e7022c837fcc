// The shared save dialog of the text exports: the completed name, the question before a file
// is replaced, the bytes written and a write that fails.
#include "SaveDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "../core/UnwritableFolder.h"
#include "Modal.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using QueuedAnswers::Box;

// A file that cannot be opened yields the marker text rather than an empty array. A missing file
// then fails a comparison with a readable value instead of matching an expected empty content.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// QVERIFY and QCOMPARE here return only from this helper. The failure is still recorded against
// the running test.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The whole text is compared, so any change to the dialog's wording must be made here too. The
// path sits between Unicode left-to-right isolate marks, so it reads in order inside the
// right-to-left text.
QString replaceQuestion(const QString &path)
{
    return QStringLiteral("هذا الملف موجود سابقا\n\u2066") + path + QStringLiteral("\u2069\nهل تريد استبداله ؟");
}

QString failedMessage(const QString &path)
{
    return QStringLiteral("تعذر حفظ الملف\n\u2066") + path + QStringLiteral("\u2069");
}

// Lets no file of this process grow beyond a few bytes, as a full disk would.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first. A write past the limit then fails with an error instead of ending
    // the process. Only the soft limit drops to 8 bytes, so the old limit can still be restored.
    FileSizeLimit()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit is restored before the handler. No write after this point can raise SIGXFSZ under
    // the default action.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Both limits as they were. The constructor copies them into `small` and lowers only rlim_cur.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// `home` lives for the whole run, while `dir` is renewed for every test function and row by
// init().
class TestSaveDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Held by pointer so init() and the link rows can replace it. A reset deletes the previous
    // temporary folder.
    std::unique_ptr<QTemporaryDir> dir;
    QString at(const QString &name) const { return dir->filePath(name); }

private slots:
    // A box the test does not expect is answered as cancelled and fails the comparison of
    // what was shown, instead of waiting for a user.
    // HOME is a folder of the test's own, so that nothing the dialogs keep lands in the user's.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        QueuedAnswers::setCancelUnqueued(true);
    }

    void init()
    {
        // Each test function and each data row gets a fresh folder. Without this, a file left by
        // an earlier row would bring up a replace question that this row does not queue. Clearing
        // drops answers that a failed row left unused, so they cannot answer the next row's boxes.
        dir = std::make_unique<QTemporaryDir>();
        QueuedAnswers::clear();
    }

    // The filter alternates name and pattern, and the index starts at 1. With
    // "Word|*.doc|TXT|*.txt", index 1 gives .doc and index 2 gives .txt.
    void nameCompletedByTheChosenFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("extension");   // always appended, whatever the filter
        QTest::addColumn<QString>("completed");
        QTest::newRow("word") << "Word|*.doc|TXT|*.txt" << 1 << "a" << "" << "a.doc";
        QTest::newRow("text") << "Word|*.doc|TXT|*.txt" << 2 << "a" << "" << "a.txt";
        QTest::newRow("report, text") << "Word|*.doc|txt|*.txt" << 2 << "report" << "" << "report.txt";
        QTest::newRow("word only") << "Word|*.doc" << 1 << "page" << "" << "page.doc";
        QTest::newRow("manual") << "Pdf|*.pdf" << 1 << "manual" << "" << "manual.pdf";
        // The extension is appended also to a name that already ends in one.
        QTest::newRow("typed with .doc") << "Word|*.doc|TXT|*.txt" << 1 << "a.doc" << "" << "a.doc.doc";
        QTest::newRow("typed with .txt") << "Word|*.doc|TXT|*.txt" << 2 << "a.txt" << "" << "a.txt.txt";
        QTest::newRow("typed with the other one") << "Word|*.doc|TXT|*.txt" << 2 << "a.doc" << "" << "a.doc.txt";
        // The letters lists append ".doc" under any filter.
        QTest::newRow("letters list under text") << "Word|*.doc|TXT|*.txt" << 2 << "letters" << ".doc"
                                                 << "letters.doc";
        QTest::newRow("an index past the filters") << "Word|*.doc|TXT|*.txt" << 5 << "a" << "" << "a.txt";
    }

    void nameCompletedByTheChosenFilter()
    {
        QFETCH(QString, filter);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, extension);
        QFETCH(QString, completed);
        SaveDialog &d = SaveDialog::shared();
        d.setFilter(filter);
        QueuedAnswers::save(at(typed), index);
        QCOMPARE(d.choose(extension), at(completed));
        // takeShown returns the boxes in the order shown and empties the record, so later checks
        // see only new boxes.
        QCOMPARE(QueuedAnswers::takeShown(), (QList<QueuedAnswers::Shown>{{Box::Save, filter}}));
        // The dialog keeps the completed name and the filter chosen for the next time.
        QCOMPARE(d.fileName(), at(completed));
        // The filter count comes from the '|' count. For "Word|*.doc" that is (1+1)/2 = 1, so the
        // index is clamped to 1.
        QCOMPARE(d.filterIndex(), qMin(index, int(filter.count(QLatin1Char('|')) + 1) / 2));
        QVERIFY(!QFileInfo::exists(at(completed)));   // choosing writes nothing

        // A cancelled dialog gives no name and leaves what the dialog kept.
        QueuedAnswers::save(QString());
        QCOMPARE(d.choose(extension), QString());
        QCOMPARE(d.fileName(), at(completed));
    }

    void replacingAnExistingFileIsAskedAboutTheCompletedName_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("result");       // SaveDialog::Result
        QTest::addColumn<QString>("written");  // the file that holds the new lines, if any
        const int saved = int(SaveDialog::Result::Saved), cancelled = int(SaveDialog::Result::Cancelled);
        QTest::newRow("a.txt exists, a typed, declined") << "a.txt" << "a" << 2 << true << false << cancelled << "";
        QTest::newRow("a.txt exists, a typed, replaced") << "a.txt" << "a" << 2 << true << true << saved << "a.txt";
        // The typed name exists but the completed one does not: nothing to ask.
        QTest::newRow("a exists, a typed") << "a" << "a" << 2 << false << false << saved << "a.txt";
        QTest::newRow("a.txt exists, a.txt typed") << "a.txt" << "a.txt" << 2 << false << false << saved
                                                   << "a.txt.txt";
        QTest::newRow("a.txt exists, word chosen") << "a.txt" << "a" << 1 << false << false << saved << "a.doc";
    }

    void replacingAnExistingFileIsAskedAboutTheCompletedName()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(int, index);
        QFETCH(bool, asked);
        QFETCH(bool, yes);
        QFETCH(int, result);
        QFETCH(QString, written);
        // The CRLF ending keeps the old bytes distinct from the new "new\r\n".
        const QByteArray old("old contents\r\n");
        put(at(existing), old);
        const QString completed = at(typed + (index == 1 ? QStringLiteral(".doc") : QStringLiteral(".txt")));

        QueuedAnswers::save(at(typed), index);
        if (asked)
            QueuedAnswers::question(yes);
        const QString filter = QString::fromLatin1(SaveDialog::kWordOrText);
        const auto r = SaveDialog::shared().saveLines(filter, {QStringLiteral("new")},
                                                      SaveDialog::Encoding::SystemCodePage);
        QCOMPARE(int(r), result);
        QList<QueuedAnswers::Shown> shown{{Box::Save, filter}};
        if (asked)
            shown.append({Box::Question, replaceQuestion(completed)});
        QCOMPARE(QueuedAnswers::takeShown(), shown);
        // No queued answer may be left unused: a question that was queued but never asked fails
        // here.
        QVERIFY(!QueuedAnswers::pending());

        if (written.isEmpty()) {
            QCOMPARE(contents(at(existing)), old);
        } else {
            // Under the system code page no byte-order mark comes first, and the single line ends
            // in CRLF.
            QCOMPARE(contents(at(written)), QByteArray("new\r\n"));
            if (written != existing)
                QCOMPARE(contents(at(existing)), old);
        }
        // Only the files the table names are there: no temporary file is left behind.
        QStringList expected{existing};
        if (!written.isEmpty() && written != existing)
            expected << written;
        expected.sort();
        // QDir::Hidden is included so a dot-named temporary file would also be caught.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void theFileDialogOpensOnTheLastNameAndFilter()
    {
        SaveDialog &d = SaveDialog::shared();
        d.setFilter(QString::fromLatin1(SaveDialog::kWordOrText));
        // The first choice leaves the name "first.txt" and filter index 2 kept, and the real
        // dialog must start from these.
        QueuedAnswers::save(at(QStringLiteral("first")), 2);
        QCOMPARE(d.choose(), at(QStringLiteral("first.txt")));
        QueuedAnswers::takeShown();

        // This time the file dialog itself is shown and answered.
        QueuedAnswers::setCancelUnqueued(false);
        const auto restore = qScopeGuard([] { QueuedAnswers::setCancelUnqueued(true); });
        QStringList filters;
        QString startFilter, startName, startFolder;
        bool asksItself = true;
        onModal([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            startFilter = dialog->selectedNameFilter();
            // Canonical paths let a temporary folder reached through a link compare equal to its
            // real path.
            startFolder = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                startName = edit->text();
            asksItself = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectNameFilter(QStringLiteral("Word (*.doc)"));
            dialog->selectFile(at(QStringLiteral("second")));
            QMetaObject::invokeMethod(dialog, "accept");   // the save button
        });
        // "second" under the Word filter completes to second.doc, and the kept filter index
        // becomes 1.
        QCOMPARE(d.choose(), at(QStringLiteral("second.doc")));
        QCOMPARE(filters, (QStringList{QStringLiteral("Word (*.doc)"), QStringLiteral("TXT (*.txt)")}));
        QCOMPARE(startFilter, QStringLiteral("TXT (*.txt)"));
        QCOMPARE(startName, QStringLiteral("first.txt"));
        QCOMPARE(startFolder, QFileInfo(dir->path()).canonicalFilePath());
        // The dialog would ask about the name typed; the question is asked about the completed one.
        QVERIFY(!asksItself);
        QCOMPARE(d.filterIndex(), 1);
        // The real dialog answered through onModal is not recorded as a queued box.
        QVERIFY(QueuedAnswers::takeShown().isEmpty());
    }

    void linesEndInCrLfWithTheByteOrderMarkWhereAsked_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("utf-8 with byte-order mark") << int(SaveDialog::Encoding::Utf8WithBom)
                                                    << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("system code page") << int(SaveDialog::Encoding::SystemCodePage) << QByteArray();
    }

    void linesEndInCrLfWithTheByteOrderMarkWhereAsked()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, start);
        SaveDialog::shared().setFilter(QString::fromLatin1(SaveDialog::kWordOrText));
        QueuedAnswers::save(at(QStringLiteral("out")), 2);
        // The empty line and the padded line show that lines are written as given, with an empty
        // line yielding a bare CRLF.
        const QStringList lines = {QStringLiteral("بسم الله"), QString(), QStringLiteral("  x  ")};
        QCOMPARE(SaveDialog::shared().saveLines(lines, SaveDialog::Encoding(encoding)), SaveDialog::Result::Saved);
        // "بسم الله": ب س م, a blank, ا ل ل ه, each letter two bytes in UTF-8.
        const QByteArray words("\xD8\xA8\xD8\xB3\xD9\x85 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87");
        // That is 3 bytes of mark, the 15 bytes above, then CRLF after every line including the
        // last.
        QCOMPARE(contents(at(QStringLiteral("out.txt"))), start + words + "\r\n\r\n  x  \r\n");
    }

    void aFailedWriteIsToldAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("write cut short") << "write cut short";
        QTest::newRow("a folder of that name") << "folder";
        QTest::newRow("a link in the data folder") << "link";
        QTest::newRow("a dangling link in the data folder") << "dangling link";
    }

    void aFailedWriteIsToldAndKeepsTheOldFile()
    {
        QFETCH(QString, how);
        const bool folder = how == QLatin1String("folder");
        const bool dangling = how == QLatin1String("dangling link");
        // A dangling link is handled as a link everywhere below, with no target file made.
        const bool link = how == QLatin1String("link") || dangling;
        // A file of the data folder that is a link to the user's file, or to no file, is not
        // written through; nor is its replacing asked about, since it will not be replaced.
        const QString data = home.filePath(QStringLiteral("ririr_i2.5"));
        if (link) {
            QVERIFY(QDir().mkpath(data));
            // For link rows the working folder becomes a new temporary folder under the data
            // folder, so a.txt is created there.
            dir = std::make_unique<QTemporaryDir>(data + QStringLiteral("/XXXXXX"));
        }
        const QString completed = at(QStringLiteral("a.txt"));
        const QString target = home.filePath(dangling ? QStringLiteral("nowhere.txt") : QStringLiteral("users.txt"));
        const QByteArray old("old contents\r\n");
        if (folder) {
            QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("a.txt")));
        } else if (link) {
            if (!dangling)
                put(target, old);
            // completed becomes a symbolic link pointing at target.
            QVERIFY(QFile::link(target, completed));
        } else {
            put(completed, old);
        }
        const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        QueuedAnswers::save(at(QStringLiteral("a")), 2);
        // Only an existing plain file brings the replace question. A folder or a link does not.
        const bool asked = !folder && !link;
        if (asked)
            QueuedAnswers::question(true);
        // Every row expects the failure message box.
        QueuedAnswers::message();
        // Twenty equal lines, far more bytes than the 8-byte limit of FileSizeLimit lets through.
        const QStringList lines(20, QStringLiteral("سطر طويل بما يكفي لتجاوز الحد"));
        SaveDialog::Result r;
        if (how == QLatin1String("read-only folder")) {
            // If the folder cannot be made unwritable, the row is skipped rather than failed.
            UnwritableFolder unwritable(dir->path());
            if (!unwritable.holds())
                QSKIP("this folder cannot be made unwritable here");
            r = SaveDialog::shared().saveLines(lines, SaveDialog::Encoding::Utf8WithBom);
        } else if (how == QLatin1String("write cut short")) {
            // The limit holds only during saveLines, and its destructor restores it before the
            // files are read back.
            FileSizeLimit limit;
            r = SaveDialog::shared().saveLines(lines, SaveDialog::Encoding::Utf8WithBom);
        } else {
            r = SaveDialog::shared().saveLines(lines, SaveDialog::Encoding::Utf8WithBom);
        }
        QCOMPARE(r, SaveDialog::Result::Failed);
        // filter() returns the filter the dialog kept, which is the one the save box was shown
        // with.
        QList<QueuedAnswers::Shown> shown{{Box::Save, SaveDialog::shared().filter()}};
        if (asked)
            shown.append({Box::Question, replaceQuestion(completed)});
        shown.append({Box::Message, failedMessage(completed)
                                        + (link ? QStringLiteral("\nهذا الملف رابط رمزي فتُرك كما هو") : QString())});
        QCOMPARE(QueuedAnswers::takeShown(), shown);
        QVERIFY(!QueuedAnswers::pending());
        if (folder)
            QVERIFY(QFileInfo(completed).isDir());
        else if (dangling)
            QVERIFY(!QFileInfo::exists(target));
        else
            QCOMPARE(contents(completed), old);
        // The link must still be a link to the same target, not replaced by a regular file.
        if (link)
            QCOMPARE(QFileInfo(completed).symLinkTarget(), target);
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
};

// The generated main creates the application object and runs each private slot in declaration
// order.
QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
