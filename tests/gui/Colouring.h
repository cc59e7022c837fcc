#pragma once
// Reading the colouring of a rich edit back: the document positions of the characters
// drawn in a colour, and the rows of the box that its drawing inks.
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVector>

#include <algorithm>

using Positions = QVector<int>;

// Document positions of the characters drawn in a colour (any colour when invalid);
// paragraph breaks are no characters.
inline Positions inColour(QTextEdit *edit, const QColor &colour)
{
    Positions out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!colour.isValid() || f.charFormat().foreground().color() == colour)
                for (int p = f.position(); p < f.position() + f.length(); ++p)
                    out.append(p);
        }
    std::sort(out.begin(), out.end());
    return out;
}

// first, first + 1, ..., first + length - 1.
inline Positions range(int first, int length)
{
    Positions out;
    for (int p = first; p < first + length; ++p)
        out.append(p);
    return out;
}

// The rows of a box's viewport, as drawn, that hold ink: a pixel of any colour but the box's
// background. Empty when the box shows nothing.
struct InkRows {
    int first = -1, last = -1, height = 0;  // height: the viewport's
    QVector<bool> inked;                    // one for each row of the viewport
    int size() const { return first < 0 ? 0 : last - first + 1; }
    // Whether any of the rows from..to (clipped to the viewport) holds ink.
    bool anyIn(int from, int to) const
    {
        for (int y = std::max(0, from); y <= std::min(to, height - 1); ++y)
            if (inked[y])
                return true;
        return false;
    }
};

inline InkRows inkRows(QTextEdit *box)
{
    const QImage shot = box->grab(box->viewport()->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb paper = box->viewport()->palette().color(QPalette::Base).rgb();
    InkRows rows;
    rows.height = shot.height();
    rows.inked.fill(false, shot.height());
    for (int y = 0; y < shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (line[x] != paper) {
                if (rows.first < 0)
                    rows.first = y;
                rows.last = y;
                rows.inked[y] = true;
                break;
            }
        }
    }
    return rows;
}
