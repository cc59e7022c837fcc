#pragma once
// Parts every result window is made of, whatever its table: the status line with its copy
// menu, the gauge, the sort choice, and the reading of a number typed for a filter.
#include "RowFilter.h"

#include <QString>

#include <algorithm>
#include <functional>

class Host;
class QAbstractScrollArea;
class QBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QWidget;
class TRadioGroup;

namespace ResultParts {

// The status line: centred, maroon Times New Roman of the given pixel size, read left to
// right whatever the window's direction.
QLabel *statusLine(QWidget *parent, int pixelSize, int height);

// The status line's menu with its one item "نسخ", which copies the line to the clipboard;
// opened by the right mouse button on the line.
QMenu *copyMenu(QLabel *line, const char *menuName, const char *itemName);

// The gauge of the long commands: no text, empty at start.
QProgressBar *gauge(QWidget *parent);

// The sort choice "  الترتيب حسب  " of the given width, at the top of a column of its own
// added to the row.
TRadioGroup *sortChoice(QWidget *parent, QBoxLayout *row, int width);

// A result window as it is made: as high as the screen less 30 pixels (at least 400); it opens
// centred on the main window (when there is one), and opened again where it was closed.
void placeOver(QWidget *window, Host *host);

// Asks a number in the numeric input box. False when the answer was cancelled, or was no
// whole number or outside width, which invalidMessage then tells in the message box.
bool askNumber(const QString &prompt, qint64 &value, const QString &invalidMessage,
               RowFilter::Width width = RowFilter::Width::Bits64);

// Asks the divisor of the divisibility filters ("قابلية القسمة على "). False when cancelled,
// not a number within width (invalidMessage told) or 0 (refused with RowFilter::kZeroDivisor).
bool askDivisor(qint64 &divisor, const QString &invalidMessage, RowFilter::Width width = RowFilter::Width::Bits64);

// Opens the menu where the right mouse button was pressed on the view, after prepare (when
// given) has set its items for this opening.
void contextMenu(QAbstractScrollArea *view, QMenu *menu, std::function<void()> prepare = {});

// True when the main window counts codes rather than letters; false without a main window.
bool codeMode(const Host *host);

// The rows in the opposite order ("عكس الترتيب الحالي").
template <class Rows>
Rows reversed(Rows rows)
{
    std::reverse(rows.begin(), rows.end());
    return rows;
}

} // namespace ResultParts
