// The tools and help menus and the commands that open the tool windows and the about box.
#include "MainWindow.h"

#include "AboutBox.h"
#include "GroupTableWindow.h"
#include "MenuItems.h"
#include "NotebookWindow.h"
#include "PhraseSortWindow.h"
#include "WordSortWindow.h"

#include <QLabel>
#include <QMenuBar>

void TForm1::buildToolMenus()
{
    // The tools menu may have been made already by another family of commands.
    N12 = menuBar()->findChild<QMenu *>(QStringLiteral("N12"));
    if (!N12) {
        N12 = menuBar()->addMenu(QStringLiteral("أدوات البرنامج     "));
        N12->setObjectName(QStringLiteral("N12"));
    }
    N47 = addMenuItem(N12, "N47", QStringLiteral("دفـتـر الملاحظات"));
    N47->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    connect(N47, &QAction::triggered, this, &TForm1::N47Click);

    // The help menu may have been made already as well.
    N150 = menuBar()->findChild<QMenu *>(QStringLiteral("N150"));
    if (!N150) {
        N150 = menuBar()->addMenu(QStringLiteral("حول البرنامج       "));
        N150->setObjectName(QStringLiteral("N150"));
    }
    N108 = addMenuItem(N150, "N108", QStringLiteral("حول البرنامج"));
    N108->setShortcut(QKeySequence(Qt::Key_F1));
    connect(N108, &QAction::triggered, this, &TForm1::N108Click);
}

void TForm1::N108Click()
{
    if (windows.propose)
        windows.propose->exec();
}

void TForm1::N47Click()
{
    openNotebook();
}

QString TForm1::notebookStatusLine() const
{
    if (windows.form3 && windows.form3->isVisible())
        return windows.form3->Label2->text();
    if (windows.form31 && windows.form31->isVisible())
        return windows.form31->Label2->text();
    if (windows.formunit && windows.formunit->isVisible())
        return windows.formunit->Label2->text();
    return Label2->text();
}
