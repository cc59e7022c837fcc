// Sorting the whole verse table (6236 rows) by words, by beginnings and by endings, in the
// first script and in the Hafs text: keys built, rows sorted and every row rebuilt, on the
// table's cell store alone (no window). The baseline moves the same rows into an order
// known beforehand, the least any sort of the table has to do.
#include "Corpus.h"
#include "TableRows.h"
#include "TableSort.h"
#include "TriLetters.h"
#include "TriTables.h"
#include "TriUtils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const Tri::CountOptions kLetters;   // plain letter counts in the letters column
Corpus texts;                       // the working text of the table being sorted

// All verses in mushaf order, as the full verse fill writes them.
StringGridData allVerses(const QString &orthography)
{
    Corpus &c = texts;
    c.loadStored();
    c.tahyiaa();
    c.installAtStartup(orthography);
    Tri::surah_souar();
    c.zubrani_show();
    if (c.working().size() != Corpus::kVerses)
        qFatal("the text did not load (%d lines)", int(c.working().size()));
    StringGridData g;
    g.setColCount(8);
    g.setRowCount(Corpus::kVerses + 1);
    for (int v = 1; v <= Corpus::kVerses; ++v)
        TableRows::writeVerseRow(g, v, v, c.verse(v), 0, kLetters);
    Tri::nisba_3amoud(g, Tri::PercentOptions(), c);
    return g;
}

// range(0): the item (2 beginnings, 3 endings, 4 words); range(1): the orthography.
void BM_SortAllVerses(benchmark::State &state)
{
    const int item = int(state.range(0));
    const StringGridData mushaf = allVerses(QString::number(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        StringGridData g = mushaf;
        for (int r = 1; r < g.rowCount(); ++r)   // unshare the rows before the clock runs
            g.setCell(1, r, g.cell(1, r));
        state.ResumeTiming();
        const bool sorted = TableSort::sortTable(g, texts, true, item, true, kLetters);
        benchmark::DoNotOptimize(sorted);
        benchmark::ClobberMemory();
    }
    state.SetLabel(item == 4 ? "words" : item == 2 ? "beginnings" : "endings");
}

// The order alone (keys and comparison), without rebuilding the rows.
void BM_OrderAllVerses(benchmark::State &state)
{
    const int item = int(state.range(0));
    const StringGridData mushaf = allVerses(QString::number(state.range(1)));
    for (auto _ : state) {
        auto order = TableSort::order(mushaf, true, item, true);
        benchmark::DoNotOptimize(order.data());
    }
    state.SetLabel(item == 4 ? "words" : item == 2 ? "beginnings" : "endings");
}

// Baseline: the rows put in reverse order by whole-cell copies, the order given.
void BM_PermuteRowsBaseline(benchmark::State &state)
{
    const StringGridData mushaf = allVerses(QString::number(state.range(0)));
    const int n = mushaf.rowCount() - 1;
    std::vector<int> order(n);
    std::iota(order.rbegin(), order.rend(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        StringGridData g = mushaf;
        for (int r = 1; r < g.rowCount(); ++r)
            g.setCell(1, r, g.cell(1, r));
        state.ResumeTiming();
        for (int r = 1; r <= n; ++r) {
            for (int col = 0; col <= 8; ++col)
                g.setCell(col, r, mushaf.cell(col, order[r - 1]));
        }
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_PermuteRowsBaseline)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortAllVerses)
    ->ArgsProduct({{4, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderAllVerses)
    ->ArgsProduct({{4, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
