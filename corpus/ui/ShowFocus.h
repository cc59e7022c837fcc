#pragma once
// Where the keyboard focus goes. An edit that has the focus when its window opens selects its
// text, so that typing replaces it: each window with edit boxes calls selectEdit when it is
// shown, after it has chosen its focus. A text that takes Tab as a character is left by
// Ctrl+Tab and Ctrl+Shift+Tab, as on the desktops.
class QWidget;

namespace ShowFocus {

// The control that takes the focus as the window opens: `preferred` when given, else the one
// that had it when the window last closed, else the first in the window's tab order. It gets
// the focus, and when it is a one-line edit or a spin box, all its text is selected.
void selectEdit(QWidget *window, QWidget *preferred = nullptr);

// The text box keeps Tab and Shift+Tab (it types a tab); Ctrl+Tab and Ctrl+Shift+Tab move the
// focus to the next and previous control of its window.
void leaveByCtrlTab(QWidget *text);

} // namespace ShowFocus
