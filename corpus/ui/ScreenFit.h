#pragma once
// No window of the program opens larger than the free area of its screen (the screen less its
// panels) or partly off it. install() makes it so for every top-level window shown from then
// on: as a window is shown (and again once it has placed itself and once the desktop has
// framed it) it is made no larger than the area and moved onto it. A window whose controls
// cannot shrink that far gets its content in a scroll area first, so all of it can still be
// reached. A window the desktop gives back from maximised returns to its own size and place,
// and is fitted only where that lies past the screen, once the desktop has placed it.
#include <QRect>
#include <QString>

class QFont;
class QWidget;

namespace ScreenFit {

// How long after a window is shown (or brought back from maximised) the desktop's placing and
// framing of it are checked too.
inline constexpr int kSettleMs = 1000;

// Fits every top-level window of the application as it is shown (once; later calls do
// nothing). Menus, hints and other popups are left to Qt, which places them itself.
void install();

// The frame `frame` brought within `area`: cut to the area's size, then moved the least that
// puts it wholly on the area.
QRect within(const QRect &frame, const QRect &area);

// The free area of the screen the window is on, or opens on.
QRect availableArea(const QWidget *window);

// Brings the window's frame within `area`: its content goes into a scroll area when its
// controls cannot be made small enough, then the window is resized and moved. A maximized or
// full-screen window is the desktop's to size and place: it only gets the scroll area, so that
// the desktop can make it as small as the screen. A minimized window is left as it is.
void fit(QWidget *window, const QRect &area);

// The window's content has been put into a scroll area (by fit).
bool scrolls(const QWidget *window);

// A tooltip's text made to stand within `area` when shown in `font`: each line wrapped to the
// area's width (at a blank where it can, else anywhere), and, when the lines would stand
// taller than the area, those in the middle given way to one line "…", the first and the last
// kept. A text that fits comes back as it is.
QString tipWithin(const QString &text, const QFont &font, const QRect &area);

} // namespace ScreenFit
