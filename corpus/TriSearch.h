#pragma once
// The search matcher: where a search phrase (the pattern) occurs in a text and how
// often, in loose, exact and whole-word modes; the begins-with and end tests; the tail
// cut for ends-with colouring; and the grid and list searches built on the matcher.
//
// Every count, colouring and n-th-occurrence lookup goes through forEachMatch() (or the
// Matcher it uses, made once for many texts), so they cannot disagree about what a match is.
// Positions are 1-based; a match is reported as its first text position and the number of
// text characters it consumed (diacritics skipped inside it included).
#include "StringGrid.h"
#include "TriLetters.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <QtCore/qstringalgorithms.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <type_traits>

namespace Tri {

// How often each character of the Arabic block occurs in the text that searches walk (the
// working text). The walk anchors on the pattern's rarest letter by these counts: they decide
// how fast it runs, never what it finds. Empty (the default): the walk goes from one
// occurrence of the pattern's first letter to the next.
class LetterFrequency
{
public:
    LetterFrequency() = default;
    explicit LetterFrequency(QStringView text);

    bool isEmpty() const { return !m_counts; }
    // Occurrences of c; -1 when nothing was counted or c lies outside the Arabic block.
    int of(char16_t c) const
    {
        const unsigned i = unsigned(c) - kFirst;
        return m_counts && i < kSize ? (*m_counts)[i] : -1;
    }

private:
    static constexpr unsigned kFirst = 0x0600;
    static constexpr unsigned kSize = 0x100;
    std::shared_ptr<const std::array<int, kSize>> m_counts;
};

// The characters of the Arabic block that a text holds. A search that keeps the sets of its
// texts passes over a text that lacks a character every match of the pattern holds
// (Matcher::mayMatchIn) without walking it.
class LetterSet
{
public:
    LetterSet() = default;
    explicit LetterSet(QStringView text)
    {
        for (const QChar c : text)
            add(c.unicode());
    }

    void add(char16_t c)
    {
        const unsigned i = unsigned(c) - kFirst;
        if (i < kSize)
            m_bits[i / 64] |= quint64(1) << (i % 64);
    }
    // True when every character of s is here too.
    bool holdsAll(const LetterSet &s) const
    {
        quint64 missing = 0;
        for (std::size_t k = 0; k < m_bits.size(); ++k)
            missing |= s.m_bits[k] & ~m_bits[k];
        return missing == 0;
    }

private:
    static constexpr unsigned kFirst = 0x0600;
    static constexpr unsigned kSize = 0x100;
    std::array<quint64, kSize / 64> m_bits{};
};

// The options the matcher obeys. The windows build them from their search menu items; the
// defaults are those items' start states.
struct MatchOptions
{
    bool exact = false;          // compare literally, diacritics included
    bool independent = false;    // whole-word tests
    bool optionalShadda = true;  // a text shadda may be skipped where the pattern has another mark
    bool overlap = false;        // after a counted wildcard phrase, go on at its blank
    bool stepBack = true;        // a pattern whose first and last characters are equal steps back one
    LetterFrequency letters;     // the working text's letter counts (speed only)
};

// The options of the library count under o: loose mode, no whole-word tests, no step back;
// optional shadda and overlap as in o.
inline MatchOptions looseOptions(const MatchOptions &o)
{
    return {false, false, o.optionalShadda, o.overlap, false, o.letters};
}

struct Match
{
    int start = 0;   // 1-based position of the first text character of the match
    int length = 0;  // text characters consumed
    friend bool operator==(const Match &a, const Match &b)
    {
        return a.start == b.start && a.length == b.length;
    }
};

namespace detail {

constexpr char16_t kBlank = u' ';
constexpr char16_t kShadda = u'\u0651';
constexpr char16_t kDaggerAlif = u'\u0670';

// The nine characters of houtash.
inline bool isMarkChar(char16_t c) { return (c >= 0x064B && c <= 0x0652) || c == kDaggerAlif; }
// The eight characters of tash.
inline bool isTashChar(char16_t c) { return c >= 0x064B && c <= 0x0652; }
// A text character the loose matcher steps over; in a pattern, a mark.
inline bool isSkippable(char16_t c) { return isMarkChar(c) || c == kSmallYeh; }
// Neither a letter nor a diacritic: what the whole-word tests want beside a match.
// Positions outside the text (index < 0 or >= size) qualify.
inline bool isBoundary(QStringView text, qsizetype i)
{
    return i < 0 || i >= text.size() || !isWordChar(text[i]);
}

// One loose attempt from index s (0-based).
struct Attempt
{
    bool ok = false;
    int end = 0;     // success: index just past the last consumed character
    int blank = -1;  // success: index where the pattern's blank after a wildcard met the text (-1: none)
    int resume = 0;  // failure: the next start that can still succeed
    int first = -1;  // success: index of the text character that met the first pattern character
};

// Index of the first c in text at or after from; -1 when none. The walk's jumps: Qt's
// vectorised character search, called directly, since QStringView::indexOf(QChar) reaches it
// only through the general substring search, whose set-up costs as much as a verse's scan.
inline qsizetype findChar(QStringView text, char16_t c, qsizetype from)
{
    if (from >= text.size())
        return -1;
    const char16_t *at = QtPrivate::qustrchr(text.sliced(from), c);
    const char16_t *end = text.utf16() + text.size();
    return at == end ? -1 : at - text.utf16();
}

// A pattern letter pc meets a text character tc that is not skippable: an equal one, or for
// the wildcard (while wildcards are on) any letter.
inline bool letterMeets(char16_t pc, char16_t tc, bool wildcards)
{
    return tc == pc || (wildcards && pc == kWildcard && isLetter(QChar(tc)));
}

// wildcards false: the wildcard is an ordinary character (the item list's matchers).
inline Attempt attempt(QStringView text, QStringView pattern, int s, bool optionalShadda, bool wildcards = true)
{
    const char16_t *T = text.utf16();
    const char16_t *P = pattern.utf16();
    const int L = int(text.size());
    const int m = int(pattern.size());
    int t = s, p = 0;
    int first = -1;         // index of the text character that met the first pattern character
    bool wildcard = false;  // a letter match has reached a wildcard after the first pattern position
    int blank = -1;         // where a letter match then reached a blank
    Attempt r;

    // The same attempt from any start up to `first` (or up to the failing index while the
    // first pattern character is still unmet) takes the same steps, so none of those
    // starts can succeed: the next one that can is just after it.
    auto fail = [&] {
        r.ok = false;
        r.resume = (first >= 0 ? first : t) + 1;
        return r;
    };
    // Both advance past a matched pair; only a letter match looks at what the pattern
    // holds next, so a wildcard or blank reached by matching a mark sets no flag.
    auto advance = [&] {
        if (p == 0)
            first = t;
        ++p;
        ++t;
    };
    auto advanceLetter = [&] {
        advance();
        if (p < m) {
            if (P[p] == kWildcard && wildcards)
                wildcard = true;
            else if (P[p] == kBlank && wildcard && blank < 0)
                blank = t;
        }
    };

    while (p < m) {
        if (t >= L)  // just past the end stands a character that nothing matches
            return fail();
        const char16_t pc = P[p];
        const char16_t tc = T[t];
        if (!isSkippable(pc)) {
            if (isSkippable(tc)) {
                ++t;
            } else if (letterMeets(pc, tc, wildcards)) {
                advanceLetter();
            } else {
                return fail();
            }
        } else if (tc == pc) {
            advance();
        } else if (tc == kShadda && optionalShadda) {
            ++t;
        } else if (pc == kDaggerAlif && isMarkChar(tc)) {
            ++t;  // the dagger alif waits for its equal
        } else {
            return fail();
        }
    }
    r.ok = true;
    r.end = t;
    r.blank = blank;
    r.first = first;
    return r;
}

// The whole-word tests of a loose match [s, end), by the pattern's leading/trailing blank.
bool looseWholeWord(QStringView text, QStringView pattern, int s, int end);
// The acceptance test of an exact candidate at index j.
bool exactAccepted(QStringView text, QStringView pattern, int j, bool independent);

// Where the next loose attempt at or after index t can begin: a plain first letter lets the
// walk jump to its next occurrence, the attempt then starting at the run of skippable
// characters right before it, as stepping one by one would. -1 when the first letter does
// not occur any more.
inline int nextStart(QStringView text, QStringView pattern, int t)
{
    const char16_t p0 = pattern[0].unicode();
    if (isSkippable(p0) || p0 == kWildcard)
        return t;
    const qsizetype j = findChar(text, p0, t);
    if (j < 0)
        return -1;
    int s = int(j);
    while (s > t && isSkippable(text[s - 1].unicode()))
        --s;
    return s;
}

// A pattern whose first and last characters are equal (and not the wildcard) steps back one
// character after a match, so that the next occurrence may share that character.
inline int stepBackOf(QStringView pattern, bool wildcards = true)
{
    const qsizetype m = pattern.size();
    const char16_t p0 = m > 0 ? pattern[0].unicode() : 0;
    return (m > 1 && p0 == pattern[m - 1].unicode() && !(wildcards && p0 == kWildcard)) ? 1 : 0;
}

// The anchor of a loose walk: the pattern's rarest fixed letter (neither a mark nor, while
// wildcards are on, the wildcard) by the counts of the options, when it is not the first
// letter. The walk then goes from one occurrence of the anchor to the next and attempts only
// where a match holding that occurrence can begin.
//
// Where that is: in an attempt a pattern mark consumes only a text character equal to it and
// otherwise passes only marks; a pattern letter passes only skippable characters and
// consumes one that is not. So between an attempt's start s and the occurrence a that the
// anchor meets, the text holds exactly n characters that are not skippable, those that the n
// pattern letters before the anchor meet, in order, and skippable ones around them. The
// first of the n (h) meets the first pattern letter, and only skippable characters stand
// between s and h. Hence s lies within the run of skippable characters that ends at h, or at
// h (n = 0: within the run that ends at a), however long those runs are: marks after a
// blank, a shadda passed over, the marks a dagger alif waits across, small yehs.
class Anchor
{
public:
    Anchor(QStringView pattern, const LetterFrequency &letters, bool wildcards);
    bool active() const { return m_at > 0; }

    // Where the walk goes on from t: every attempt from t on that succeeds starts at or after
    // the result, and the walk from the result reports what it would report from t (an
    // attempt that fails does so as from t, and the first letter is found at the same place).
    // -1 when no attempt from t on succeeds. Narrow starts every window that many characters
    // later: always 0 but in a test that shows its cases reach the window's first character.
    template <int Narrow = 0>
    int skip(QStringView text, int t) const
    {
        const char16_t *T = text.utf16();
        const char16_t *P = m_pattern.utf16();
        const QChar anchor(P[m_at]);
        // h >= t, and h stands at least n characters before a (n = 0: the pattern marks before
        // the anchor consume at least one character from t on).
        qsizetype from = qsizetype(t) + std::max(m_before, 1);
        for (;;) {
            const qsizetype found = findChar(text, anchor.unicode(), from);
            if (found < 0)
                return -1;
            from = found + 1;
            // Back from a, the pattern letters before the anchor, the last first, each against
            // the previous text character that is not skippable; none of them before t.
            int h = int(found), p = m_at;
            bool fits = true;
            for (int k = 0; k < m_before && fits; ++k) {
                do
                    --p;
                while (isSkippable(P[p]));
                do
                    --h;
                while (h >= t && isSkippable(T[h]));
                fits = h >= t && letterMeets(P[p], T[h], m_wildcards);
            }
            if (!fits)
                continue;
            int lo = h;
            while (lo > 0 && isSkippable(T[lo - 1]))
                --lo;
            // Every pattern character before the anchor consumes one text character.
            if (int(found) - lo >= m_at)
                return std::max(t, lo + Narrow);
        }
    }

private:
    QStringView m_pattern;
    bool m_wildcards = true;
    int m_at = 0;      // pattern index of the anchor; 0: no anchor
    int m_before = 0;  // pattern letters (characters that are not marks) before it
};

template <typename F>
inline bool deliver(F &onMatch, const Match &mt)
{
    if constexpr (std::is_same_v<std::invoke_result_t<F &, const Match &>, bool>)
        return onMatch(mt);
    else {
        onMatch(mt);
        return true;
    }
}

} // namespace detail

// A pattern made ready to be walked under options. A search that walks many texts with one
// pattern makes it once, and the anchor is chosen once. It keeps a view of the pattern, which
// must outlive it. wildcards false: the wildcard is an ordinary character (the item list's
// matchers, which walk on their own with skip()).
class Matcher
{
public:
    Matcher(QStringView pattern, const MatchOptions &o, bool wildcards = true)
        : m_pattern(pattern), m_o(o), m_anchor(pattern, o.letters, wildcards), m_wildcards(wildcards),
          m_stepBack(o.stepBack ? detail::stepBackOf(pattern, wildcards) : 0)
    {
        for (const QChar c : pattern)
            if (!(wildcards && c.unicode() == kWildcard))
                m_needs.add(c.unicode());
    }

    QStringView pattern() const { return m_pattern; }
    const MatchOptions &options() const { return m_o; }

    // False when a text with these letters holds no match under any options, so that its walk
    // would find nothing and need not run. Every character of the pattern but the wildcard
    // meets a character equal to it in a match: in a loose attempt a pattern letter consumes
    // only its equal and a pattern mark only its equal (whatever it passes on the way, it
    // consumes nothing else), and an exact match is the pattern itself. The whole-word tests,
    // the step back and the overlap only choose among such matches; the item list's matchers
    // blank a match with a blank and cut the text, which brings in no letter. Characters
    // outside the Arabic block (the blank) are not asked for.
    bool mayMatchIn(const LetterSet &textLetters) const { return textLetters.holdsAll(m_needs); }

    // Where a loose walk goes on from index t (detail::Anchor::skip): t itself without an
    // anchor.
    template <int Narrow = 0>
    int skip(QStringView text, int t) const
    {
        return m_anchor.active() ? m_anchor.skip<Narrow>(text, t) : t;
    }

    // The walk of forEachMatch over a text.
    template <typename F>
    void forEach(QStringView text, F &&onMatch, int from = 1) const
    {
        walk<0>(text, onMatch, from);
    }
    // The number of matches of the walk.
    int count(QStringView text, int from = 1) const;

    // The walk with every anchor window started Narrow characters later: 0 but in a test.
    template <int Narrow, typename F>
    void walk(QStringView text, F &&onMatch, int from) const
    {
        const QStringView pattern = m_pattern;
        const MatchOptions &o = m_o;
        const int L = int(text.size());
        const int m = int(pattern.size());
        if (m == 0)
            return;
        int t = std::max(from, 1) - 1;

        if (o.exact) {
            while (t < L) {
                const qsizetype j = text.indexOf(pattern, t);
                if (j < 0)
                    return;
                if (detail::exactAccepted(text, pattern, int(j), o.independent)
                    && !detail::deliver(onMatch, Match{int(j) + 1, m}))
                    return;
                t = int(j) + 1;  // candidates may overlap
            }
            return;
        }

        while (t < L) {
            if ((t = skip<Narrow>(text, t)) < 0)
                return;
            const int s = detail::nextStart(text, pattern, t);
            if (s < 0)
                return;
            const detail::Attempt a = detail::attempt(text, pattern, s, o.optionalShadda, m_wildcards);
            if (!a.ok) {
                t = a.resume;  // > s
                continue;
            }
            if (!o.independent || detail::looseWholeWord(text, pattern, s, a.end)) {
                if (!detail::deliver(onMatch, Match{s + 1, a.end - s}))
                    return;
                t = a.end - m_stepBack;  // the step back needs m > 1, so a.end - 1 > s
                if (a.blank >= 0 && o.overlap)
                    t = a.blank;  // > s
            } else {
                t = a.blank >= 0 ? a.blank : a.end;
            }
        }
    }

private:
    QStringView m_pattern;
    MatchOptions m_o;
    detail::Anchor m_anchor;
    bool m_wildcards;
    int m_stepBack;
    LetterSet m_needs;  // the pattern's characters every match holds
};

// The one walk of the matcher. Calls onMatch(const Match &) for every occurrence that the
// counting routine counts, in increasing start order, with attempts starting at position
// `from` or later; onMatch may return false to stop the walk. An empty pattern yields
// nothing. Every step moves forward, so the walk ends on any input.
template <typename F>
void forEachMatch(QStringView text, QStringView pattern, const MatchOptions &o, F &&onMatch,
                  int from = 1)
{
    Matcher(pattern, o).forEach(text, std::forward<F>(onMatch), from);
}

// Every match of the walk.
QVector<Match> matches(QStringView text, QStringView pattern, const MatchOptions &o, int from = 1);
// The number of matches of the walk.
int countMatches(QStringView text, QStringView pattern, const MatchOptions &o, int from = 1);
// The k-th match (k from 1), if there are that many.
std::optional<Match> nthMatch(QStringView text, QStringView pattern, const MatchOptions &o, int k);

// Number of occurrences of the pattern in the text under every search option.
int baht_tashkil(QStringView pattern, QStringView text, const MatchOptions &o);
// Number of occurrences in loose mode only (exact and independent search of o ignored, no
// step back); honours the optional shadda and overlap of o.
int baht_tashkil_3am(QStringView pattern, QStringView text, const MatchOptions &o);
// 1 when the text begins with the pattern, else 0.
int baht_bidaya(QStringView pattern, QStringView text, const MatchOptions &o);
// The whole-word end test at a 1-based position (past the end counts as a word end).
bool mostakil_alnihaya(QStringView text, int pos);
// The tail of a text to colour for an ends-with match: n is the letter count of the end
// phrase (wildcards counted), m its length in characters.
QString qat3_nihaya(const QString &text, int n, int m, const MatchOptions &o);

// --- Grid and list searches -------------------------------------------------------------
// As the other grid and list utilities, these take the answer the window got from its
// input box (empty = cancelled) and hand back the message to show in the message box
// (empty = show nothing). Grid rows are 1 .. rowCount() - 1 (row 0 is the heading). The
// cells are compared with the library count (baht_tashkil_3am) under o.

// Prompt of search and search2 (text input box).
QString searchPrompt(const QString &itemWord);
// Prompt of search_2 (numeric input box).
QString searchNumberPrompt(const QString &itemWord, const QString &suffix);

// True when a cell holds the searched text as a whole item: the same number of letters
// (a wildcard standing for one) and at least one loose occurrence.
bool cellHolds(const QString &cell, const QString &text, const MatchOptions &o);

// The first row whose cell in the column holds the answer; 0 when none (or cancelled).
// findNext is the text for find-next: the answer, empty or not, and empty again when
// nothing is found. The window keeps it.
int search(const StringGridData &grid, int col, const QString &answer, const MatchOptions &o,
           QString &message, QString &findNext);
// Find next: the first row after currentRow whose cell holds the text; 0 when none. An
// empty text does nothing.
int search_tabi3(const StringGridData &grid, int col, const QString &text, int currentRow,
                 const MatchOptions &o, QString &message);
// The first row whose cell has the same digits (numberall) as the answer; 0 when none.
int search_2(const StringGridData &grid, int col, const QString &answer, QString &message);
// The index of the first list item that holds the answer; -1 when none (or cancelled).
// Hands back the find-next text as search does. The window selects the item and scrolls it
// into view.
int search2(const QStringList &items, const QString &answer, const MatchOptions &o, QString &message,
            QString &findNext);
// Find next in a list: the first item after currentIndex that holds the text; -1 when none.
int search2_tabi3(const QStringList &items, const QString &text, int currentIndex, const MatchOptions &o,
                  QString &message);

} // namespace Tri
