#pragma once
// A desktop that hands the keyboard to a window of its own choice as a modal window closes,
// as xfwm4 gives it to the window the modal one belongs to (the main window, for a result
// window), whichever window opened it. Its choice comes once the program is back from the
// modal window: after a request the program makes on the way back, which xfwm4 has the server
// drop, and before one the program has the server's word for.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class Desktop : public QObject
{
public:
    // Installed after the program's own watch of modal windows, so it hears of a closing first.
    explicit Desktop(QWidget *choice) : m_choice(choice)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
            if (m_moving && m_choice && w == m_choice->windowHandle()) {
                m_moving = false;
                m_handedOver = true;
            }
        });
    }
    ~Desktop() override { qApp->removeEventFilter(this); }

    // Whether the keyboard has reached the desktop's choice since the last modal window closed.
    bool handedOver() const { return m_handedOver; }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(obj);
        if (e->type() != QEvent::Hide || !w || !w->isWindow() || !w->isModal() || !m_choice)
            return false;
        m_moving = true;
        m_handedOver = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_choice && m_choice->isVisible())
                    m_choice->windowHandle()->requestActivate();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> m_choice;
    bool m_moving = false;
    bool m_handedOver = false;
};
