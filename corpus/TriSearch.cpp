/*
 * Builds the letter counts that steer the loose walk, chooses its anchor letter, and holds the
 * whole-word and exact acceptance tests that Matcher::walk calls for each candidate. The list,
 * count and n-th lookups all run through forEachMatch, so they share one idea of a match. The
 * begins-with test, the word-end test and the tail cut reuse the same attempt and boundary
 * helpers. The grid and list searches scan rows or items in order, test each with cellHolds, and
 * hand back the message and find-next text the window shows.
 */
#include "TriSearch.h"

namespace Tri {

LetterFrequency::LetterFrequency(QStringView text)
{
    // The counts are filled in a fresh array and only then handed to the shared pointer, so copies
    // of MatchOptions share one read-only table.
    auto counts = std::make_shared<std::array<int, kSize>>();
    counts->fill(0);
    for (const QChar c : text) {
        // A character below U+0600 wraps to a large unsigned value, so the single comparison below
        // drops it together with those above U+06FF.
        const unsigned i = unsigned(c.unicode()) - kFirst;
        if (i < kSize)
            ++(*counts)[i];
    }
    m_counts = std::move(counts);
}

namespace detail {

Anchor::Anchor(QStringView pattern, const LetterFrequency &letters, bool wildcards)
    : m_pattern(pattern), m_wildcards(wildcards)
{
    if (letters.isEmpty())
        return;
    // The strict "<" keeps the earliest letter on a tie, and a letter outside the Arabic block
    // (of() gives -1) is never chosen; e.g. "كتب" with counts 5, 9, 3 picks index 2.
    int best = -1, fewest = 0;
    for (int k = 0; k < int(pattern.size()); ++k) {
        const char16_t c = pattern[k].unicode();
        if (isSkippable(c) || (wildcards && c == kWildcard))
            continue;
        const int n = letters.of(c);
        if (n >= 0 && (best < 0 || n < fewest)) {
            best = k;
            fewest = n;
        }
    }
    // On the first letter the walk needs no anchor: it jumps to that letter's occurrences.
    if (best <= 0)
        return;
    m_at = best;
    // Blanks and wildcards count here; only marks and small yehs are left out, since only they can
    // pass without consuming a text character.
    for (int k = 0; k < best; ++k)
        m_before += isSkippable(pattern[k].unicode()) ? 0 : 1;
}

bool looseWholeWord(QStringView text, QStringView pattern, int s, int end)
{
    // A blank at either end of the pattern already stands for that side's boundary, so only the
    // other side is tested; end + 1 is the 1-based position just past the match.
    const bool lead = pattern.front() == kBlank;
    const bool trail = pattern.back() == kBlank;
    if (lead && trail)
        return true;
    if (lead)
        return mostakil_alnihaya(text, end + 1);
    const bool before = isBoundary(text, s - 1);
    if (trail)
        return before;
    return before && mostakil_alnihaya(text, end + 1);
}

bool exactAccepted(QStringView text, QStringView pattern, int j, bool independent)
{
    const int after = j + int(pattern.size());
    // Without whole-word tests, a candidate is rejected when one of the eight tash marks follows
    // it in the text.
    if (!independent)
        return after >= text.size() || !isTashChar(text[after].unicode());
    const bool lead = pattern.front() == kBlank;
    const bool trail = pattern.back() == kBlank;
    if (lead && trail)
        return true;
    if (lead)
        return isBoundary(text, after);
    if (trail)
        return isBoundary(text, j - 1);
    return isBoundary(text, j - 1) && isBoundary(text, after);
}

} // namespace detail

QVector<Match> matches(QStringView text, QStringView pattern, const MatchOptions &o, int from)
{
    QVector<Match> out;
    forEachMatch(text, pattern, o, [&](const Match &mt) { out.append(mt); }, from);
    return out;
}

int Matcher::count(QStringView text, int from) const
{
    int n = 0;
    // The lambda returns nothing, so deliver() always goes on and every match is counted.
    forEach(text, [&](const Match &) { ++n; }, from);
    return n;
}

int countMatches(QStringView text, QStringView pattern, const MatchOptions &o, int from)
{
    return Matcher(pattern, o).count(text, from);
}

std::optional<Match> nthMatch(QStringView text, QStringView pattern, const MatchOptions &o, int k)
{
    std::optional<Match> found;
    if (k < 1)
        return found;
    // k counts down from the callback: for k = 3 the first two matches return true, and the third
    // is stored and stops the walk.
    forEachMatch(text, pattern, o, [&](const Match &mt) {
        if (--k > 0)
            return true;
        found = mt;
        return false;
    });
    return found;
}

int baht_tashkil(QStringView pattern, QStringView text, const MatchOptions &o)
{
    return countMatches(text, pattern, o);
}

int baht_tashkil_3am(QStringView pattern, QStringView text, const MatchOptions &o)
{
    return countMatches(text, pattern, looseOptions(o));
}

int baht_bidaya(QStringView pattern, QStringView text, const MatchOptions &o)
{
    const int m = int(pattern.size());
    if (m == 0)
        return 0;
    const bool lead = pattern.front() == detail::kBlank;
    const bool trail = pattern.back() == detail::kBlank;
    // At index 0 the start of the text is always a boundary, so only the end is tested, and a
    // trailing blank already marks it.
    if (o.exact) {
        if (!text.startsWith(pattern))
            return 0;
        if (!o.independent)
            return m >= text.size() || !detail::isTashChar(text[m].unicode()) ? 1 : 0;
        return trail || detail::isBoundary(text, m) ? 1 : 0;
    }
    const detail::Attempt a = detail::attempt(text, pattern, 0, o.optionalShadda);
    if (!a.ok)
        return 0;
    // Only the end needs testing, and only when the pattern has no trailing blank or has a leading
    // one, as in looseWholeWord.
    if (o.independent && (lead || !trail))
        return mostakil_alnihaya(text, a.end + 1) ? 1 : 0;
    return 1;
}

bool mostakil_alnihaya(QStringView text, int pos)
{
    const qsizetype i = qsizetype(pos) - 1;
    // Up to three skippable characters are stepped over; the first character that is not skippable
    // decides, and after three the fourth is taken as a boundary test.
    for (qsizetype k = 0; k < 3; ++k) {
        const qsizetype at = i + k;
        if (at < 0 || at >= text.size())
            return true;  // outside the text: no letter
        const QChar c = text[at];
        if (!detail::isSkippable(c.unicode()))
            return !isLetter(c);
    }
    return detail::isBoundary(text, i + 3);
}

QString qat3_nihaya(const QString &text, int n, int m, const MatchOptions &o)
{
    const int L = int(text.size());
    if (n > 0) {
        int k = L;
        int seen = 0;
        // Counts back n counted letters: for "ab cd" and n = 2, k stops at 'c' (index 3); when
        // fewer than n are found the result is empty.
        while (seen < n && k > 0) {
            --k;
            if (isCountedLetter(text[k]))
                ++seen;
        }
        if (seen < n)
            return {};
        if (o.independent)
            return detail::isBoundary(text, k - 1) ? text.mid(k) : QString();
        // Take along what stands between the previous letter and this one.
        while (k > 0 && !isCountedLetter(text[k - 1]))
            --k;
        return text.mid(k);
    }
    // Counts back m characters that are not counted letters, starting from the end of the text; it
    // is used only when the text is at least m long, and whole-word mode gives nothing.
    if (n == 0 && m >= 0 && L >= m) {
        if (o.independent)
            return {};
        int k = L;
        int seen = 0;
        while (seen < m && k > 0) {
            --k;
            if (!isCountedLetter(text[k]))
                ++seen;
        }
        return text.mid(k);
    }
    return {};
}

// --- Grid and list searches -------------------------------------------------------------

namespace {

const QString kNotInTable = QStringLiteral("لا يوجد ما تبحث عنه في هذا الجدول");
const QString kNotInList = QStringLiteral("لا يوجد ما تبحث عنه في هذه القائمة");
const QString kSearchEnded = QStringLiteral("إنتهت عملية البحث");

int firstRowHolding(const StringGridData &grid, int col, const QString &text, int fromRow,
                    const MatchOptions &o)
{
    // Row 0 is the heading, so 0 can stand for "none".
    for (int r = std::max(fromRow, 1); r < grid.rowCount(); ++r)
        if (cellHolds(grid.cell(col, r), text, o))
            return r;
    return 0;
}

int firstItemHolding(const QStringList &items, const QString &text, int fromIndex, const MatchOptions &o)
{
    for (int i = std::max(fromIndex, 0); i < items.size(); ++i)
        if (cellHolds(items[i], text, o))
            return i;
    return -1;
}

} // namespace

QString searchPrompt(const QString &itemWord)
{
    return QStringLiteral("أكتب ") + itemWord + QStringLiteral(" المراد البحث عنها");
}

QString searchNumberPrompt(const QString &itemWord, const QString &suffix)
{
    return QStringLiteral("أكتب ") + itemWord + QStringLiteral(" المراد البحث") + suffix;
}

bool cellHolds(const QString &cell, const QString &text, const MatchOptions &o)
{
    // A wildcard stands for one letter, so the answer's length in letters counts it.
    return nb_harf(cell) == nb_harf_istifham(text) && baht_tashkil_3am(text, cell, o) > 0;
}

int search(const StringGridData &grid, int col, const QString &answer, const MatchOptions &o,
           QString &message, QString &findNext)
{
    message.clear();
    // findNext is set before the empty check, so a cancelled box leaves it empty too.
    findNext = answer;
    if (answer.isEmpty())
        return 0;
    const int row = firstRowHolding(grid, col, answer, 1, o);
    if (row == 0) {
        findNext.clear();
        message = kNotInTable;
    }
    return row;
}

int search_tabi3(const StringGridData &grid, int col, const QString &text, int currentRow,
                 const MatchOptions &o, QString &message)
{
    message.clear();
    if (text.isEmpty())
        return 0;
    // Starts just after the selected row; the search does not wrap back to the top.
    const int row = firstRowHolding(grid, col, text, currentRow + 1, o);
    if (row == 0)
        message = kSearchEnded;
    return row;
}

int search_2(const StringGridData &grid, int col, const QString &answer, QString &message)
{
    message.clear();
    if (answer.isEmpty())
        return 0;
    // Only digits are compared: "12a3" reads 123, and an answer without digits reads 0, matching
    // the first cell that also has no digits or reads 0.
    const int wanted = numberall(answer);
    for (int r = 1; r < grid.rowCount(); ++r)
        if (numberall(grid.cell(col, r)) == wanted)
            return r;
    message = kNotInTable;
    return 0;
}

int search2(const QStringList &items, const QString &answer, const MatchOptions &o, QString &message,
            QString &findNext)
{
    message.clear();
    findNext = answer;
    // -1 stands for "none" here because index 0 is a real item.
    if (answer.isEmpty())
        return -1;
    const int index = firstItemHolding(items, answer, 0, o);
    if (index < 0) {
        findNext.clear();
        message = kNotInList;
    }
    return index;
}

int search2_tabi3(const QStringList &items, const QString &text, int currentIndex, const MatchOptions &o,
                  QString &message)
{
    message.clear();
    if (text.isEmpty())
        return -1;
    const int index = firstItemHolding(items, text, currentIndex + 1, o);
    if (index < 0)
        message = kSearchEnded;
    return index;
}

} // namespace Tri
