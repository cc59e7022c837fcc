#pragma once
// Reading the colouring of a rich edit back: the document positions of the characters
// drawn in a colour.
#include <QColor>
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
