#include "MenuStates.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace {

// The window a menu belongs to: that of the widget it was made for (a menu is a window of
// its own); a menu bar's is its window.
QWidget *ownerWindow(const QWidget *menus)
{
    if (!qobject_cast<const QMenu *>(menus))
        return menus->window();
    const QWidget *parent = menus->parentWidget();
    return parent ? parent->window() : nullptr;
}

// The key of the event with its modifiers, the keypad's left out.
QKeyCombination pressedKey(const QKeyEvent *k)
{
    return QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key()));
}

// A letter typed on a layout without Latin letters arrives as that layout's letter, and the
// desktop may still match it to a Latin shortcut.
bool isForeignLetter(const QKeyCombination pressed)
{
    return int(pressed.key()) > 0xff && int(pressed.key()) < Qt::Key_Escape;
}

// Whether the item's shortcut is the key pressed. For a letter of another layout every letter
// shortcut with the same modifiers counts.
bool carries(const QAction *item, const QKeyCombination pressed)
{
    const bool foreignLetter = isForeignLetter(pressed);
    for (const QKeySequence &s : item->shortcuts()) {
        if (s.count() != 1)
            continue;
        const QKeyCombination c = s[0];
        if (c == pressed)
            return true;
        if (foreignLetter && c.keyboardModifiers() == pressed.keyboardModifiers() && c.key() >= Qt::Key_A
            && c.key() <= Qt::Key_Z)
            return true;
    }
    return false;
}

// Adds to `out` the menus, from `menus` (a menu or a menu bar) down, that open on the way to
// an item carrying the key; a menu comes before its submenus and appears once.
bool collect(QWidget *menus, const QKeyCombination pressed, QList<QMenu *> &out, int depth = 0)
{
    if (depth > 16)  // a menu hung inside itself would never end
        return false;
    bool found = false;
    const int at = out.size();
    for (QAction *a : menus->actions()) {
        if (QMenu *sub = a->menu())
            found = collect(sub, pressed, out, depth + 1) || found;
        else if (carries(a, pressed))
            found = true;
    }
    auto *menu = qobject_cast<QMenu *>(menus);
    if (found && menu && !out.contains(menu))
        out.insert(at, menu);
    return found;
}

class Follower : public QObject
{
public:
    using QObject::QObject;
    QList<QPointer<QWidget>> menus;  // menus and menu bars

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride)
            bringUpToDate(obj, static_cast<QKeyEvent *>(e));
        return QObject::eventFilter(obj, e);
    }

private:
    // The key goes first to the focus widget, then up through its parents while none takes
    // it: the menus are brought up to date where it starts.
    const QEvent *m_event = nullptr;
    QPointer<QObject> m_receiver;

    void bringUpToDate(QObject *obj, QKeyEvent *k)
    {
        const bool passedUp = k == m_event && m_receiver && obj == m_receiver->parent();
        m_event = k;
        m_receiver = obj;
        if (passedUp)
            return;
        const int key = k->key();
        if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Shift || key == Qt::Key_Control
            || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr)
            return;
        // An open menu shows its items as they are; the keys go to it.
        if (QApplication::activePopupWidget())
            return;
        const auto *w = qobject_cast<QWidget *>(obj);
        const QWidget *window = w ? w->window() : QApplication::activeWindow();
        if (!window)
            return;
        const QKeyCombination pressed = pressedKey(k);
        QList<QMenu *> opening;
        for (const QPointer<QWidget> &m : std::as_const(menus))
            if (m && ownerWindow(m) == window)
                collect(m, pressed, opening);
        for (QMenu *m : std::as_const(opening))
            emit m->aboutToShow();
    }
};

Follower *follower();

// A box that gives way to its window's menu bar. The box would take a key it knows by
// accepting the key's shortcut override: for a key of the menu bar the override goes no
// further than here, unaccepted, so that the shortcut runs.
class GiveWay : public QObject
{
public:
    GiveWay(QWidget *box, QMenu *own) : QObject(box), m_own(own) {}

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !obj->isWidgetType())
            return QObject::eventFilter(obj, e);
        const QKeyCombination pressed = pressedKey(static_cast<QKeyEvent *>(e));
        // A box takes no letter of another layout: its shortcut is matched without us.
        if (isForeignLetter(pressed))
            return QObject::eventFilter(obj, e);
        QList<QMenu *> unused;
        if (m_own && collect(m_own, pressed, unused))
            return QObject::eventFilter(obj, e);
        const QWidget *window = static_cast<QWidget *>(obj)->window();
        for (const QPointer<QWidget> &m : std::as_const(follower()->menus))
            if (qobject_cast<QMenuBar *>(m) && ownerWindow(m) == window && collect(m, pressed, unused)) {
                e->ignore();
                return true;
            }
        return QObject::eventFilter(obj, e);
    }

private:
    QPointer<QMenu> m_own;
};

Follower *follower()
{
    static QPointer<Follower> f;
    if (!f && qApp) {
        f = new Follower(qApp);
        qApp->installEventFilter(f);
    }
    return f;
}

} // namespace

namespace MenuStates {

void follow(QWidget *menus)
{
    Follower *f = follower();
    if (!f || !menus)
        return;
    f->menus.removeAll(nullptr);
    if (!f->menus.contains(menus))
        f->menus.append(menus);
}

bool followed(const QMenu *menu)
{
    const Follower *f = follower();
    if (!f)
        return false;
    QList<const QWidget *> seen;
    QList<const QWidget *> todo{menu};
    while (!todo.isEmpty()) {
        const QWidget *m = todo.takeFirst();
        if (!m || seen.contains(m))
            continue;
        seen.append(m);
        for (const QPointer<QWidget> &p : f->menus)
            if (p == m)
                return true;
        // The menus and menu bars it hangs from, and for a menu bar's own overflow menu, the bar.
        if (const auto *asMenu = qobject_cast<const QMenu *>(m))
            for (QObject *o : asMenu->menuAction()->associatedObjects())
                if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
                    todo.append(static_cast<QWidget *>(o));
        for (const QWidget *p = m->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (qobject_cast<const QMenuBar *>(p))
                todo.append(p);
    }
    return false;
}

void giveWay(QWidget *box, QMenu *own)
{
    if (box && follower())
        box->installEventFilter(new GiveWay(box, own));
}

} // namespace MenuStates
