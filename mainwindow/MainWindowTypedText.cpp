// The typed-text window: its opener on the word statistics menu (Ctrl+R), and what the
// window asks of the main window: the numeric ordering switch, the gauge, and the word-sort
// window shown with the words of its text.
#include "MainWindow.h"

#include "MenuItems.h"
#include "Modeless.h"
#include "ResultFill.h"
#include "TypedTextWindow.h"
#include "WordSortWindow.h"

#include <QMenu>
#include <QProgressBar>

void TForm1::buildTypedMenus()
{
    N162 = addMenuItem(wordStatistics, "N162", QStringLiteral("إحصاء كلمات وحروف نص مكتوب أو خارجي"));
    N162->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(N162, &QAction::triggered, this, &TForm1::N162Click);
}

void TForm1::N162Click()
{
    if (windows.form15)
        showModeless(windows.form15);
}

// Numeric ordering is on: N160, kept in step with the code window's switch.
bool TForm1::numericOrdering() const
{
    return N160 && N160->isChecked();
}

QProgressBar *TForm1::mainGauge()
{
    return Gauge1;
}

void TForm1::showTypedTextWords(const ResultFill &fill)
{
    TForm3 *w = windows.form3;
    if (!w)
        return;
    w->fill(fill);
    w->exec();
}
