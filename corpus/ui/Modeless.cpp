#include "Modeless.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

void showModeless(QWidget *window, bool maximized)
{
    window = window->window();
    window->winId();   // the native window, to tie it
    QWindow *own = window->windowHandle();
    QWidget *modal = QApplication::activeModalWidget();
    QWindow *over = modal && modal != window ? modal->windowHandle() : nullptr;
    // A window that is itself the owner of the modal one (a result window shown modally over
    // the notebook) stays under it: tying them both ways would make a loop.
    if (over && own->isAncestorOf(over, QWindow::IncludeTransients))
        over = nullptr;
    if (over)
        own->setTransientParent(over);
    else if (!modal)
        own->setTransientParent(window->parentWidget() ? window->parentWidget()->window()->windowHandle()
                                                       : nullptr);
    if (maximized)
        window->showMaximized();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
