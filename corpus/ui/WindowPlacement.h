#pragma once
// Where the program's windows open, and that they stand on the screen.
//
// The program decides a window's size and place before it is shown: at its first opening where
// the window asks to open (centred over its owner, or where the desktop puts it), at a later one
// where it stood when it was closed, its frame where its frame was; always within the free area
// of its screen (the screen less its panels), with its content in a scroll area when its
// controls need more room than that. A window that opens maximised gets a size and place of its
// own within the free area as well (at first the middle of the area, later where it stood when it
// was last not maximised), for the desktop to give back when it is restored.
//
// From then on, moving and sizing the window are the user's and the desktop's. The program only
// brings back onto the screen what the desktop itself has left past it: once the desktop is done
// showing the window, giving it back from maximised or from minimised. Content that comes to need
// more room than the window has goes into its scroll area, the window keeping its size. A move or
// resize the program makes itself is the window's place from then on, as the user's drag is; the
// desktop's own moves as it maximises a window are not.
#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace WindowPlacement {

// How long after a window is shown, or given back from maximised or minimised, the desktop's
// moves of it are taken as its placing of the window (and checked against the screen).
inline constexpr int kSettleMs = 1000;

// Places every window of the application from now on as it is shown (once; later calls do
// nothing). Hints and other popups are left to Qt, which places them itself; a menu Qt would
// place past the edge of its screen is brought onto it.
void install();

// Where the window opens when it opens again.
enum class Reopen {
    WhereClosed,   // where it stood when it was closed (the windows)
    Centred,       // centred over its owner again (the boxes, over the window in use)
};

// The window opens centred over `owner()`, asked as it opens (no owner: where the desktop puts
// it); opened again, it opens as `reopen` says.
void opensOver(QWidget *window, std::function<const QWidget *()> owner, Reopen reopen = Reopen::WhereClosed);

// The user has moved the window by a drag of its own (not by its title bar, which the desktop
// moves): it stands there from now on, and opens there again.
void movedByUser(QWidget *window);

// The window opens next time as at its first opening.
void forget(QWidget *window);

// The frame `frame` brought within `area`: cut to the area's size, then moved the least that
// puts it wholly on the area.
QRect within(const QRect &frame, const QRect &area);

// The free area of the screen the window is on, or opens on.
QRect availableArea(const QWidget *window);

// The desktop's frame about the window: as it is now when the desktop has framed it, else as it
// was the last time, else as the desktop frames the program's other windows.
QMargins frameMargins(const QWidget *window);

// A window about to be shown maximised takes now, while it is hidden, the size it comes back to
// when it is restored, which it is given as it is shown anyway: it is laid out at that size
// alone, not first at a size of its own.
void sizeBeforeMaximised(QWidget *window);

// Brings the window's frame within `area`: its content goes into a scroll area when its controls
// cannot be made small enough, then the window is resized and moved the least that puts it
// there. A maximised or full-screen window is the desktop's to size and place: it only gets the
// scroll area, so that the desktop can make it as small as the screen. A minimised window is
// left as it is.
void fit(QWidget *window, const QRect &area);

} // namespace WindowPlacement
