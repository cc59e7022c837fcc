// A walk over every menu of the program: each enabled item of the main window's menus, of the
// popup menus of the main window and of the windows it owns is chosen in turn, with every box
// cancelled and every other modal window closed. Nothing may crash, and every window of the
// program must have opened from some item or key.
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include "AboutBox.h"
#include "BetweenVersesWindow.h"
#include "CodeTableWindow.h"
#include "ComparisonWindow.h"
#include "DisplayHeightSlider.h"
#include "DivisionChooser.h"
#include "GoToVerseDialog.h"
#include "GroupTableWindow.h"
#include "ItemListWindow.h"
#include "NotebookWindow.h"
#include "NumberAnalysisWindow.h"
#include "NumericOrderingWindow.h"
#include "PhraseSortWindow.h"
#include "RepetitionOfRepetitionWindow.h"
#include "SavedListsWindow.h"
#include "SingleSurahChooser.h"
#include "StartSettingsDialog.h"
#include "TableStatisticsWindow.h"
#include "TypedTextWindow.h"
#include "VerseChooser.h"
#include "WeightPatternWindow.h"
#include "WordSortWindow.h"

#include "SavedLists.h"

#include "MainWindowTest.h"

namespace {

// Records the top-level windows shown.
class ShownWindows : public QObject
{
public:
    QSet<const QWidget *> shown;
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Show && obj->isWidgetType() && static_cast<QWidget *>(obj)->isWindow())
            shown.insert(static_cast<QWidget *>(obj));
        return false;
    }
};

// Stands in for the desktop: the files and pages asked to be opened go nowhere.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

} // namespace

class TestWalk : public MainWindowTest
{
    Q_OBJECT

    UrlSink sink;
    ShownWindows windowsShown;
    QTimer closer;
    QByteArray oldPath;
    int chosen = 0;
    QMenu *lastPopup = nullptr;             // the popup the closer closed last
    QHash<QMenu *, QWidget *> openers;      // the widget whose context menu request opens a popup
    QSet<QString> opened;                   // the windows seen open, by their name in Windows

    // Every window of the program, by its name in Windows.
    QList<QPair<QString, const QWidget *>> programWindows() const
    {
        const Windows &w = form->windows;
        return {{"Form2", w.Form2},       {"Form8", w.Form8},           {"Ikhtiyar_Souar", w.Ikhtiyar_Souar},
                {"bayna_alayate", w.bayna_alayate}, {"form3", w.form3}, {"formunit", w.formunit},
                {"form31", w.form31},     {"form4", w.form4},           {"mo9raana", w.mo9raana},
                {"form6", w.form6},       {"form5", w.form5},           {"propose", w.propose},
                {"form13", w.form13},     {"tawsi3a", w.tawsi3a},       {"form11", w.form11},
                {"form20", w.form20},     {"ikhtiayr_soar_2", w.ikhtiayr_soar_2}, {"ihsaa", w.ihsaa},
                {"tikrar_atikrar", w.tikrar_atikrar}, {"form14", w.form14}, {"form15", w.form15},
                {"form9", w.form9}};
    }

    // Notes the windows of the present main window that have been shown.
    void noteOpened()
    {
        for (const auto &w : programWindows())
            if (windowsShown.shown.contains(w.second))
                opened.insert(w.first);
    }

    void beforeWindow() override
    {
        // A saved verse list, so that the table menu offers the saved lists window.
        QVERIFY(Settings::ensureDataFolder());
        QVERIFY(QDir().mkpath(SavedLists::folder(true)));
        QVERIFY(TextFile::writeLines(SavedLists::path(QStringLiteral("walk"), true), {"0001", "0002"}));
    }

    // A fresh main window with its windows, every box cancelled, the desktop kept out.
    void restart()
    {
        closer.stop();
        if (form)
            noteOpened();
        startQueued();
        qputenv("PATH", home->path().toLocal8Bit());  // no calculator is found on the way
        windowsShown.shown.clear();
        closer.start();
        findOpeners();
    }

    // The popup menus that the widgets' context menu requests open (each request runs the
    // handler that decides what the menu offers, then shows it; the closer closes it).
    void findOpeners()
    {
        openers.clear();
        QList<QWidget *> widgets = form->findChildren<QWidget *>();
        widgets.prepend(form.get());
        for (QWidget *w : widgets) {
            if (w->contextMenuPolicy() != Qt::CustomContextMenu)
                continue;
            lastPopup = nullptr;
            emit w->customContextMenuRequested(w->rect().center());
            if (lastPopup && !openers.contains(lastPopup))
                openers.insert(lastPopup, w);
        }
    }

    // The menus walked from the top: those of the menu bar, then the popup menus of the main
    // window and of the windows it owns (submenus are walked with their menus).
    QList<QMenu *> topMenus() const
    {
        QList<QMenu *> menus;
        for (QAction *top : form->menuBar()->actions())
            if (top->menu())
                menus.append(top->menu());
        for (QMenu *menu : form->findChildren<QMenu *>())
            if (!menus.contains(menu) && menu->menuAction()->associatedObjects().isEmpty())
                menus.append(menu);
        return menus;
    }

    // Opens the menu as the user does: its widget's context menu request, or the menu's own
    // opening signal, and those of the menus above it.
    void openAsUser(const QList<QMenu *> &path)
    {
        if (QWidget *w = openers.value(path.first()))
            emit w->customContextMenuRequested(w->rect().center());
        for (QMenu *m : path)
            emit m->aboutToShow();
    }

    // Chooses every enabled, visible item of the menu (and of its submenus), each time after
    // the menu has been opened again and has set what it offers. With fresh rows, each item
    // starts from the whole verse table and the search text; otherwise from what the items
    // before it left.
    void walkMenu(const QList<QMenu *> &path, QSet<QMenu *> &walked, bool freshRows, const QString &text)
    {
        QMenu *menu = path.last();
        if (walked.contains(menu))
            return;
        walked.insert(menu);
        const QList<QAction *> actions = menu->actions();
        for (QAction *a : actions) {
            if (a->isSeparator())
                continue;
            if (a->menu()) {
                walkMenu(path + QList<QMenu *>{a->menu()}, walked, freshRows, text);
                continue;
            }
            if (freshRows) {
                form->BitBtn3Click();
                form->Edit1->setText(text);
            }
            openAsUser(path);  // an earlier item may have changed what is offered
            if (!a->isEnabled() || !a->isVisible())
                continue;
            a->trigger();
            ++chosen;
            QApplication::processEvents();
        }
    }

private slots:
    void initTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");
        oldPath = qgetenv("PATH");
        qApp->installEventFilter(&windowsShown);
        // Every popup and every modal window other than the program's boxes (answered from
        // the queue) is closed as soon as it shows.
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [this] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                lastPopup = qobject_cast<QMenu *>(popup);
                popup->close();
            }
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    }
    void cleanupTestCase()
    {
        qApp->removeEventFilter(&windowsShown);
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    void cleanup()
    {
        closer.stop();
        form.reset();
        qputenv("PATH", oldPath);
        QueuedAnswers::setCancelUnqueued(false);
    }

    void everyItemRunsAndEveryWindowOpens()
    {
        // The buttons and keys that open windows of their own.
        restart();
        form->BitBtn4->click();  // go to verse (F5)
        form->N129->setChecked(true);
        form->Edit1->setText(QStringLiteral("الرحيم الحمد"));  // across the end of verse 1
        form->BitBtn1->click();
        // The windows whose items are offered only in some states: weight patterns under a
        // diacritised text, repetition of repetition of a column number asked, numeric
        // ordering while it is switched on (with code computation on).
        restart();
        form->N5->trigger();
        emit form->wordStatistics->aboutToShow();
        form->N142->trigger();
        form->BitBtn3Click();
        QueuedAnswers::number(QStringLiteral("5"));
        form->N276->trigger();
        form->windows.form9->N99->setChecked(true);  // code computation
        form->PopupMenu4Popup();
        form->N160->trigger();
        form->N161->trigger();
        QVERIFY(!QueuedAnswers::pending());

        // Then every menu, each from a fresh start: with a word in the search box, each item
        // after the ones before it; and with a phrase, each item on the whole verse table.
        restart();
        QVERIFY(openers.size() >= 5);
        const int menuCount = int(topMenus().size());
        for (const QString &text : {QStringLiteral("الله"), QStringLiteral("بسم الله")}) {
            const bool freshRows = text.contains(QLatin1Char(' '));
            for (int i = 0; i < menuCount; ++i) {
                restart();
                const QList<QMenu *> menus = topMenus();
                QCOMPARE(int(menus.size()), menuCount);
                form->Edit1->setText(text);
                QSet<QMenu *> walked;
                walkMenu({menus[i]}, walked, freshRows, text);
                QVERIFY2(!QueuedAnswers::pending(), qPrintable(menus[i]->objectName()));
            }
        }
        noteOpened();
        qInfo("%d menus, %d items chosen", menuCount, chosen);
        QVERIFY(chosen > 200);

        QStringList missing;
        for (const auto &w : programWindows())
            if (!opened.contains(w.first))
                missing.append(w.first);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestWalk)
#include "tst_walk.moc"
