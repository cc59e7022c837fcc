/*
 * Computes what the division and verse choosers need: per-kind texts from a four-entry table,
 * verse ranges from cumulative end tables, selection presets, parsing of typed entries, and the
 * four apply modes. applyDivisions and applyVerses turn a choice into ids (divisions are expanded
 * to verses by versesOf), pass them through apply, and wrap the rows in a TableFill via fillFor.
 * When isolate or exclude would keep nothing, they return a message instead. Marks flag arrays
 * give constant-time membership tests, and ChosenVerses keeps a vector (for order) and a set (for
 * membership) in step.
 */
#include "Choosers.h"

#include "TriCodes.h"
#include "TriLetters.h"
#include "TriTables.h"
#include "TriUtils.h"

#include <algorithm>

namespace Choosers {

namespace {

// Per-kind count, list columns and four UTF-16 literals, stored in the Kind enum's numbering.
struct KindText {
    int count;
    int columns;
    const char16_t *caption;
    const char16_t *prompt;
    const char16_t *prefix;
    const char16_t *hint;
};

const KindText &text(Kind kind)
{
    // Row order must match the Kind values 0..3, because the kind is used directly as the index.
    static const KindText texts[] = {
        {Tri::kSurahs, 8, u"اختيار السُور", u"حدد السُور التي تريدها", u"عدد السُور المحددة ",
         u"أدخل رقم السُورة أو اسمها  (+)"},
        {Tri::kJuz, 2, u"اختيار الأجزاء", u"حدد الأجزاء التي تريدها", u"عدد الأجزاء المحددة ",
         u"أدخل رقم الجزء  (+)"},
        {Tri::kHizbs, 4, u"اختيار الأحزاب", u"حدد الأحزاب التي تريدها", u"عدد الأحزاب المحددة ",
         u"أدخل رقم الحزب  (+)"},
        {Tri2::kPages, 15, u"اختيار الصفحات", u"حدد الصفحات التي تريدها", u"عدد الصفحات المحددة ",
         u"أدخل رقم الصفحة  (+)"},
    };
    // A kind value outside 0..3 reads the nearest entry (0 or 3) rather than reading past the
    // array.
    return texts[std::clamp(int(kind), 0, 3)];
}

// Entry k: last global verse of division k of a kind (entry 0 = 0).
const int *ends(Kind kind, bool modernPages)
{
    // Only pages depend on the numbering flag. Pages leave the switch and reach pageEnds, as would
    // a kind value outside the enum.
    switch (kind) {
    case Kind::Surahs: return Tri::kSurahEnds.data();
    case Kind::Juz: return Tri::kJuzEnds.data();
    case Kind::Hizb: return Tri::kHizbEnds.data();
    case Kind::Pages: break;
    }
    return Tri2::pageEnds(modernPages).data();
}

// One flag per id: global verses 1..6236 or surahs 1..114.
class Marks
{
public:
    // Sized to the largest id plus one so an id is its own index. Slot 0 stays unused.
    explicit Marks(bool verses) : m_flags(std::size_t(verses ? Tri::kVerses : Tri::kSurahs) + 1, 0) {}
    void mark(int id)
    {
        // Ids out of range are dropped silently, so a surah-table Marks ignores verse numbers
        // above 114.
        if (id >= 1 && std::size_t(id) < m_flags.size())
            m_flags[std::size_t(id)] = 1;
    }
    bool has(int id) const { return id >= 1 && std::size_t(id) < m_flags.size() && m_flags[std::size_t(id)]; }

private:
    std::vector<unsigned char> m_flags;
};

QString qs(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace

int count(Kind kind) { return text(kind).count; }
int columns(Kind kind) { return text(kind).columns; }
QString caption(Kind kind) { return qs(text(kind).caption); }
QString prompt(Kind kind) { return qs(text(kind).prompt); }
QString counterPrefix(Kind kind) { return qs(text(kind).prefix); }
QString entryHint(Kind kind) { return qs(text(kind).hint); }

QString counter(Kind kind, int selected)
{
    // The prefix already ends with a blank, so two blanks precede the number.
    return counterPrefix(kind) + QLatin1Char(' ') + QString::number(selected);
}

QStringList items(Kind kind)
{
    QStringList out;
    const int n = count(kind);
    out.reserve(n);
    for (int k = 1; k <= n; ++k) {
        switch (kind) {
        case Kind::Surahs:
            // kSurahFirstVerses is indexed from 0, hence k - 1; the surah label is looked up from
            // its first global verse.
            out << Tri::name_surah(Tri::kSurahFirstVerses[std::size_t(k - 1)]);
            break;
        case Kind::Juz:
            // Zero-padded to two digits (juz 3 gives "03"); page numbers get three digits (page 7
            // gives "007").
            out << QStringLiteral("الجزء ") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            break;
        case Kind::Hizb:
            out << QStringLiteral("الحزب ") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            break;
        case Kind::Pages:
            out << QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
            break;
        }
    }
    return out;
}

Range verses(Kind kind, int k, bool modernPages)
{
    // A k outside 1..count returns {0, -1}, which a loop from first to last treats as empty.
    if (k < 1 || k > count(kind))
        return {};
    const int *e = ends(kind, modernPages);
    // Entry 0 of every end table is 0, so division 1 starts at verse 1. For example, if e[k-1] = 7
    // and e[k] = 293, division k covers verses 8..293.
    return {e[k - 1] + 1, e[k]};
}

QVector<int> all(int n)
{
    QVector<int> out;
    // The max guards reserve against a negative n, for which the loop yields nothing.
    out.reserve(std::max(n, 0));
    for (int k = 1; k <= n; ++k)
        out << k;
    return out;
}

QVector<int> odd(int n)
{
    QVector<int> out;
    for (int k = 1; k <= n; k += 2)
        out << k;
    return out;
}

QVector<int> primes(int n)
{
    QVector<int> out;
    for (int k = 1; k <= n; ++k)
        if (Tri::prime(k))
            out << k;
    return out;
}

QVector<int> multiples(int n, qint64 divisor)
{
    QVector<int> out;
    // A divisor below 1 returns empty rather than looping forever. k is 64-bit so a huge divisor
    // cannot overflow. For n = 10 and divisor 3 the result is 3, 6, 9; a divisor above n gives an
    // empty list.
    if (divisor < 1)
        return out;
    for (qint64 k = divisor; k <= n; k += divisor)
        out << int(k);
    return out;
}

QVector<int> inverted(const QVector<int> &selected, int n)
{
    // Selected ids outside 1..n are ignored and duplicates are harmless. For n = 5 and selected
    // {2, 4, 9} the result is 1, 3, 5.
    std::vector<unsigned char> on(std::size_t(std::max(n, 0)) + 1, 0);
    for (int k : selected)
        if (k >= 1 && k <= n)
            on[std::size_t(k)] = 1;
    QVector<int> out;
    for (int k = 1; k <= n; ++k)
        if (!on[std::size_t(k)])
            out << k;
    return out;
}

QVector<int> surahsOfOrigin(int origin)
{
    QVector<int> out;
    // Surahs are scanned in order, so the result is ascending.
    for (int k = 1; k <= Tri::kSurahs; ++k)
        if (Tri::surahKind(k) == origin)
            out << k;
    return out;
}

qint64 naturalAnswer(const QString &answer)
{
    const std::optional<qint64> n = Tri::wholeNumber(answer);
    // Zero, negative and unreadable answers all become 0, so callers treat 0 as an invalid answer.
    return n && *n > 0 ? *n : 0;
}

QString surahHint(int k)
{
    if (k < 1 || k > Tri::kSurahs)
        return kListHint;
    // A surahKind of 1 picks the first origin word; any other value picks the second.
    return QStringLiteral("سُورة ") + Tri::surahName(k) + QLatin1Char(' ')
           + (Tri::surahKind(k) == 1 ? QStringLiteral("مـكية") : QStringLiteral("مـدنية"))
           + QStringLiteral(" ترتيب نزولها ") + QString::number(Tri::revelationOrder(k));
}

QString pageNumberingHint()
{
    return QStringList{
        QStringLiteral(" عدد الصفحات المختلفة 36 صفحة وهي على الترتيب:"),
        QStringLiteral("120  121  122  123  144  145  531  532  533"),
        QStringLiteral("534  564  565  567  568  569  570  575  576"),
        QStringLiteral("583  584  585  586  587  588  589  590  591"),
        QStringLiteral("592  593  594  595  596  597  598  599  600"),
        QStringLiteral("مثلا الصفحة 585 بها 42 آية وهي كامل سُورة عبس      "),
        QStringLiteral("هذا في القديم أما الحديث فإن الصفحة تحوي 40 آية فقط"),
    }.join(QLatin1Char('\n'));
}

Entry entry(const QString &text, int n, bool names)
{
    if (text.isEmpty())
        return {};
    // Digits alone never reach name matching. A value that wholeNumber cannot hold is a bad
    // number, like one outside 1..n: with n = 30, "31" gives BadNumber.
    if (Tri::number_only(text)) {
        const std::optional<qint64> v = Tri::wholeNumber(text);
        if (v && *v == 0)
            return {Entry::Zero, 0};
        if (v && *v >= 1 && *v <= n)
            return {Entry::Item, int(*v)};
        return {Entry::BadNumber, 0};
    }
    // With names off, any text that is not all digits is reported as a bad number.
    if (!names)
        return {Entry::BadNumber, 0};
    // The prefix match runs in surah order and the first match wins, so a prefix shared by several
    // names picks the lowest-numbered surah.
    for (int k = 1; k <= Tri::kSurahs; ++k)
        if (Tri::surahName(k).startsWith(text))
            return {Entry::Item, k};
    return {Entry::NoSuchName, 0};
}

Rows apply(const QVector<TableRowRef> &rows, bool verseTable, const QVector<int> &chosen, Mode mode)
{
    Rows out;
    // Sized for verses or surahs according to the table, so the same ids mean different things in
    // each.
    Marks isChosen(verseTable);
    for (int id : chosen)
        isChosen.mark(id);
    switch (mode) {
    case Mode::Isolate:
    case Mode::Exclude: {
        // Isolate and exclude share one loop and differ only in whether a chosen row is kept.
        const bool keepInside = mode == Mode::Isolate;
        out.ids.reserve(rows.size());
        out.counts.reserve(rows.size());
        for (const TableRowRef &r : rows)
            if (isChosen.has(r.id) == keepInside) {
                out.ids << r.id;
                out.counts << r.count;
            }
        break;
    }
    case Mode::Display:
        // The chosen ids are taken as given, including duplicates and ids absent from the table;
        // counts are all zero.
        out.ids = chosen;
        out.counts.fill(0, chosen.size());
        break;
    case Mode::Add: {
        // In a verse table, rows come first with their counts; each chosen verse not yet listed is
        // marked as it is appended, so a repeated choice appears once.
        Marks listed(verseTable);
        for (const TableRowRef &r : rows)
            listed.mark(r.id);
        out.ids.reserve(rows.size() + chosen.size());
        out.counts.reserve(rows.size() + chosen.size());
        if (verseTable) {
            for (const TableRowRef &r : rows) {
                out.ids << r.id;
                out.counts << r.count;
            }
            for (int v : chosen)
                if (!listed.has(v)) {
                    listed.mark(v);
                    out.ids << v;
                    out.counts << 0;
                }
        } else {
            // In a surah table, the chosen surahs lead and every count is reset to 0, so the
            // existing repetition values are dropped.
            out.ids = chosen;
            for (const TableRowRef &r : rows)
                if (!isChosen.has(r.id))
                    out.ids << r.id;
            out.counts.fill(0, out.ids.size());
        }
        break;
    }
    }
    return out;
}

QVector<int> versesOf(Kind kind, const QVector<int> &chosen, bool modernPages)
{
    QVector<int> out;
    // A first pass sums the range sizes so the vector is reserved once. An invalid division's {0,
    // -1} range contributes 0.
    int n = 0;
    for (int k : chosen) {
        const Range r = verses(kind, k, modernPages);
        n += std::max(0, r.last - r.first + 1);
    }
    out.reserve(n);
    for (int k : chosen) {
        const Range r = verses(kind, k, modernPages);
        for (int v = r.first; v <= r.last; ++v)
            out << v;
    }
    return out;
}

namespace {

// The fill of an apply mode: which rows carry a repetition value and how the table ends.
TableFill fillFor(Mode mode, bool verseTable, Rows rows, Summary::Form form, TableFill::SortChoice displaySort)
{
    TableFill f;
    f.verses = verseTable;
    f.ids = std::move(rows.ids);
    f.counts = std::move(rows.counts);
    f.form = form;
    f.keepColouring = true;
    // Isolate and exclude keep the repetition column and the current order; display takes the
    // caller's sort; add clears the sort.
    switch (mode) {
    case Mode::Isolate:
    case Mode::Exclude:
        f.keepRepetitionColumn = true;
        f.sort = TableFill::SortChoice::Unchanged;
        break;
    case Mode::Display:
        f.sort = displaySort;
        break;
    case Mode::Add:
        f.sort = TableFill::SortChoice::Cleared;
        break;
    }
    return f;
}

bool keepsOnly(Mode mode) { return mode == Mode::Isolate || mode == Mode::Exclude; }

} // namespace

Applied applyDivisions(const QVector<TableRowRef> &rows, bool verseTable, Kind kind,
                       const QVector<int> &chosen, Mode mode, bool modernPages)
{
    Applied a;
    // A surah table fed juz, hizb or pages returns ok false with an empty message.
    if (!verseTable && kind != Kind::Surahs)
        return a;
    // In a surah table the chosen item numbers are already surah numbers, so no expansion is
    // needed.
    const QVector<int> ids = verseTable ? versesOf(kind, chosen, modernPages) : chosen;
    Rows next = apply(rows, verseTable, ids, mode);
    if (keepsOnly(mode) && next.ids.isEmpty()) {
        a.message = verseTable ? kNotInVerseTable : kNotInSurahTable;
        return a;
    }
    a.ok = true;
    a.fill = fillFor(mode, verseTable, std::move(next), Summary::Form::S4, TableFill::SortChoice::Mushaf);
    return a;
}

Applied applyVerses(const QVector<TableRowRef> &rows, const QVector<int> &chosen, Mode mode)
{
    Applied a;
    if (chosen.isEmpty()) {
        a.message = kNoVerseChosen;
        return a;
    }
    Rows next = apply(rows, true, chosen, mode);
    // Exclude only ever drops rows, so an unchanged size means no chosen verse was listed; that is
    // refused like an empty result.
    if (keepsOnly(mode) && (next.ids.isEmpty() || (mode == Mode::Exclude && next.ids.size() == rows.size()))) {
        a.message = kChosenNotInTable;
        return a;
    }
    a.ok = true;
    a.fill = fillFor(mode, true, std::move(next), Summary::Form::ChosenVerses, TableFill::SortChoice::Cleared);
    return a;
}

QString verseLabel(int v)
{
    return Tri::name_surah(v) + QLatin1Char(' ') + QString::number(Tri::number_aya(v));
}

bool ChosenVerses::add(int v)
{
    // Rejects out-of-range verses and duplicates, keeping the set and the vector in step.
    if (v < 1 || v > Tri::kVerses || m_set.contains(v))
        return false;
    m_set.insert(v);
    m_verses << v;
    return true;
}

void ChosenVerses::removeAt(const QVector<int> &positions)
{
    // Positions are flagged first, so their order and repeats do not matter; out-of-range
    // positions are ignored. Dropped values also leave m_set.
    std::vector<unsigned char> drop(std::size_t(m_verses.size()), 0);
    for (int p : positions)
        if (p >= 0 && p < m_verses.size())
            drop[std::size_t(p)] = 1;
    QVector<int> kept;
    kept.reserve(m_verses.size());
    for (int i = 0; i < m_verses.size(); ++i) {
        if (drop[std::size_t(i)])
            m_set.remove(m_verses[i]);
        else
            kept << m_verses[i];
    }
    m_verses = std::move(kept);
}

void ChosenVerses::clear()
{
    m_verses.clear();
    m_set.clear();
}

bool ChosenVerses::contains(int v) const { return m_set.contains(v); }

int verseAt(int surahIndex, int verseIndex)
{
    // Surah index counts from 0 while Tri::surah takes 1-based numbers; the verse index is added
    // as an offset to its result.
    return Tri::surah(surahIndex + 1) + verseIndex;
}

int rowOfVerse(const QVector<TableRowRef> &rows, int v)
{
    // A linear scan; the first matching row wins and is returned 1-based.
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].id == v)
            return r + 1;
    return 0;
}

} // namespace Choosers
