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
        form->resize(1400, 900);
        form->show();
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
