#pragma once
// A tooltip's text laid out to stand within the screen: wrapped to the screen's width as the
// tooltip draws it, and, when taller than the screen, cut in its middle.
#include <QRect>
#include <QString>

class QFont;

namespace TooltipFit {

// `text` made to stand within `area` when shown in `font`: each line wrapped to the area's
// width (at a blank where it can, else anywhere), and, when the lines would stand taller than
// the area, those in the middle given way to one line "…", the first and the last kept. A text
// that fits comes back as it is.
QString within(const QString &text, const QFont &font, const QRect &area);

} // namespace TooltipFit
