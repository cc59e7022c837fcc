#include "ResultRows.h"

#include "TableSort.h"
#include "TriCodes.h"
#include "TriLetters.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <limits>
#include <numeric>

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

// Digits of the widest value, at least `least`.
int widthOf(qint64 largest, int least)
{
    return std::max(least, int(QString::number(largest).size()));
}

// The text a begin or end sort compares: the item (read from its end for the end sort), then
// the repetition and the source index zero-padded, compared as one text. Letters outrank vowel
// marks in the locale's comparison, so two items with the same letters are ordered by their
// repetition before their marks are looked at. The widths are 4 and 5 digits, or the digits of
// the table's widest value, so that wider numbers still compare as numbers.
QString itemKey(const Row &r, bool fromEnd, int repWidth, int sourceWidth)
{
    return (fromEnd ? Tri::invers(r.item) : r.item)
           + QString::number(std::max<qint64>(r.repetition, 0)).rightJustified(repWidth, QLatin1Char('0'))
           + QString::number(std::max(r.source, 0)).rightJustified(sourceWidth, QLatin1Char('0'));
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
        const QCollator &collator = TableSort::arabicCollator();
        qint64 maxRep = 0, maxSource = 0;
        for (const Row &r : rows) {
            maxRep = std::max(maxRep, r.repetition);
            maxSource = std::max<qint64>(maxSource, r.source);
        }
        const int repWidth = widthOf(maxRep, 4), sourceWidth = widthOf(maxSource, 5);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(n);
        for (const Row &r : rows)
            keys.push_back(collator.sortKey(itemKey(r, sort == Sort::End, repWidth, sourceWidth)));
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
            if (const int c = keys[a].compare(keys[b]))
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
