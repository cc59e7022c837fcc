#include "Phrases.h"

namespace Phrases {

namespace {

constexpr QChar kBlank = QLatin1Char(' ');

// Counted letters of a view (as Tri::nb_harf).
int lettersIn(QStringView v)
{
    int n = 0;
    for (const QChar c : v)
        n += Tri::isCountedLetter(c);
    return n;
}

QStringView trimmedBlanks(QStringView v)
{
    while (!v.isEmpty() && v.front() == kBlank)
        v = v.mid(1);
    while (!v.isEmpty() && v.back() == kBlank)
        v.chop(1);
    return v;
}

} // namespace

QStringView widen(QStringView text, QStringView s, qsizetype begin, qsizetype end, Widen how)
{
    const qsizetype n = text.size();
    const bool lead = s.startsWith(kBlank);
    const bool trail = s.endsWith(kBlank);
    auto back = [&](qsizetype a) {
        while (a > 0 && Words::isWordChar(text[a - 1]))
            --a;
        return a;
    };
    auto ahead = [&](qsizetype b) {
        while (b < n && Words::isWordChar(text[b]))
            ++b;
        return b;
    };
    if (how == Widen::Both || (!lead && !trail)) {
        const qsizetype a = back(begin);
        const QStringView phrase = text.mid(a, ahead(end) - a);
        return how == Widen::Both ? trimmedBlanks(phrase) : phrase;
    }
    if (lead && trail)
        return text.mid(begin, end - begin);
    if (trail) {
        const qsizetype a = text[begin] == kBlank ? begin : back(begin);
        return text.mid(a, end - a);
    }
    // A leading blank: from the occurrence's first blank (diacritics skipped before it are
    // left out), completed to the right.
    qsizetype a = begin;
    while (a < end && text[a] != kBlank)
        ++a;
    const qsizetype b = text[end - 1] == kBlank ? end : ahead(end);
    return text.mid(a, b - a);
}

void forEachPhrase(QStringView text, QStringView s, const Tri::MatchOptions &o, Widen how,
                   const std::function<void(QStringView, qsizetype)> &onPhrase)
{
    const int m = int(s.size());
    if (m == 0)
        return;
    const int want = Tri::nb_harf_istifham(s.toString());
    // With independent search on, a phrase counts when the widening added no letter.
    auto counts = [&](QStringView phrase) { return !o.independent || lettersIn(phrase) == want; };

    if (o.exact) {
        // Every position, overlapping, with the acceptance tests of the exact matcher.
        Tri::MatchOptions exact = o;
        exact.exact = true;
        Tri::forEachMatch(text, s, exact, [&](const Tri::Match &mt) {
            const qsizetype begin = mt.start - 1;
            const QStringView phrase = widen(text, s, begin, begin + mt.length, how);
            if (counts(phrase))
                onPhrase(phrase, begin);
        });
        return;
    }

    // Loose: the matcher's attempts and restarts, but no whole-word test at the match, a step
    // back after every match, and a phrase the filter rejects goes on at the blank after a
    // wildcard.
    const int L = int(text.size());
    const int stepBack = Tri::detail::stepBackOf(s);
    const Tri::Matcher anchored(s, o);
    int t = 0;
    while (t < L) {
        if ((t = anchored.skip(text, t)) < 0)
            return;
        const int st = Tri::detail::nextStart(text, s, t);
        if (st < 0)
            return;
        const Tri::detail::Attempt a = Tri::detail::attempt(text, s, st, o.optionalShadda);
        if (!a.ok) {
            t = a.resume;  // > st
            continue;
        }
        const QStringView phrase = widen(text, s, st, a.end, how);
        const bool counted = counts(phrase);
        if (counted)
            onPhrase(phrase, st);
        t = a.end - stepBack;  // stepBack needs m > 1, so a.end - 1 > st
        if (a.blank >= 0 && (!counted || o.overlap))
            t = a.blank;  // > st
    }
}

Words::Tally tally(QStringView text, QStringView s, const Tri::MatchOptions &o, Widen how,
                   const Words::Progress &progress)
{
    Words::TallyBuilder builder;
    Words::Stride stride(progress, text.size());
    forEachPhrase(text, s, o, how, [&](QStringView phrase, qsizetype begin) {
        builder.add(phrase);
        stride.at(begin);
    });
    stride.finish();
    return builder.take();
}

bool anchorable(const QString &s)
{
    if (!s.startsWith(kBlank) && !s.endsWith(kBlank))
        return false;
    for (const QChar c : s)
        if (Tri::isLetter(c))
            return true;
    return false;
}

} // namespace Phrases
