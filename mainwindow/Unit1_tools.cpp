// The tools menu and the commands that open the tool windows.
#include "Unit1.h"

#include "MenuItems.h"
#include "Unit3.h"
#include "Unitt.h"
#include "observation.h"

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
}

void TForm1::N47Click()
{
    openNotebook();
}

QString TForm1::notebookStatusLine() const
{
    if (windows.form3 && windows.form3->isVisible())
        return windows.form3->Label2->text();
    if (windows.formunit && windows.formunit->isVisible())
        return windows.formunit->Label2->text();
    return Label2->text();
}
