#pragma once
// Counting a phrase in a text the plain way, for the window tests to check the search
// commands against.
#include <QString>

// Non-overlapping literal occurrences; the matcher's count for a pattern whose first
// letter does not come back in it, over a text without diacritics.
inline int literalCount(const QString &text, const QString &pattern)
{
    int n = 0;
    for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, at + pattern.size()))
        ++n;
    return n;
}
