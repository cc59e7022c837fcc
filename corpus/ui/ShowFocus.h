#pragma once
// An edit that has the focus when its window opens selects its text, so that typing replaces
// it. Each window with edit boxes calls this when it is shown, after it has chosen its
// focus.
class QWidget;

namespace ShowFocus {

// The control that takes the focus as the window opens: `preferred` when given, else the one
// that had it when the window last closed, else the first in the window's tab order. It gets
// the focus, and when it is a one-line edit or a spin box, all its text is selected.
void selectEdit(QWidget *window, QWidget *preferred = nullptr);

} // namespace ShowFocus
