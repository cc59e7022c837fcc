#include "ContentScroll.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

const char *const kScrollName = "ContentScroll";

// The scroll area the window's content was put into, if any.
QScrollArea *scrollOf(const QWidget *window)
{
    return window->findChild<QScrollArea *>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly);
}

// Scrolls the content that holds `focus` so that the control stands whole in view where it
// can, or its start where it is larger than the view.
void bringIntoView(QWidget *focus)
{
    if (!focus || focus->isWindow())
        return;
    QScrollArea *scroll = scrollOf(focus->window());
    if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(focus))
        return;
    // A control inside a box of its own (the edit of a spin box, the view of a list) is shown
    // with the box.
    QWidget *shown = focus;
    while (shown->parentWidget() && shown->parentWidget() != scroll->widget()
           && shown->parentWidget()->focusProxy() == shown)
        shown = shown->parentWidget();
    const QSize view = scroll->viewport()->size();
    const int xMargin = std::max(0, std::min(20, (view.width() - shown->width()) / 2));
    const int yMargin = std::max(0, std::min(20, (view.height() - shown->height()) / 2));
    scroll->ensureWidgetVisible(shown, xMargin, yMargin);
}

} // namespace

namespace ContentScroll {

bool putInScrollArea(QWidget *window)
{
    if (scrolls(window))
        return false;
    auto *main = qobject_cast<QMainWindow *>(window);
    QLayout *layout = window->layout();
    if (main ? !main->centralWidget() : !layout)
        return false;
    QPointer<QWidget> focus = window->focusWidget();
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QLatin1String(kScrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    // The controls in it take the focus, not the area itself, which scrolls to the one that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    if (main) {
        scroll->setWidget(main->takeCentralWidget());
        main->setCentralWidget(scroll);
    } else {
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("ContentScrollContent"));
        scroll->setWidget(content);
        content->setLayout(layout);  // takes the layout, and the controls in it, from the window
        // The window's least size was its content's: the scroll area's is its own.
        window->setMinimumSize(0, 0);
        auto *outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
    }
    // Shows the moved controls with it at once in a window already open.
    scroll->show();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return true;
}

bool scrolls(const QWidget *window)
{
    return scrollOf(window) != nullptr;
}

void followFocus()
{
    static bool following = false;
    if (following || !qApp)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) { bringIntoView(now); });
}

} // namespace ContentScroll
