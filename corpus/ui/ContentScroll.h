#pragma once
// A window whose controls need more room than its screen has shows them in a scroll area that
// fills it. The focus stays in view there: whichever way a control of the window takes the
// focus (Tab, Shift+Tab, the arrows, a key of the program, a click), the content scrolls to
// show it, and so it does for the item the keys or the program choose in a list, a table or a
// grid that has the focus. The window starts with its top in view, scrolled only as far as
// shows the start of the control that has the focus.
class QWidget;

namespace ContentScroll {

// Puts the window's content (its layout with the controls in it, or a main window's central
// widget) into a scroll area that fills the window. False when it has none to put or already
// scrolls.
bool putInScrollArea(QWidget *window);

// The window's content has been put into a scroll area.
bool scrolls(const QWidget *window);

// Keeps the focused control of every scrolling window in view from now on (once; later calls
// do nothing).
void followFocus();

} // namespace ContentScroll
