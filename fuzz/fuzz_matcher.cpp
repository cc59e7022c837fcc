// libFuzzer target for the search matcher: random patterns and texts over an
// Arabic-heavy alphabet, under every option combination, with and without letter counts to
// anchor on. Checks that the walk ends, stays inside the text, moves forward, agrees with the
// counting routines, finds exactly what a plain one-position-at-a-time walk of step-by-step
// attempts finds, and finds nothing in a text that lacks a character the pattern asks for.
#include "TriSearch.h"

#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Letters, the nine marks, small yeh, the wildcard, blanks and a few other characters.
const char16_t kAlphabet[] = {
    u'\u0628', u'\u0633', u'\u0645', u'\u0627', u'\u0644', u'\u0647', u'\u0646', u'\u062A',
    u'\u064E', u'\u064B', u'\u064F', u'\u064C', u'\u0650', u'\u064D', u'\u0652', u'\u0651',
    u'\u0670', u'\u06E6', u'\u061F', u' ', u' ', u'\u0640', u'1', u'a', u'\u0000',
};
constexpr std::size_t kAlphabetSize = sizeof(kAlphabet) / sizeof(kAlphabet[0]);

QString mapped(const uint8_t *data, std::size_t n)
{
    QString s(qsizetype(n), Qt::Uninitialized);
    for (std::size_t i = 0; i < n; ++i)
        s[qsizetype(i)] = QChar(kAlphabet[data[i] % kAlphabetSize]);
    return s;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// One loose attempt from index s, step by step as the matcher is described: a pattern
// letter skips text marks and must meet an equal character (the wildcard: any letter); a
// pattern mark must meet its equal, passing a text shadda while optional shadda is on, and a
// dagger alif passes any text mark. Only a letter match looks at the next pattern character:
// the first wildcard after position 1 reached so sets W, a blank reached so after W sets B.
Tri::detail::Attempt referenceAttempt(QStringView text, QStringView pattern, int s, bool optionalShadda)
{
    namespace d = Tri::detail;
    const int L = int(text.size()), m = int(pattern.size());
    auto skippable = [](char16_t c) { return Tri::houtash.contains(QChar(c)) || c == Tri::kSmallYeh; };
    int p = 0, t = s, blank = -1;
    bool w = false;
    Tri::detail::Attempt r;
    while (p < m) {
        if (t >= L)
            return r;
        const char16_t pc = pattern[p].unicode(), tc = text[t].unicode();
        if (!skippable(pc)) {
            if (skippable(tc)) {
                ++t;
            } else if (tc == pc || (pc == Tri::kWildcard && Tri::isLetter(QChar(tc)))) {
                ++p;
                ++t;
                if (p < m && pattern[p] == Tri::kWildcard)
                    w = true;
                else if (p < m && pattern[p] == QChar(d::kBlank) && w && blank < 0)
                    blank = t;
            } else {
                return r;
            }
        } else if (tc == pc) {
            ++p;
            ++t;
        } else if ((tc == d::kShadda && optionalShadda) || (pc == d::kDaggerAlif && Tri::houtash.contains(QChar(tc)))) {
            ++t;
        } else {
            return r;
        }
    }
    r.ok = true;
    r.end = t;
    r.blank = blank;
    return r;
}

// The walk as first written, on the step-by-step attempt: every failed attempt restarts one
// position after its start.
QVector<Tri::Match> plainWalk(QStringView text, QStringView pattern, const Tri::MatchOptions &o)
{
    namespace d = Tri::detail;
    QVector<Tri::Match> out;
    const int L = int(text.size()), m = int(pattern.size());
    if (m == 0)
        return out;
    if (o.exact) {
        for (int j = 0; j + m <= L; ++j)
            if (text.mid(j, m) == pattern && d::exactAccepted(text, pattern, j, o.independent))
                out.append({j + 1, m});
        return out;
    }
    const int stepBack =
        (o.stepBack && m > 1 && pattern[0] == pattern[m - 1] && pattern[0] != Tri::kWildcard) ? 1 : 0;
    int t = 0;
    while (t < L) {
        const d::Attempt a = referenceAttempt(text, pattern, t, o.optionalShadda);
        const d::Attempt fast = d::attempt(text, pattern, t, o.optionalShadda);
        check(fast.ok == a.ok);
        if (!a.ok) {
            ++t;
            continue;
        }
        check(fast.end == a.end && fast.blank == a.blank);
        if (!o.independent || d::looseWholeWord(text, pattern, t, a.end)) {
            out.append({t + 1, a.end - t});
            const int next = (a.blank >= 0 && o.overlap) ? a.blank : a.end - stepBack;
            t = next;
        } else {
            t = a.blank >= 0 ? a.blank : a.end;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t patternLength = std::min<std::size_t>(data[0] % 16, size - 2);
    const QString pattern = mapped(data + 2, patternLength);
    const QString text = mapped(data + 2 + patternLength, size - 2 - patternLength);
    const int L = int(text.size());
    const int m = int(pattern.size());
    const int from = 1 + data[1] % (L + 2);

    // Letter counts of a stretch of the text that the input chooses: the walk anchors on the
    // pattern letter rarest there (one missing from the stretch, when there is one).
    const Tri::LetterFrequency letters(QStringView(text).left(L * (data[0] >> 4) / 15));

    for (int bits = 0; bits < 64; ++bits) {
        Tri::MatchOptions o;
        o.exact = bits & 1;
        o.independent = bits & 2;
        o.optionalShadda = bits & 4;
        o.overlap = bits & 8;
        o.stepBack = !(bits & 16);
        if (bits & 32)
            o.letters = letters;

        const QVector<Tri::Match> all = Tri::matches(text, pattern, o);
        check(Tri::countMatches(text, pattern, o) == all.size());
        if (o.stepBack)
            check(Tri::baht_tashkil(pattern, text, o) == all.size());
        int previous = 0;
        for (const Tri::Match &mt : all) {
            check(mt.start > previous);
            check(mt.length >= m && (!o.exact || mt.length == m));
            check(mt.start >= 1 && mt.start + mt.length - 1 <= L);
            previous = mt.start;
        }
        check(all == plainWalk(text, pattern, o));
        // A text that lacks a character every match holds has no match.
        check(Tri::Matcher(pattern, o).mayMatchIn(Tri::LetterSet(text)) || all.isEmpty());
        if (!all.isEmpty()) {
            check(Tri::nthMatch(text, pattern, o, 1) == all.front());
            check(Tri::nthMatch(text, pattern, o, int(all.size())) == all.back());
        }
        check(!Tri::nthMatch(text, pattern, o, int(all.size()) + 1).has_value());

        for (const Tri::Match &mt : Tri::matches(text, pattern, o, from))
            check(mt.start >= from && mt.start + mt.length - 1 <= L);

        const int begins = Tri::baht_bidaya(pattern, text, o);
        check(begins == 0 || begins == 1);
        if (!o.independent)
            check(begins == ((!all.isEmpty() && all.front().start == 1) ? 1 : 0));

        const QString tail = Tri::qat3_nihaya(text, data[1] % 8 - 1, data[0] % 8, o);
        check(text.endsWith(tail));

        // The library count keeps only the optional shadda and the overlap.
        Tri::MatchOptions loose = o;
        loose.exact = loose.independent = loose.stepBack = false;
        check(Tri::baht_tashkil_3am(pattern, text, o) == Tri::countMatches(text, pattern, loose));
    }
    for (int pos = -1; pos <= L + 4; ++pos)
        (void)Tri::mostakil_alnihaya(text, pos);
    return 0;
}
