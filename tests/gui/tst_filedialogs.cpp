// The program's file dialogs, the save dialog of the exports and the open dialog of the
// imports: Qt's own texts in Arabic, paths and filters left to right in the right-to-left
// dialog, and Qt's history of the dialogs kept in the data folder, never elsewhere in the home
// folder nor through a link.
#include "FileDialog.h"
#include "SaveDialog.h"
#include "Settings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "Modal.h"

#include <functional>

namespace {

bool hasArabic(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF)
            return true;
    return false;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    QString folder;   // where the dialogs are used: a folder of the user's, out of the data folder

    QString dataFolder() const { return home->filePath(QStringLiteral("ririr_i2.5")); }

    enum class Kind { Save, Open };

    // Runs the dialog of the kind (the save dialog of the exports or the open dialog of the
    // imports), looks at it once shown with look(), then accepts it: the export is saved as
    // "new.txt" of the folder, "report.txt" of the folder is opened.
    void runDialog(Kind kind, const std::function<void(QFileDialog *)> &look)
    {
        QueuedAnswers::setCancelUnqueued(false);
        const auto restore = qScopeGuard([] { QueuedAnswers::setCancelUnqueued(true); });
        bool shown = false;
        onModal([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog) {
                w->close();
                return;
            }
            shown = true;
            look(dialog);   // what it finds wrong is recorded; the dialog is answered anyway
            dialog->selectFile(folder + (kind == Kind::Save ? QStringLiteral("/new") : QStringLiteral("/report.txt")));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        if (kind == Kind::Save) {
            SaveDialog::shared().setFilter(QString::fromLatin1(SaveDialog::kWordOrText));
            QCOMPARE(SaveDialog::shared().saveLines({QStringLiteral("x")}, SaveDialog::Encoding::Utf8WithBom,
                                                    QStringLiteral(".txt")),
                     SaveDialog::Result::Saved);
        } else {
            QCOMPARE(FileDialog::openFile(nullptr, QStringLiteral("TXT (*.txt)")), folder + QStringLiteral("/report.txt"));
        }
        QVERIFY(shown);
    }

private slots:
    void initTestCase()
    {
        FileDialog::setUpApplication();   // as the program's start does
        QueuedAnswers::setCancelUnqueued(true);
    }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toLocal8Bit());
        QVERIFY(Settings::ensureDataFolder());
        folder = home->filePath(QStringLiteral("documents"));
        QVERIFY(QDir().mkpath(folder));
        put(folder + QStringLiteral("/report.txt"), "old\r\n");
        QueuedAnswers::clear();
    }

    void qtsOwnTextsAreArabic()
    {
        for (const Kind kind : {Kind::Save, Kind::Open}) {
            QStringList texts;
            runDialog(kind, [&](QFileDialog *dialog) {
                auto *box = dialog->findChild<QDialogButtonBox *>();
                QVERIFY(box);
                for (QAbstractButton *button : box->buttons())
                    texts << button->text();   // the accept button and Cancel
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    if (!label->text().isEmpty())
                        texts << label->text();   // "Look in:", "File name:", "Files of type:"
                // The type column, as drawn, of a folder and of a file.
                auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
                QVERIFY(view);
                auto *model = qobject_cast<QFileSystemModel *>(view->model());
                QVERIFY(model);
                for (const QString &path : {folder, folder + QStringLiteral("/report.txt")}) {
                    const QModelIndex type = model->index(path).siblingAtColumn(2);
                    auto *delegate = dynamic_cast<FileListDelegate *>(view->itemDelegateForIndex(type));
                    QVERIFY(delegate);
                    texts << delegate->shownText(type);
                }
            });
            QVERIFY(texts.size() >= 5);
            for (const QString &text : texts)
                QVERIFY2(hasArabic(text), qPrintable(text));
        }
        // Edit boxes' context menus.
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        int actions = 0;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++actions;
            QVERIFY2(hasArabic(action->text()), qPrintable(action->text()));
        }
        QVERIFY(actions >= 5);
    }

    void pathsAndFiltersReadLeftToRight()
    {
        for (const Kind kind : {Kind::Save, Kind::Open}) {
            runDialog(kind, [&](QFileDialog *dialog) {
                QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
                QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));   // Qt's own, on every desktop
                for (const char *name : {"lookInCombo", "fileNameEdit", "fileTypeCombo"}) {
                    auto *widget = dialog->findChild<QWidget *>(QLatin1String(name));
                    QVERIFY2(widget, name);
                    QVERIFY2(widget->layoutDirection() == Qt::LeftToRight, name);
                }
                // Every cell of the file list reads in its own direction: "/" of a date or a
                // Latin name is not carried to the far end by the right-to-left list.
                for (const char *name : {"listView", "treeView"}) {
                    auto *view = dialog->findChild<QAbstractItemView *>(QLatin1String(name));
                    QVERIFY2(view, name);
                    auto *model = qobject_cast<QFileSystemModel *>(view->model());
                    QVERIFY(model);
                    const QModelIndex file = model->index(folder + QStringLiteral("/report.txt"));
                    QVERIFY(file.isValid());
                    for (int column = 0; column < model->columnCount(file.parent()); ++column) {
                        const QModelIndex cell = file.siblingAtColumn(column);
                        auto *delegate = dynamic_cast<FileListDelegate *>(view->itemDelegateForIndex(cell));
                        QVERIFY(delegate);
                        const QString shown = delegate->shownText(cell);
                        QVERIFY2(shown.startsWith(QChar(0x2068)) && shown.endsWith(QChar(0x2069)),
                                 qPrintable(shown));
                        if (column != 2)   // the type column speaks Arabic
                            QCOMPARE(shown.mid(1, shown.size() - 2), cell.data().toString());
                    }
                }
            });
        }
    }

    void historyIsKeptInTheDataFolder()
    {
        for (const Kind kind : {Kind::Save, Kind::Open}) {
            init();
            runDialog(kind, [](QFileDialog *) {});
            if (kind == Kind::Save)
                QCOMPARE(contents(folder + QStringLiteral("/new.txt")), QByteArray("\xEF\xBB\xBFx\r\n"));
            const QString history = dataFolder() + QStringLiteral("/QtProject.conf");
            QVERIFY2(QFileInfo(history).isFile(), qPrintable(history));
            QSettings written(history, QSettings::IniFormat);
            QCOMPARE(written.value(QStringLiteral("FileDialog/lastVisited")).toString(),
                     QUrl::fromLocalFile(folder).toString());
            // Nothing else in the home folder: no ".config".
            QCOMPARE(QDir(home->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     (QStringList{QStringLiteral("documents"), QStringLiteral("ririr_i2.5")}));
        }
    }

    void historyIsNotWrittenThroughALinkMadeWhileTheDialogIsOpen()
    {
        for (const Kind kind : {Kind::Save, Kind::Open}) {
            init();
            const QString mine = folder + QStringLiteral("/mine.conf");
            put(mine, "[mine]\nkept=1\n");
            runDialog(kind, [&](QFileDialog *) {
                QVERIFY(QFile::link(mine, dataFolder() + QStringLiteral("/QtProject.conf")));
            });
            QCOMPARE(contents(mine), QByteArray("[mine]\nkept=1\n"));
            QVERIFY(QFileInfo(dataFolder() + QStringLiteral("/QtProject.conf")).isSymLink());
            QVERIFY(!QFileInfo::exists(home->filePath(QStringLiteral(".config"))));
        }
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
