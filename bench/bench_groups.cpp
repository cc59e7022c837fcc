// Grouping every verse of the table by page (604 groups) and handing the groups to the
// group-table window's model, beside a baseline that only sums the same rows into an array
// indexed by page.
#include "GroupRows.h"
#include "GroupTableWindow.h"
#include "TriTables.h"

#include "WidgetsBenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The verse table as the grouping reads it: every verse with made-up counts.
QVector<Groups::VerseRow> everyVerse()
{
    QVector<Groups::VerseRow> out;
    for (int v = 1; v <= Tri::kVerses; ++v)
        out.append({v, 10 + v % 7, 50 + v % 31, v % 3});
    return out;
}

// Baseline: each row's page looked up and its counts added into a fixed array.
void BM_SumByPageArray(benchmark::State &state)
{
    const QVector<Groups::VerseRow> table = everyVerse();
    for (auto _ : state) {
        std::array<qint64, Tri2::kPages + 1> words{};
        for (const Groups::VerseRow &r : table)
            words[Groups::groupOf(r.verse, Groups::Kind::Pages, true)] += r.words;
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_SumByPageArray)->Unit(benchmark::kMillisecond);

// The grouping in order of first appearance, with its 64-bit sums.
void BM_GroupByPage(benchmark::State &state)
{
    const QVector<Groups::VerseRow> table = everyVerse();
    for (auto _ : state) {
        Groups::Rows rows = Groups::group(table, Groups::Kind::Pages, true);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_GroupByPage)->Unit(benchmark::kMillisecond);

// The grouping, the mushaf-order sort and the window's model filled with the groups.
void BM_GroupByPageIntoTheModel(benchmark::State &state)
{
    const QVector<Groups::VerseRow> table = everyVerse();
    GroupModel model;
    for (auto _ : state) {
        Groups::Rows rows = Groups::group(table, Groups::Kind::Pages, true);
        Groups::sortRows(rows, Groups::Sort::Mushaf, Groups::Kind::Pages, true);
        model.setRows(std::move(rows), Groups::Kind::Pages);
        QString last = model.index(model.rowCount() - 1, Groups::Name).data().toString();
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_GroupByPageIntoTheModel)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_WIDGETS_BENCHMARK_MAIN()
