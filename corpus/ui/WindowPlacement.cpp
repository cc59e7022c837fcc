#include "WindowPlacement.h"

#include "ContentScroll.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <optional>

namespace {

// The desktop's moves of a window it is placing come in a few steps: the window is checked
// once they have stopped coming for this long.
constexpr int kStillMs = 150;

// The frame guessed for a window before the desktop has framed any: a title bar and thin edges.
const QMargins kFrameGuess(5, 30, 5, 5);

// What the program knows of a window's place.
struct Record {
    std::function<const QWidget *()> owner;
    WindowPlacement::Reopen reopen = WindowPlacement::Reopen::WhereClosed;
    QRect frame;          // where its frame last stood, not maximised (none: it opens as at first)
    QMargins margins;     // the desktop's frame about it then
    bool framed = false;  // `margins` have been read
    std::optional<QPoint> put;  // where the program put its content as it showed it (none: the desktop placed it)
    qint64 watchUntil = 0;
    QTimer *still = nullptr;
    QTimer *taken = nullptr;    // a move of the desktop's, taken as the user's once the moves stop
};

// Set while the program places or fits a window: its moves then are the placing, not a place
// the program has chosen for the window.
int placingDepth = 0;

struct Placing {
    Placing() { ++placingDepth; }
    ~Placing() { --placingDepth; }
    Placing(const Placing &) = delete;
    Placing &operator=(const Placing &) = delete;
};

QHash<const QWidget *, Record> &records()
{
    static QHash<const QWidget *, Record> all;
    return all;
}

qint64 now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

Record &recordOf(QWidget *window)
{
    auto &all = records();
    auto it = all.find(window);
    if (it == all.end()) {
        it = all.insert(window, Record());
        QObject::connect(window, &QObject::destroyed, qApp, [window] { records().remove(window); });
    }
    return *it;
}

// The windows placed: the program's windows, dialogs and boxes. Menus, hints, drop-down lists
// and the like are popups that Qt places itself.
bool isPlaced(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

bool isNormal(const QWidget *w)
{
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QPoint topLeftOf(const QMargins &m)
{
    return QPoint(m.left(), m.top());
}

// The window's frame, from where its content is now.
QRect frameRect(const QWidget *window, const QMargins &m)
{
    return QRect(window->geometry().topLeft() - topLeftOf(m), window->size().grownBy(m));
}

// Puts the window's content where `frame` leaves it: the window's place is the program's (a
// dialog does not centre itself over its parent again).
void setFrame(QWidget *window, const QRect &frame, const QMargins &m)
{
    const QRect content(frame.topLeft() + topLeftOf(m), frame.size().shrunkBy(m));
    if (content != window->geometry())
        window->setGeometry(content);
    window->setAttribute(Qt::WA_Moved);
}

// A scaling that is not whole (150 %): the window's place and size are rounded to the screen's
// pixels, and may read a unit off.
bool scaledByAFraction(const QWidget *window)
{
    const qreal ratio = window->devicePixelRatio();
    return ratio != std::floor(ratio);
}

// The room the frame has: the area, less at a scaling that is not whole (150 %) a unit on each
// side. The window reads the frame's edges rounded to its own units, one of them less than the
// screen's pixels it takes, and its own place and size are rounded to the screen's pixels too.
QRect roomFor(const QWidget *window, const QRect &area)
{
    return scaledByAFraction(window) ? area.adjusted(1, 1, -1, -1) : area;
}

// The frame brought within the room, and never as large as the whole of it: a desktop may take
// a window that covers the whole free area for a maximised one (xfwm4 does), which then has no
// smaller size to come back to.
QRect placedWithin(const QRect &frame, const QRect &room)
{
    QRect r = WindowPlacement::within(frame, room);
    if (r.size() == room.size())
        r.setHeight(r.height() - 1);
    return r;
}

// Content whose controls cannot shrink to the room goes into a scroll area.
void makeRoom(QWidget *window, const QRect &room, const QMargins &m)
{
    if (QLayout *l = window->layout())
        l->activate();
    const QSize inside = room.size().shrunkBy(m);
    const QSize least = window->minimumSize();
    if ((least.width() > inside.width() || least.height() > inside.height()) && ContentScroll::putInScrollArea(window))
        window->layout()->activate();
}

// The window stands where the user or the desktop has put it.
void remember(QWidget *window)
{
    const QWindow *h = window->windowHandle();
    if (!h)
        return;
    Record &r = recordOf(window);
    r.margins = h->frameMargins();
    r.framed = true;
    r.frame = frameRect(window, r.margins);
}

// The program has moved or resized the window itself: it stands there from now on, as where the
// user puts it. A window the desktop has not framed yet has its frame guessed.
void rememberOwnMove(QWidget *window)
{
    const QWindow *h = window->windowHandle();
    if (h && !h->frameMargins().isNull()) {
        remember(window);
        return;
    }
    recordOf(window).frame = frameRect(window, WindowPlacement::frameMargins(window));
}

// A move or resize of the desktop's, once no other has come for a while, is the user's: the
// window stands there from now on. One the desktop makes as it maximises the window (xfwm4 first
// brings a window partly past the screen onto it, some desktops send the maximised size before
// they say the window is maximised) is followed by the change of state, and is not.
void takeWhenStill(QWidget *window)
{
    Record &r = recordOf(window);
    if (!r.taken) {
        r.taken = new QTimer(window);
        r.taken->setSingleShot(true);
        r.taken->setInterval(kStillMs);
        QObject::connect(r.taken, &QTimer::timeout, window, [window] {
            if (window->isVisible() && isNormal(window))
                remember(window);
        });
    }
    r.taken->start();
}

// The desktop's last move not yet taken is taken now (`take`), or dropped.
void settleTaken(QWidget *window, bool take)
{
    const auto it = records().find(window);
    if (it == records().end() || !it->taken || !it->taken->isActive())
        return;
    it->taken->stop();
    if (take && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        remember(window);
}

// Content that has come to need more room than its window has, once the window is shown (a
// column, an item or a longer caption), goes into the window's scroll area: the window keeps
// the size the user and the desktop gave it, which Qt would otherwise grow to the content's least
// size, past the screen too. A window of a fixed size keeps its content as it is.
void keepSize(QWidget *window)
{
    if (ContentScroll::scrolls(window) || window->minimumSize() == window->maximumSize())
        return;
    const QLayout *l = window->layout();
    if (!l || !l->isEnabled())
        return;
    const QSize need = l->totalMinimumSize();
    if (need.width() > window->width() || need.height() > window->height())
        ContentScroll::putInScrollArea(window);
}

// A window the program put as it showed it, reported by the desktop within its frame's own size
// of that place, stands where it was put: icewm reports a modal dialog lower than it stands, by
// its title bar. The window is told again where it stands, for its own place and every popup's.
void restatePut(QWidget *window)
{
    Record &r = recordOf(window);
    if (!r.put)
        return;
    const QPoint put = *r.put;
    r.put.reset();
    const QPoint off = window->geometry().topLeft() - put;
    const QMargins m = WindowPlacement::frameMargins(window);
    const int rounding = scaledByAFraction(window) ? 1 : 0;
    const bool aside = std::abs(off.x()) > rounding || std::abs(off.y()) > rounding;
    if (aside && std::abs(off.x()) <= m.left() + m.right() && std::abs(off.y()) <= m.top() + m.bottom()) {
        const Placing placing;
        window->setGeometry(QRect(put, window->size()));
    }
}

// Once the desktop is done placing the window: what it has left past the screen is brought onto
// it (a window where the user put it stays there, on the screen or not); the window stands there
// from now on.
void settled(QWidget *window)
{
    if (!window->isVisible() || !isNormal(window))
        return;
    restatePut(window);
    const QRect frame = frameRect(window, WindowPlacement::frameMargins(window));
    const QRect area = WindowPlacement::availableArea(window);
    if (frame != recordOf(window).frame && !roomFor(window, area).contains(frame))
        WindowPlacement::fit(window, area);
    remember(window);
    // Framed, the window is the desktop's and the user's from now on: a move is the user's.
    if (const QWindow *h = window->windowHandle(); h && !h->frameMargins().isNull())
        recordOf(window).watchUntil = 0;
}

// The desktop's moves of the window are taken as its placing for a while: each time they stop,
// the window is checked.
void watch(QWidget *window, bool anew = true)
{
    Record &r = recordOf(window);
    if (anew)
        r.watchUntil = now() + WindowPlacement::kSettleMs;
    if (!r.still) {
        r.still = new QTimer(window);
        r.still->setSingleShot(true);
        r.still->setInterval(kStillMs);
        QObject::connect(r.still, &QTimer::timeout, window, [window] { settled(window); });
    }
    r.still->start();
}

bool watching(const QWidget *window)
{
    const auto it = records().constFind(window);
    return it != records().constEnd() && now() < it->watchUntil;
}

// The size and place a window that opens maximised comes back to when it is restored: where it
// last stood, else the middle of the area, a twentieth of it left free on each side.
QRect restoredFrame(QWidget *window, const QRect &room)
{
    const Record &r = recordOf(window);
    if (r.frame.isValid())
        return r.frame;
    return room.marginsRemoved(QMargins(room.width() / 20, room.height() / 20, room.width() / 20, room.height() / 20));
}

// The size and place a window takes as it is shown, before the desktop sees it.
void place(QWidget *window)
{
    const Placing placing;
    Record &r = recordOf(window);
    r.put.reset();
    const QMargins m = WindowPlacement::frameMargins(window);
    const QRect area = WindowPlacement::availableArea(window);
    if (area.isEmpty())
        return;
    const QRect room = roomFor(window, area);
    makeRoom(window, room, m);
    // A maximised window: the size and place it comes back to, given to the native window while
    // it is not maximised, for the desktop to keep.
    if (!isNormal(window)) {
        const Qt::WindowStates state = window->windowState();
        window->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        setFrame(window, WindowPlacement::within(restoredFrame(window, room), room), m);
        window->windowHandle()->setGeometry(window->geometry());
        window->setWindowState(state);
        return;
    }
    const QSize size = window->size().grownBy(m);
    QRect frame;
    if (r.frame.isValid() && r.reopen == WindowPlacement::Reopen::WhereClosed) {
        frame = QRect(r.frame.topLeft(), size);
    } else if (const QWidget *owner = r.owner ? r.owner() : nullptr; owner && owner != window) {
        const QRect over = owner->isVisible() ? frameRect(owner, WindowPlacement::frameMargins(owner))
                                              : owner->geometry();
        frame = QRect(QPoint(), size);
        frame.moveCenter(over.center());
    } else if (window->testAttribute(Qt::WA_Moved)) {
        frame = frameRect(window, m);
    } else {
        // Placed by the desktop: only its size is the program's.
        const QSize fits = placedWithin(QRect(room.topLeft(), size), room).size();
        if (fits != size)
            window->resize(fits.shrunkBy(m));
        return;
    }
    setFrame(window, placedWithin(frame, room), m);
    r.put = window->geometry().topLeft();
}

// A menu stands within its screen. Qt places it after where it is opened from; a long menu laid
// out in columns on a small screen, opened from the right-to-left menu bar, it places past the
// screen's edge.
void keepOnScreen(QMenu *menu)
{
    const QScreen *screen = QGuiApplication::screenAt(menu->geometry().center());
    if (!screen)
        screen = menu->screen();
    if (!screen)
        return;
    const QPoint to = WindowPlacement::within(menu->geometry(), screen->geometry()).topLeft();
    if (to != menu->pos())
        menu->move(to);
}

class Placer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Hide
            && type != QEvent::WindowStateChange && type != QEvent::LayoutRequest)
            return false;
        if (auto *menu = qobject_cast<QMenu *>(obj); menu && type == QEvent::Show) {
            keepOnScreen(menu);
            return false;
        }
        if (!obj->isWidgetType() || !isPlaced(static_cast<QWidget *>(obj)))
            return false;
        auto *window = static_cast<QWidget *>(obj);
        switch (type) {
        case QEvent::Show:
            // Shown by the program (not given back from minimised by the desktop): placed before
            // the desktop sees it.
            if (!e->spontaneous()) {
                place(window);
                watch(window);
            }
            break;
        case QEvent::WindowStateChange: {
            // The desktop's last moves before the window was maximised were its own, not the
            // user's; before it was minimised, the user's.
            settleTaken(window, !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
            // Given back from maximised or minimised: the desktop gives back the size and place
            // the window had, in steps.
            if (window->isVisible() && isNormal(window))
                watch(window);
            break;
        }
        case QEvent::Hide:
            settleTaken(window, true);
            if (records().contains(window)) {
                Record &r = recordOf(window);
                r.watchUntil = 0;
                if (r.still)
                    r.still->stop();
            }
            break;
        case QEvent::LayoutRequest:
            if (window->isVisible())
                keepSize(window);
            break;
        default:
            if (!window->isVisible())
                break;
            // Moved or resized by the program itself once the window is on the screen, not as
            // it places the window (nor as a dialog centres itself as it opens): there it stands
            // from now on.
            if (!e->spontaneous()) {
                if (placingDepth == 0 && window->testAttribute(Qt::WA_Mapped) && isNormal(window))
                    rememberOwnMove(window);
                break;
            }
            // Moved or resized by the desktop: while it is placing the window, checked once it
            // is done; after that, where the user has put it.
            if (watching(window))
                watch(window, false);
            else if (isNormal(window))
                takeWhenStill(window);
            break;
        }
        return false;
    }
};

} // namespace

namespace WindowPlacement {

void install()
{
    static QPointer<Placer> placer;
    if (!placer && qApp) {
        placer = new Placer(qApp);
        qApp->installEventFilter(placer);
        ContentScroll::followFocus();
    }
}

void opensOver(QWidget *window, std::function<const QWidget *()> owner, Reopen reopen)
{
    Record &r = recordOf(window);
    r.owner = std::move(owner);
    r.reopen = reopen;
}

void movedByUser(QWidget *window)
{
    if (window->isVisible() && isNormal(window))
        remember(window);
}

void forget(QWidget *window)
{
    recordOf(window).frame = QRect();
}

QRect within(const QRect &frame, const QRect &area)
{
    QRect r(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

QRect availableArea(const QWidget *window)
{
    QScreen *screen = nullptr;
    // A window placed by the program or the desktop opens where it was put.
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved))
        screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(const QWidget *window)
{
    const QWindow *h = window->windowHandle();
    if (h && window->isVisible() && !h->frameMargins().isNull())
        return h->frameMargins();
    if (const auto it = records().constFind(window); it != records().constEnd() && it->framed)
        return it->margins;
    // As the desktop framed another window of the program of the same kind (a dialog's frame may
    // not be a main window's).
    for (auto it = records().constBegin(); it != records().constEnd(); ++it)
        if (it->framed && !it->margins.isNull() && it.key()->windowType() == window->windowType())
            return it->margins;
    // A maximised window shows its title bar alone, and some desktops draw it lower there: the
    // edges and the rest of the title bar are guessed.
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != window && isPlaced(w) && w->isVisible() && w->windowHandle()
            && !w->windowHandle()->frameMargins().isNull())
            return QMargins(kFrameGuess.left(), w->windowHandle()->frameMargins().top() + kFrameGuess.bottom(),
                            kFrameGuess.right(), kFrameGuess.bottom());
    return kFrameGuess;
}

void sizeBeforeMaximised(QWidget *window)
{
    if (window->isVisible())
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QRect room = roomFor(window, area);
    window->resize(within(restoredFrame(window, room), room).size().shrunkBy(frameMargins(window)));
}

void fit(QWidget *window, const QRect &area)
{
    if (area.isEmpty() || (window->windowState() & Qt::WindowMinimized))
        return;
    const Placing placing;
    const QMargins m = frameMargins(window);
    const QRect room = roomFor(window, area);
    makeRoom(window, room, m);
    // A maximised or full-screen window is the desktop's to place and size; it needed only to
    // be able to become as small as the screen.
    if (!isNormal(window))
        return;
    setFrame(window, placedWithin(frameRect(window, m), room), m);
}

} // namespace WindowPlacement
