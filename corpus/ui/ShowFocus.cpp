#include "ShowFocus.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QWidget>

namespace {

bool canTakeFocus(const QWidget *w, const QWidget *window)
{
    return w && w->window() == window && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(window)
        && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The first control in the window's tab order that takes the focus, as the window's activation
// would choose it.
QWidget *firstInTabOrder(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (canTakeFocus(w, window))
            return w;
    return nullptr;
}

} // namespace

namespace ShowFocus {

void selectEdit(QWidget *window, QWidget *preferred)
{
    QWidget *w = preferred;
    if (!w) {
        w = window->focusWidget();
        if (!w || !w->isVisibleTo(window) || !w->isEnabled())
            w = firstInTabOrder(window);
    }
    if (!w)
        return;
    // A window not yet active keeps it as its focus control, which receives the focus as the
    // window comes to the front.
    w->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        spin->selectAll();
}

} // namespace ShowFocus
