/*
 * Sorts the rows of the verse or surah table by one of eight sort items. layoutOf turns the mode
 * and item into fields compared in turn. sortedIndices reads every row's keys once and
 * stable-sorts a permutation of row indices. order returns that permutation as grid rows;
 * sortTable rewrites the rows in their new order through TableRows. Descending reverses the result
 * only for items usesDirection accepts.
 */
#include "TableSort.h"
#include "TableRows.h"

#include "Corpus.h"
#include "TriLetters.h"
#include "TriTables.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TableSort {

namespace {

// First is a whole number and Text a collation key, both from layout.column. Id is column 0
// (verses) or 1 (surahs), Rep is column 8 and Pct is column 7.
enum class Field { First, Text, Id, Rep, Pct };

struct KeyLayout {
    int count = 0;
    Field fields[4] = {};
    int column = -1;        // cell of First or Text
    bool reversed = false;  // Text is read from its end
};

// Example, verse item 2: the text of column 4 first, ties broken by repetition, then id, then
// percentage. Item 3 is the same with the text read from its end. Any other item gives count 0,
// which order and sortTable treat as nothing to sort.
KeyLayout layoutOf(bool verseMode, int item)
{
    using F = Field;
    if (verseMode) {
        switch (item) {
        case 0: return {3, {F::Id, F::Rep, F::Pct}};
        case 1: return {4, {F::First, F::Id, F::Rep, F::Pct}, 3};
        case 2: return {4, {F::Text, F::Rep, F::Id, F::Pct}, 4};
        case 3: return {4, {F::Text, F::Rep, F::Id, F::Pct}, 4, true};
        case 4: return {4, {F::First, F::Id, F::Rep, F::Pct}, 5};
        case 5: return {4, {F::First, F::Id, F::Rep, F::Pct}, 6};
        case 6: return {3, {F::Pct, F::Id, F::Rep}};
        case 7: return {3, {F::Rep, F::Id, F::Pct}};
        default: return {};
        }
    }
    switch (item) {
    case 0: return {3, {F::Id, F::Rep, F::Pct}};
    case 1: return {4, {F::Text, F::Id, F::Rep, F::Pct}, 2};
    case 2: return {4, {F::First, F::Id, F::Rep, F::Pct}, 3};
    case 3: return {4, {F::First, F::Id, F::Rep, F::Pct}, 4};
    case 4: return {4, {F::First, F::Id, F::Rep, F::Pct}, 5};
    case 5: return {4, {F::First, F::Id, F::Rep, F::Pct}, 6};
    case 6: return {3, {F::Pct, F::Rep, F::Id}};
    case 7: return {3, {F::Rep, F::Id, F::Pct}};
    default: return {};
    }
}

// A whole number of a cell; anything else (an empty cell) counts as 0.
qint64 number(const QString &cell)
{
    bool ok = false;
    const qint64 v = cell.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// A percentage cell ("000.00000", or wider); empty or unreadable counts as 0.
double percentage(const QString &cell)
{
    bool ok = false;
    const double v = cell.trimmed().toDouble(&ok);
    // NaN becomes 0 because NaN compared with < is never ordered, and that would break the sort's
    // comparisons.
    return ok && !std::isnan(v) ? v : 0.0;
}

// The key of a text cell. A verse row of the corpus c whose text cell holds its verse of
// the working text takes the key the corpus keeps for that verse.
QCollatorSortKey textKey(const Corpus *c, bool verseMode, qint64 id, const QString &text, bool reversed)
{
    // The corpus key is used only for a valid verse id whose cell still holds that verse's working
    // text. Any other text is keyed by the collator, reversed by Tri::invers when asked.
    if (c && verseMode && id >= 1 && id <= Corpus::kVerses && c->holdsVerse(int(id), text))
        return c->verseSortKey(int(id), reversed);
    return arabicCollator().sortKey(reversed ? Tri::invers(text) : text);
}

struct Keys {
    std::vector<qint64> first, id, rep;
    std::vector<double> pct;
    std::vector<QCollatorSortKey> text;
    std::vector<QString> pctText;
};

template <typename T>
int three(const T &a, const T &b)
{
    // Returns -1, 0 or 1 using only operator<. Example: a = 3, b = 5 gives 0 - 1 = -1.
    return (b < a) - (a < b);
}

// Progress in about a hundred steps.
class Gauge
{
public:
    // Example: a total of 12472 steps gives a stride of 124, so progress is reported every 124
    // steps and at the last step. An empty Progress reports nothing.
    Gauge(const Progress &p, int total) : m_p(p), m_total(total), m_stride(std::max(1, total / 100)) {}
    void at(int step)
    {
        if (m_p && (step % m_stride == 0 || step == m_total))
            m_p(step, m_total);
    }

private:
    // Only a reference is held, so the Progress passed in must outlive the Gauge, as it does in
    // sortTable.
    const Progress &m_p;
    int m_total;
    int m_stride;
};

// The sorted permutation (0-based indices of data rows, ascending) and the keys.
// Verse texts of c take the keys c keeps; without c every text is keyed as it stands.
std::vector<int> sortedIndices(const StringGridData &grid, const Corpus *c, bool verseMode, const KeyLayout &layout,
                               Keys &k, Gauge *gauge)
{
    // n counts data rows only: index i stands for grid row i + 1.
    const int n = grid.rowCount() - 1;
    const int idCol = verseMode ? 0 : 1;
    // The first and text vectors are filled only when the layout uses them, and compareField reads
    // them only for those fields.
    const bool hasText = std::find(layout.fields, layout.fields + layout.count, Field::Text) != layout.fields + layout.count;
    const bool hasFirst = std::find(layout.fields, layout.fields + layout.count, Field::First) != layout.fields + layout.count;
    k.id.resize(n);
    k.rep.resize(n);
    k.pct.resize(n);
    k.pctText.resize(n);
    if (hasFirst)
        k.first.resize(n);
    if (hasText)
        k.text.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        k.id[i] = number(grid.cell(idCol, r));
        k.rep[i] = number(grid.cell(8, r));
        k.pctText[i] = grid.cell(7, r);
        k.pct[i] = percentage(k.pctText[i]);
        if (hasFirst)
            k.first[i] = number(grid.cell(layout.column, r));
        if (hasText)
            k.text.push_back(textKey(c, verseMode, k.id[i], grid.cell(layout.column, r), layout.reversed));
        if (gauge)
            gauge->at(r);
    }

    // The fields are compared in layout order and the first difference decides. Rows equal on
    // every field keep their current order under stable_sort.
    auto compareField = [&k](Field f, int a, int b) {
        switch (f) {
        case Field::First: return three(k.first[a], k.first[b]);
        case Field::Text: return k.text[a].compare(k.text[b]);
        case Field::Id: return three(k.id[a], k.id[b]);
        case Field::Rep: return three(k.rep[a], k.rep[b]);
        case Field::Pct: return three(k.pct[a], k.pct[b]);
        }
        return 0;
    };
    std::vector<int> idx(n);
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        for (int f = 0; f < layout.count; ++f) {
            const int c = compareField(layout.fields[f], a, b);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    return idx;
}

} // namespace

// Built once. Numeric mode is off, so digits compare as characters rather than as numbers.
const QCollator &arabicCollator()
{
    static const QCollator c = [] {
        QCollator k{QLocale(QLocale::Arabic)};
        k.setCaseSensitivity(Qt::CaseInsensitive);
        k.setNumericMode(false);
        return k;
    }();
    return c;
}

// Verse items 1 and 4..7 and surah items 2..7 follow the chosen direction. The others (verse items
// 0, 2, 3; surah items 0, 1) are always ascending.
bool usesDirection(bool verseMode, int item)
{
    if (verseMode)
        return item == 1 || (item >= 4 && item <= 7);
    return item >= 2 && item <= 7;
}

// No corpus is passed, so every text is keyed by the collator. Returns 1-based grid rows; a grid
// with only the heading row, or an unknown item, gives an empty list.
std::vector<int> order(const StringGridData &grid, bool verseMode, int item, bool descending)
{
    const KeyLayout layout = layoutOf(verseMode, item);
    if (layout.count == 0 || grid.rowCount() < 2)
        return {};
    Keys k;
    std::vector<int> idx = sortedIndices(grid, nullptr, verseMode, layout, k, nullptr);
    if (descending && usesDirection(verseMode, item))
        std::reverse(idx.begin(), idx.end());
    for (int &i : idx)
        ++i;
    return idx;
}

bool sortTable(StringGridData &grid, const Corpus &c, bool verseMode, int item, bool descending,
               const Tri::CountOptions &o, const Progress &progress)
{
    const KeyLayout layout = layoutOf(verseMode, item);
    const int n = grid.rowCount() - 1;
    // With one data row there is nothing to reorder, so nothing is written and false is returned.
    if (layout.count == 0 || n < 2)
        return false;
    // 2n steps: the key pass reports rows 1..n and the writing pass reports n + 1..2n.
    Gauge gauge(progress, 2 * n);
    Keys k;
    const std::vector<int> idx = sortedIndices(grid, &c, verseMode, layout, k, &gauge);
    const bool backwards = descending && usesDirection(verseMode, item);
    for (int r = 1; r <= n; ++r) {
        // Backwards reads the permutation from its end. Example: n = 3, r = 1 takes idx[2].
        const int i = idx[backwards ? n - r : r - 1];
        const qint64 id = k.id[i];
        if (verseMode) {
            // An id outside the verse range writes verse 0's cells. Column 0 is then overwritten
            // with the id that was read, so the id survives.
            const int v = (id >= 1 && id <= Corpus::kVerses) ? int(id) : 0;
            TableRows::writeVerseCells(grid, r, v, c, o);
            grid.setCell(0, r, QString::number(id));
        } else {
            const int no = (id >= 1 && id <= Tri::kSurahs) ? int(id) : 0;
            // souar.value gives an empty text for a number it lacks. Column 1 is then rewritten
            // with the id that was read.
            TableRows::writeSurahCells(grid, r, no, c.souar.value(no), o);
            grid.setCell(1, r, QString::number(id));
        }
        // The percentage text is copied as it stood rather than rebuilt from the parsed value, so
        // its formatting is kept.
        grid.setCell(7, r, k.pctText[i]);
        grid.setCell(8, r, QString::number(k.rep[i]));
        gauge.at(n + r);
    }
    return true;
}

} // namespace TableSort
