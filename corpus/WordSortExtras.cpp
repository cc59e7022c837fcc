/*
 * Builds the word-sort window's extra tallies on Words::TallyBuilder and WordSearch::scan;
 * complementTitle gives its own endings to WordSort::scopeEnding.
 */
#include "WordSortExtras.h"

#include "WordSearch.h"

#include <QSet>

#include <algorithm>

namespace WordSortExtras {

Words::Tally merge(const Results::Rows &rows)
{
    QVector<int> order(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        order[i] = i;
    // The sort is stable, so rows with equal sources keep the table's order.
    std::stable_sort(order.begin(), order.end(),
                     [&rows](int a, int b) { return rows.at(a).source < rows.at(b).source; });
    Words::TallyBuilder builder(rows.size());
    for (const int i : order)
        builder.add(rows.at(i).item);
    return builder.take();
}

Words::Tally complement(QStringView scope, const Results::Rows &tableRows, const Words::Progress &progress)
{
    // These are views of the rows' items, so the rows must outlive the scan. Matching is code unit
    // by code unit.
    QSet<QStringView> held;
    held.reserve(tableRows.size());
    for (const Results::Row &r : tableRows)
        held.insert(r.item);
    return WordSearch::scan(scope, [&held](QStringView w) { return !held.contains(w); }, progress);
}

QString complementTitle(const WordSort::EndingInput &in)
{
    WordSort::Endings e;
    e.whole = QStringLiteral(" في القرآن الكريم كله ");
    e.in = QStringLiteral("   في ");
    e.inSurah = QStringLiteral("   في سورة ");
    return QStringLiteral("إحصاء كل الكلمات المكمِّلة") + WordSort::scopeEnding(e, in);
}

} // namespace WordSortExtras
