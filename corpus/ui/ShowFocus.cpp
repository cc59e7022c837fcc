#include "ShowFocus.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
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

// Moves the focus on from a window's focus control as Tab and Shift+Tab do: the window's own
// step along its focus chain, reached through a class of its own.
class FocusStep : public QWidget
{
public:
    static void step(QWidget *window, bool forward)
    {
        bool (QWidget::*next)(bool) = &FocusStep::focusNextPrevChild;
        (window->*next)(forward);
    }
};

// Turns Ctrl+Tab and Ctrl+Shift+Tab on a text box into a step of the focus.
class CtrlTabLeaves : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(mods & Qt::ControlModifier) || (mods & ~(Qt::ControlModifier | Qt::ShiftModifier)))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        FocusStep::step(static_cast<QWidget *>(obj)->window(), forward);
        return true;
    }
};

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

void leaveByCtrlTab(QWidget *text)
{
    text->installEventFilter(new CtrlTabLeaves(text));
}

} // namespace ShowFocus
