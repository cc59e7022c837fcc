// Number analysis commands of the tools menu: the number analysis window opened for prime
// factorisation or for divisors, and the same window reached from the result windows.
#include "MainWindow.h"
#include "MenuItems.h"

#include "Modeless.h"
#include "NumberAnalysisWindow.h"

#include <QMenuBar>

void TForm1::buildCodeMenus()
{
    // The tools menu "أدوات البرنامج     " (N12), made here when no other command family has.
    QMenu *tools = menuBar()->findChild<QMenu *>(QStringLiteral("N12"));
    if (!tools) {
        tools = menuBar()->addMenu(QStringLiteral("أدوات البرنامج     "));
        tools->setObjectName(QStringLiteral("N12"));
    }
    N242 = addMenuItem(tools, "N242", QStringLiteral("التحليل إلى جداء عوامل أولية"));
    N242->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    N243 = addMenuItem(tools, "N243", QStringLiteral("قواسم عدد طبيعي"));
    N243->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    connect(N242, &QAction::triggered, this, [this] { numberAnalysis(1); });
    connect(N243, &QAction::triggered, this, [this] { numberAnalysis(2); });
}

void TForm1::numberAnalysis(int mode, const QString &number)
{
    TForm6 *form = windows.form6;
    if (!form)
        return;
    form->open(mode, number);
    showModeless(form);
}
