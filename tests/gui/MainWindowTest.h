#pragma once
// Base of the window tests: each test gets a fresh home folder (optionally with a settings
// file), every global back at its start value and a new main window, shown offscreen.
#include "Globals.h"
#include "MainWindow.h"
#include "Options.h"
#include "QueuedAnswers.h"
#include "Settings.h"
#include "TStringGrid.h"
#include "TextFile.h"
#include "Windows.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class MainWindowTest : public QObject
{
protected:
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<TForm1> form;

    // Called after the home folder is set and before the window is made.
    virtual void beforeWindow() {}
    // The main window is shown as the program's start shows it (maximised over the screen's
    // free area), not at the tests' own size.
    bool showAsAtStart = false;

    void start(const QStringList &settings = {})
    {
        form.reset();
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toLocal8Bit());
        resetState();
        if (!settings.isEmpty()) {
            QVERIFY(Settings::ensureDataFolder());
            QVERIFY(TextFile::writeLines(Settings::filePath(), settings));
        }
        beforeWindow();
        form = std::make_unique<TForm1>();
        createWindows(*form);  // as the program's start does
        if (showAsAtStart) {
            showMainWindow(*form);
        } else {
            form->resize(1400, 900);
            form->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // start(), with the boxes answered only from the queue: a box with no answer queued is
    // cancelled. The record keeps what the start-up itself had to say.
    void startQueued(const QStringList &settings = {})
    {
        QueuedAnswers::clear();
        QueuedAnswers::setCancelUnqueued(true);
        start(settings);
    }

    TStringGrid *grid() const { return form->StringGrid1; }

    // The table's key column (global verse number, or surah number), top to bottom.
    QList<int> keys() const
    {
        QList<int> out;
        const int col = Unit1::ayat ? 0 : 1;
        for (int r = 1; r < grid()->RowCount(); ++r)
            out << grid()->Cells(col, r).toInt();
        return out;
    }

    // A menu item of the main window by its name.
    QAction *item(const char *name) const
    {
        auto *a = form->findChild<QAction *>(QLatin1String(name));
        if (!a)
            qFatal("no menu item %s", name);
        return a;
    }
    // An item of one of the table menu's filter submenus.
    QAction *filterItem(const char *menu, const char *name) const
    {
        for (QAction *a : form->findChild<QMenu *>(QLatin1String(menu))->actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        qFatal("no filter item %s", name);
    }

    // The phrase searched as the search button does.
    void search(const QString &phrase)
    {
        form->Edit1->setText(phrase);
        form->BitBtn1Click();
    }

    // Selects table rows first..last, first current.
    void selectRows(int first, int last)
    {
        auto *g = grid();
        g->setRow(first);
        g->selectionModel()->select(QItemSelection(g->model()->index(first - 1, 0), g->model()->index(last - 1, 0)),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The sequence column reads 1, 2, 3 ... from the top.
    bool sequenceIntact() const
    {
        const int col = Unit1::ayat ? 1 : 0;
        for (int r = 1; r < grid()->RowCount(); ++r)
            if (grid()->Cells(col, r) != QString::number(r))
                return false;
        return true;
    }
};
