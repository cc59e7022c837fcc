#include "ResultRows.h"

#include "TriCodes.h"
#include "TriLetters.h"

#include <QLocale>

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>

namespace Results {

namespace {

// a x b, stopping at the 64-bit limits instead of wrapping.
qint64 mulSaturated(qint64 a, qint64 b)
{
    qint64 p;
    if (__builtin_mul_overflow(a, b, &p))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return p;
}

int lastIndex(const Rows &rows, int last)
{
    return last < 0 || last >= rows.size() ? int(rows.size()) - 1 : last;
}

QString num(qint64 v) { return QString::number(v); }

template <typename T>
int three(const T &a, const T &b)
{
    return (b < a) - (a < b);
}

// The Arabic locale's comparison (that of TableSort::arabicCollator(), locale "ar") at its
// first level only: letters, digits and blanks count; vowel marks, the forms of the hamza and
// case, which the lower levels weigh, do not.
UCollator *arabicLetters()
{
    static UCollator *const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator *c = ucol_open(QLocale(QLocale::Arabic).bcp47Name().toLatin1().constData(), &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            c = ucol_open("", &status);  // the root order, which every ICU has
        }
        ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        ucol_setStrength(c, UCOL_PRIMARY);
        return c;
    }();
    return collator;
}

// The sort keys of the begin and end sorts, one after the other in one buffer, each ending
// with a zero byte; `at` gives where each row's key starts.
//
// A row's key is that of a text: the item (read from its end for the end sort), then the
// repetition in 4 digits and the source index in 5 (or the digits of the table's widest
// value, so that wider numbers still compare as numbers). Such texts compare in the locale's
// order with letters outranking vowel marks: items with the same letters are ordered by
// repetition, then source, whatever their marks. As no two rows have the same source index,
// no two texts are alike at the first level of the comparison, which therefore always decides
// it; the keys are of that level alone.
struct ItemKeys {
    std::vector<char> bytes;
    std::vector<size_t> at;
    const char *of(int row) const { return bytes.data() + at[row]; }
};

ItemKeys itemKeys(const Rows &rows, bool fromEnd)
{
    qint64 maxRep = 0, maxSource = 0;
    for (const Row &r : rows) {
        maxRep = std::max(maxRep, r.repetition);
        maxSource = std::max<qint64>(maxSource, r.source);
    }
    const int repWidth = std::max(4, int(QString::number(maxRep).size()));
    const int sourceWidth = std::max(5, int(QString::number(maxSource).size()));
    const auto putNumber = [](char16_t *end, qint64 v, int width) {
        for (int d = 1; d <= width; ++d, v /= 10)
            end[-d] = char16_t(u'0' + v % 10);
    };

    const UCollator *collator = arabicLetters();
    ItemKeys keys;
    keys.at.reserve(rows.size());
    keys.bytes.reserve(size_t(rows.size()) * 32);
    std::u16string text;
    for (const Row &r : rows) {
        const auto *item = reinterpret_cast<const char16_t *>(r.item.utf16());
        text.assign(item, item + r.item.size());
        if (fromEnd)
            std::reverse(text.begin(), text.end());
        text.resize(text.size() + size_t(repWidth + sourceWidth));
        putNumber(text.data() + text.size() - sourceWidth, std::max<qint64>(r.repetition, 0), repWidth);
        putNumber(text.data() + text.size(), std::max(r.source, 0), sourceWidth);
        const size_t start = keys.bytes.size();
        size_t room = 4 * text.size() + 8;
        for (;;) {
            keys.bytes.resize(start + room);
            auto *key = reinterpret_cast<uint8_t *>(keys.bytes.data() + start);
            const int32_t size = ucol_getSortKey(collator, reinterpret_cast<const UChar *>(text.data()),
                                                 int32_t(text.size()), key, int32_t(room));
            if (size <= int32_t(room)) {
                keys.bytes.resize(start + size_t(std::max(size, 1)));
                keys.bytes.back() = '\0';  // a key ends with its zero byte (none when empty)
                break;
            }
            room = size_t(size);
        }
        keys.at.push_back(start);
    }
    return keys;
}

} // namespace

qint64 lettersValue(const QString &item, bool codeMode)
{
    return codeMode ? Tri::jomal(item) : qint64(Tri::nb_harf(item));
}

Rows fromTally(const Words::Tally &tally, bool codeMode)
{
    Rows rows;
    rows.reserve(tally.size());
    for (int k = 0; k < tally.size(); ++k)
        rows.append(Row{k + 1, tally.words.at(k), lettersValue(tally.words.at(k), codeMode), tally.counts.at(k)});
    return rows;
}

Rows fromList(const QStringList &items, bool codeMode)
{
    Rows rows;
    rows.reserve(items.size());
    // Equal items share their string; their letters value is computed once.
    QHash<QString, qint64> seen;
    for (int k = 0; k < items.size(); ++k) {
        const QString &item = items.at(k);
        auto it = seen.constFind(item);
        if (it == seen.constEnd())
            it = seen.insert(item, lettersValue(item, codeMode));
        rows.append(Row{k + 1, item, *it, 1});
    }
    return rows;
}

Totals totals(const Rows &rows, int first, int last)
{
    Totals t;
    last = lastIndex(rows, last);
    for (int i = std::max(first, 0); i <= last; ++i) {
        const Row &r = rows.at(i);
        ++t.rows;
        t.repetition = Tri::addSaturated(t.repetition, r.repetition);
        t.letters = Tri::addSaturated(t.letters, r.letters);
        t.weighted = Tri::addSaturated(t.weighted, mulSaturated(r.letters, r.repetition));
    }
    return t;
}

QString statusLine(const QString &itemsWord, const Totals &t, Listing listing, const QString &lettersWord)
{
    QString line = itemsWord + num(t.repetition);
    if (listing == Listing::Ordinary)
        line += QStringLiteral("    النوع ") + num(t.rows);
    return line + lettersWord + num(t.weighted);
}

QString selectionLine(const Rows &rows, int first, int last, Listing listing, bool codeMode,
                      const QString &lettersWord)
{
    const Totals t = totals(rows, first, last);
    QString line = QStringLiteral("الأسطر ") + num(t.rows) + lettersWord + num(t.letters);
    if (listing == Listing::Ordinary)
        line += (codeMode ? QStringLiteral("   مجموع الشيفرة الكلي ") : QStringLiteral("   مجموع الحروف الكلي "))
            + num(t.weighted) + QStringLiteral("   مجموع التكرار ") + num(t.repetition);
    return line;
}

QStringList letterFrequency(const QString &text, const QString &mask, Letters::Order order, Letters::Scheme scheme)
{
    Letters::Tally tally(scheme);
    tally.add(text);
    const int lines = tally.size();
    const int total = Tri::nb_harf(text);
    const bool byCount = (order == Letters::Order::Descending || order == Letters::Order::Ascending) && total != lines;
    QStringList box;
    box.append(QStringLiteral("عدد الحروف ") + num(lines) + QStringLiteral(" / ") + num(total));
    box.append(QStringLiteral("-------------------"));
    box.append(Letters::letterLines(tally, mask, byCount ? order : Letters::Order::Occurrence));
    return box;
}

QString joinedItems(const Rows &rows, int first, int last)
{
    QString text;
    last = lastIndex(rows, last);
    for (int i = std::max(first, 0); i <= last; ++i) {
        text += QLatin1Char(' ');
        text += rows.at(i).item;
    }
    return text;
}

QString allRowsText(const Rows &rows, bool withRepetition)
{
    QString text;
    if (rows.isEmpty() || rows.first().item.isEmpty())
        return text;
    if (withRepetition) {
        qint64 size = 0;
        for (const Row &r : rows)
            size += r.item.size() * std::max<qint64>(r.repetition, 0);
        text.reserve(qsizetype(std::min<qint64>(size, std::numeric_limits<int>::max())));
        for (const Row &r : rows)
            for (qint64 k = 0; k < r.repetition; ++k)
                text += r.item;
    } else {
        for (const Row &r : rows) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += r.item;
        }
    }
    return text;
}

std::vector<int> order(const Rows &rows, Sort sort)
{
    const int n = int(rows.size());
    std::vector<int> idx(n);
    std::iota(idx.begin(), idx.end(), 0);
    auto bySource = [&](int a, int b) { return rows[a].source < rows[b].source; };
    switch (sort) {
    case Sort::Source:
        std::stable_sort(idx.begin(), idx.end(), bySource);
        break;
    case Sort::Begin:
    case Sort::End: {
        // No two keys are alike (the source indexes differ), so no two rows tie.
        const ItemKeys keys = itemKeys(rows, sort == Sort::End);
        std::sort(idx.begin(), idx.end(), [&](int a, int b) {
            if (const int c = std::strcmp(keys.of(a), keys.of(b)))
                return c < 0;
            if (const int c = three(rows[a].repetition, rows[b].repetition))
                return c < 0;
            return bySource(a, b);
        });
        break;
    }
    case Sort::Letters:
        // Ascending by letters, source, repetition, read from the end.
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
            if (const int c = three(rows[a].letters, rows[b].letters))
                return c < 0;
            if (const int c = three(rows[a].source, rows[b].source))
                return c < 0;
            return rows[a].repetition < rows[b].repetition;
        });
        std::reverse(idx.begin(), idx.end());
        break;
    case Sort::Repetition:
        // Ascending by repetition, source, read from the end.
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
            if (const int c = three(rows[a].repetition, rows[b].repetition))
                return c < 0;
            return bySource(a, b);
        });
        std::reverse(idx.begin(), idx.end());
        break;
    }
    return idx;
}

void sortRows(Rows &rows, Sort sort, bool codeMode)
{
    const std::vector<int> idx = order(rows, sort);
    Rows sorted;
    sorted.reserve(rows.size());
    for (int i : idx) {
        sorted.append(std::move(rows[i]));
        sorted.last().letters = lettersValue(sorted.last().item, codeMode);
    }
    rows = std::move(sorted);
}

qint64 value(const Rows &rows, int i, Column column)
{
    switch (column) {
    case Column::Sequence: return i + 1;
    case Column::Letters: return rows.at(i).letters;
    case Column::Repetition: return rows.at(i).repetition;
    }
    return 0;
}

Rows filtered(const Rows &rows, Column column, const RowFilter::Filter &filter)
{
    return RowFilter::kept(rows, filter, [column](const Rows &r, int i) { return value(r, i, column); });
}

Rows selectionEdit(const Rows &rows, int first, int last, bool keep)
{
    return RowFilter::selectionEdit(rows, first, last, keep);
}

int rowAfterDrop(int first, int kept)
{
    return RowFilter::rowAfterDrop(first, kept);
}

} // namespace Results
