#include "Modeless.h"

#include "WindowPlacement.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// Where the keyboard goes when the program gives it to one of its windows.
//
// On X11 a request for the keyboard carries a time, and the server obeys a focus change only
// if its time is not older than the last one it made. Qt gives a request the time of the last
// event it has read: on the way back from a modal window, the key that closed it. Meanwhile the
// desktop hands the keyboard to a window of its own choice as the modal window goes (xfwm4 to
// the main window, even for a result window opened from the weight pattern window), at a later
// time. The request, passed on by the desktop, is then dropped by the server, while the desktop
// still tells the window asked for that it has the keyboard: Qt sends the keys to that window,
// the server to the main window. Escape on what shows as the main window then closes the
// pattern window, and Shift+F10 reaches no window at all.
//
// So a request is made with the server's time of the moment: a property of the window is
// touched, and the request waits for the server's word of it, whose time Qt then takes as its
// own. The server has unmapped the modal window before that, so the desktop has made its own
// choice before it reads the request, and the request is obeyed.
//
// A modal window that closes gives the keyboard back this way to the window it was opened
// from, which the desktop does not know.
class Keyboard : public QObject, public QAbstractNativeEventFilter
{
public:
    static Keyboard *instance()
    {
        static QPointer<Keyboard> keyboard;
        if (!keyboard && QCoreApplication::instance())
            keyboard = new Keyboard;
        return keyboard;
    }

    void give(QWidget *window)
    {
        setUp();
        m_target = window->window();
        if (!m_xcb) {
            QMetaObject::invokeMethod(this, &Keyboard::activate, Qt::QueuedConnection);
            return;
        }
        const auto id = xcb_window_t(m_target->winId());
        xcb_change_property(m_xcb, XCB_PROP_MODE_APPEND, id, m_stamp, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(m_xcb);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide)
            return false;
        auto *w = qobject_cast<QWidget *>(obj);
        if (!w || e->spontaneous() || !w->isWindow()
            || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            return false;
        if (e->type() == QEvent::Show) {
            // Another window opening takes over from a window still waiting for the keyboard.
            if (w != m_target)
                m_target = nullptr;
            QWidget *opener = QApplication::activeWindow();
            if (w->isModal() && opener && opener != w)
                m_openers.insert(w, opener);
            else
                m_openers.remove(w);
        } else {
            const QPointer<QWidget> opener = m_openers.take(w);
            if (opener && opener->isVisible())
                give(opener);
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (!m_xcb || type != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
        if (property->atom == m_stamp && property->state == XCB_PROPERTY_NEW_VALUE) {
            xcb_delete_property(m_xcb, property->window, m_stamp);
            // Qt takes the event's time as its own once this filter has let the event through.
            QMetaObject::invokeMethod(this, &Keyboard::activate, Qt::QueuedConnection);
        }
        return false;
    }

private:
    Keyboard() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

    void setUp()
    {
        if (m_setUp)
            return;
        m_setUp = true;
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return;
        xcb_connection_t *c = x11->connection();
        const char name[] = "_ZILMORA_TIME";
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, false, sizeof name - 1, name), nullptr);
        if (reply && reply->atom != XCB_ATOM_NONE) {
            m_xcb = c;
            m_stamp = reply->atom;
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
        free(reply);
    }

    void activate()
    {
        QWidget *w = m_target;
        m_target = nullptr;
        if (!w || !w->isVisible())
            return;
        // A modal window open now keeps the keyboard, unless the window is one of its own.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != w) {
            const QWindow *over = modal->windowHandle();
            if (!over || !over->isAncestorOf(w->windowHandle(), QWindow::IncludeTransients))
                return;
        }
        w->raise();
        // Asked even when Qt counts the window active already: a dropped request may have left
        // Qt thinking so.
        w->windowHandle()->requestActivate();
    }

    QPointer<QWidget> m_target;                       // waiting for the keyboard
    QHash<QWidget *, QPointer<QWidget>> m_openers;    // a modal window shown: the window it came from
    bool m_setUp = false;
    xcb_connection_t *m_xcb = nullptr;                // on X11
    xcb_atom_t m_stamp = XCB_ATOM_NONE;
};

// Modal windows are watched from the start, whichever window opens them.
void watchModalWindows()
{
    Keyboard::instance();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchModalWindows)

void giveKeyboard(QWidget *window)
{
    if (Keyboard *keyboard = Keyboard::instance())
        keyboard->give(window);
}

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
    // Shown again whatever the desktop made of it: minimised, or taken off the screen while the
    // program still counts it as shown.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    else if (window->isVisible() && !own->isExposed())
        window->hide();
    if (maximized) {
        WindowPlacement::sizeBeforeMaximised(window);
        window->showMaximized();
    }
    else
        window->show();
    giveKeyboard(window);
}
