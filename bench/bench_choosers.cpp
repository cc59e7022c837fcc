// The choosers' applies on the full verse table: the computation of the next rows, beside a
// plain copy of the rows as the baseline.
#include "Choosers.h"
#include "TriTables.h"

#include <benchmark/benchmark.h>

namespace {

QVector<TableRowRef> fullTable()
{
    QVector<TableRowRef> rows;
    for (int v = 1; v <= Tri::kVerses; ++v)
        rows.push_back({v, v % 7});
    return rows;
}

// Baseline: copying every row's id and count into a refill.
void BM_CopyRows(benchmark::State &state)
{
    const QVector<TableRowRef> rows = fullTable();
    for (auto _ : state) {
        TableFill f;
        f.ids.reserve(rows.size());
        f.counts.reserve(rows.size());
        for (const TableRowRef &r : rows) {
            f.ids << r.id;
            f.counts << r.count;
        }
        benchmark::DoNotOptimize(f.ids.data());
    }
}
BENCHMARK(BM_CopyRows)->Unit(benchmark::kMicrosecond);

void BM_ExcludeJuz(benchmark::State &state)
{
    const QVector<TableRowRef> rows = fullTable();
    for (auto _ : state) {
        const Choosers::Applied a = Choosers::applyDivisions(rows, true, Choosers::Kind::Juz, {1}, Choosers::Mode::Exclude, true);
        benchmark::DoNotOptimize(a.fill.ids.data());
    }
}
BENCHMARK(BM_ExcludeJuz)->Unit(benchmark::kMicrosecond);

void BM_Exclude600Pages(benchmark::State &state)
{
    const QVector<TableRowRef> rows = fullTable();
    const QVector<int> pages = Choosers::all(600);
    for (auto _ : state) {
        const Choosers::Applied a = Choosers::applyDivisions(rows, true, Choosers::Kind::Pages, pages, Choosers::Mode::Exclude, true);
        benchmark::DoNotOptimize(a.fill.ids.data());
    }
}
BENCHMARK(BM_Exclude600Pages)->Unit(benchmark::kMicrosecond);

void BM_DisplayAllPages(benchmark::State &state)
{
    const QVector<TableRowRef> rows = fullTable();
    const QVector<int> pages = Choosers::all(Tri2::kPages);
    for (auto _ : state) {
        const Choosers::Applied a = Choosers::applyDivisions(rows, true, Choosers::Kind::Pages, pages, Choosers::Mode::Display, true);
        benchmark::DoNotOptimize(a.fill.ids.data());
    }
}
BENCHMARK(BM_DisplayAllPages)->Unit(benchmark::kMicrosecond);

void BM_IsolateChosenVerses(benchmark::State &state)
{
    const QVector<TableRowRef> rows = fullTable();
    QVector<int> chosen;
    for (int v = Tri::kVerses; v >= 1; v -= 2)
        chosen << v;
    for (auto _ : state) {
        const Choosers::Applied a = Choosers::applyVerses(rows, chosen, Choosers::Mode::Isolate);
        benchmark::DoNotOptimize(a.fill.ids.data());
    }
}
BENCHMARK(BM_IsolateChosenVerses)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
