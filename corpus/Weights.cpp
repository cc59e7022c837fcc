/*
 * Matches weight patterns against text windows and tallies the hits. matches compares one window
 * position by position; matchStarts and tally slide a window of the pattern's length over the
 * text. tally then applies the border mode: touches tells whether a word character lies next to
 * the hit, and the free sides are grown over the rest of the word before the hit is added.
 * flexible, trimmed and patternOf prepare a pattern before a scan.
 */
#include "Weights.h"

#include "TriLetters.h"

namespace Weights {

namespace {

bool inSet(QChar c, VowelSet vowels)
{
    return (vowels == VowelSet::Three ? kThreeVowels : kSevenVowels).contains(c);
}

// U+06E6, the small yeh, is excluded so the wildcard never stands for it.
bool anyLetter(QChar c)
{
    return c.unicode() != 0x06E6 && Tri::isLetter(c);
}

// What touches a hit: a letter or a mark. Outside the text there is nothing.
bool touches(QStringView text, qsizetype at)
{
    // Positions outside the text count as not touching, so a hit at either end of the text passes
    // a closed border.
    return at >= 0 && at < text.size() && Words::isWordChar(text[at]);
}

// Modes 1, 3, 4 and 6 leave the left side free; freeAfter likewise takes 2, 3, 5 and 6.
bool freeBefore(Border b)
{
    return b == Border::FreeBefore || b == Border::FreeBoth || b == Border::GrownBefore || b == Border::GrownBoth;
}

bool freeAfter(Border b)
{
    return b == Border::FreeAfter || b == Border::FreeBoth || b == Border::GrownAfter || b == Border::GrownBoth;
}

} // namespace

bool matches(QStringView pattern, QStringView window, VowelSet vowels)
{
    if (pattern.size() != window.size())
        return false;
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        const QChar p = pattern[k];
        const QChar w = window[k];
        if (p == kVowelSlot) {
            if (!inSet(w, vowels))
                return false;
        } else if (p == kWildcard) {
            if (!anyLetter(w))
                return false;
        } else if (p != w) {
            return false;
        }
    }
    return true;
}

QVector<qsizetype> matchStarts(QStringView text, QStringView pattern, VowelSet vowels)
{
    QVector<qsizetype> starts;
    const qsizetype len = pattern.size();
    if (len == 0)
        return starts;
    // Every start position is tried, so matches may overlap, e.g. pattern "aa" in "aaa" gives
    // starts 0 and 1.
    for (qsizetype i = 0; i + len <= text.size(); ++i) {
        if (matches(pattern, text.mid(i, len), vowels))
            starts.append(i);
    }
    return starts;
}

// For each wildcard (and, when vowels are mandatory, each letter other than alef) not already
// followed by a diacritic, a vowel slot is inserted after it. Wildcard, fatha, wildcard becomes
// wildcard, fatha, wildcard, slot: the first keeps its mark.
QString flexible(const QString &pattern, bool vowelsMandatory)
{
    QString out;
    out.reserve(pattern.size() * 2);
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        const QChar c = pattern.at(k);
        out += c;
        const bool slotted = c == kWildcard || (vowelsMandatory && c.unicode() != 0x0627 && Tri::isLetter(c));
        const bool marked = k + 1 < pattern.size() && Tri::isDiacritic(pattern.at(k + 1));
        if (slotted && !marked)
            out += kVowelSlot;
    }
    return out;
}

// Only the ASCII blank is trimmed; other whitespace stays part of the pattern.
QString trimmed(const QString &pattern)
{
    qsizetype a = 0;
    qsizetype b = pattern.size();
    while (a < b && pattern.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && pattern.at(b - 1) == QLatin1Char(' '))
        --b;
    return pattern.mid(a, b - a);
}

// Letters become the wildcard while marks and inner blanks stay, so the pattern keeps the
// selection's vowelling but accepts any letters.
QString patternOf(const QString &selection)
{
    QString out = trimmed(selection);
    for (QChar &c : out)
        if (anyLetter(c))
            c = kWildcard;
    return out;
}

Words::Tally tally(QStringView text, QStringView pattern, Border border, VowelSet vowels,
                   const Words::Progress &progress)
{
    Words::TallyBuilder hits;
    const qsizetype n = text.size();
    const qsizetype len = pattern.size();
    Words::Stride stride(progress, n);
    // An empty pattern would match at every position, so it returns an empty tally after finishing
    // the progress.
    if (len == 0) {
        stride.finish();
        return hits.take();
    }
    const bool beforeFree = freeBefore(border);
    const bool afterFree = freeAfter(border);
    for (qsizetype i = 0; i + len <= n; ++i) {
        stride.at(i);
        if (!matches(pattern, text.mid(i, len), vowels))
            continue;
        // A closed side rejects the hit when a letter or mark touches it; Independent closes both
        // sides.
        if ((!beforeFree && touches(text, i - 1)) || (!afterFree && touches(text, i + len)))
            continue;
        // Grow backwards over the rest of the word, then forwards; the characters taken in
        // forwards are not tried as start positions.
        qsizetype begin = i;
        qsizetype end = i + len;
        if (beforeFree)
            while (touches(text, begin - 1))
                --begin;
        const bool grewBefore = begin < i;
        // GrownBoth grows forwards only when it already grew backwards, since without that the hit
        // is dropped anyway.
        if (afterFree && (border != Border::GrownBoth || grewBefore))
            while (touches(text, end))
                ++end;
        const bool grewAfter = end > i + len;
        // Moves the index to the end of the kept text minus the pattern length, so the loop's
        // increment passes over the grown part.
        i = end - len;
        bool kept = true;
        if (border == Border::GrownBefore)
            kept = grewBefore;
        else if (border == Border::GrownAfter)
            kept = grewAfter;
        else if (border == Border::GrownBoth)
            kept = grewBefore && grewAfter;
        if (kept)
            hits.add(text.mid(begin, end - begin));
    }
    stride.finish();
    return hits.take();
}

} // namespace Weights
