#include "ListMatch.h"

namespace ListMatch {

namespace {

using Tri::detail::isBoundary;
using Tri::detail::isMarkChar;
using Tri::detail::isTashChar;

// After a loose match ending before index t: a non-word character, or at most two marks and
// then one.
bool endsWord(QStringView text, int t)
{
    for (int i = t; i < t + 2; ++i) {
        if (i >= text.size())
            return true;
        const QChar c = text[i];
        if (!isMarkChar(c.unicode()))
            return !Tri::isLetter(c);
    }
    return isBoundary(text, t + 2);
}

// An exact candidate at index j; blankBefore: the character before it is a blank this call
// put in.
bool exactCounts(QStringView text, QStringView pattern, int j, bool independent, bool blankBefore)
{
    const int after = j + int(pattern.size());
    if (!independent)
        return after >= text.size() || !isTashChar(text[after].unicode());
    const bool lead = pattern.front() == u' ';
    const bool trail = pattern.back() == u' ';
    const bool before = blankBefore || isBoundary(text, j - 1);
    if (lead && trail)
        return true;
    if (lead)
        return isBoundary(text, after);
    if (trail)
        return before;
    return before && isBoundary(text, after);
}

// A counted match: [from, end) of the text, the stretch blanked ([from, end) too, or from the
// first matched character in loose mode without independent search).
struct Found {
    bool ok = false;
    int start = 0;  // start of the attempt (marks skipped at its beginning included)
    int blankFrom = 0;
    int end = 0;
};

// The first counted match at or after index t. blankEnd: index just past the last stretch
// this call blanked (-1: none); a match starting there has the blank before it.
Found nextCounted(QStringView text, const Tri::Matcher &item, int t, int blankEnd)
{
    const QStringView pattern = item.pattern();
    const Tri::MatchOptions &o = item.options();
    const int L = int(text.size());
    if (o.exact) {
        while (t < L) {
            const qsizetype j = text.indexOf(pattern, t);
            if (j < 0)
                break;
            if (exactCounts(text, pattern, int(j), o.independent, int(j) == blankEnd))
                return {true, int(j), int(j), int(j + pattern.size())};
            t = int(j) + 1;
        }
        return {};
    }
    while (t < L) {
        if ((t = item.skip(text, t)) < 0)
            break;
        const int s = Tri::detail::nextStart(text, pattern, t);
        if (s < 0)
            break;
        const Tri::detail::Attempt a = Tri::detail::attempt(text, pattern, s, o.optionalShadda, false);
        if (!a.ok) {
            t = a.resume;  // > s
            continue;
        }
        if (!o.independent)
            return {true, s, a.first, a.end};
        const bool before = s == blankEnd || isBoundary(text, s - 1);
        if (before && endsWord(text, a.end))
            return {true, s, s, a.end};
        t = a.end;  // > s: the pattern consumed at least one character
    }
    return {};
}

} // namespace

bool searchable(QStringView item)
{
    for (const QChar c : item)
        if (c != QLatin1Char(' '))
            return true;
    return false;
}

Tri::Matcher matcher(QStringView item, const Tri::MatchOptions &o)
{
    return Tri::Matcher(item, o, false);
}

int baht_tashkil3(QStringView pattern, QString &scan, const Tri::MatchOptions &o)
{
    return baht_tashkil3(matcher(pattern, o), scan);
}

int baht_tashkil3(const Tri::Matcher &item, QString &scan)
{
    if (item.pattern().isEmpty())
        return 0;
    const QStringView text = scan;  // scan is replaced only at the end, when something was found
    QString out;
    int copied = 0;     // text before this index is in out
    int blankEnd = -1;
    int count = 0;
    int t = 0;
    for (;;) {
        const Found f = nextCounted(text, item, t, blankEnd);
        if (!f.ok)
            break;
        if (count == 0)
            out.reserve(text.size());
        ++count;
        out.append(text.mid(copied, f.blankFrom - copied));
        out.append(QLatin1Char(' '));
        copied = f.end;
        blankEnd = f.end;
        t = f.end;  // past the blank put in
    }
    if (count > 0) {
        out.append(text.mid(copied));
        scan = out;
    }
    return count;
}

bool baht_tashkil4(QStringView pattern, QString &scan, const Tri::MatchOptions &o, bool phraseList)
{
    return baht_tashkil4(matcher(pattern, o), scan, phraseList);
}

bool baht_tashkil4(const Tri::Matcher &item, QString &scan, bool phraseList)
{
    if (item.pattern().isEmpty())
        return false;
    const Found f = nextCounted(scan, item, 0, -1);
    if (!f.ok)
        return false;
    const Tri::MatchOptions &o = item.options();
    const bool keepMatch = !o.exact && !o.independent && phraseList;
    scan = scan.mid(keepMatch ? f.start : f.end);
    return true;
}

} // namespace ListMatch
