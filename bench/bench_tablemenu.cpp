// The table menu's refills on the full verse table: a prime filter on the sequence column
// (3 of every 10 rows or so kept, in order) and the complement of surah 1 (6229 rows), each
// with the table rewritten, beside the full verse fill of F3 as the baseline.
#include "Corpus.h"
#include "MainWindow.h"
#include "TableFilters.h"
#include "Windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "WidgetsBenchMain.h"

namespace {

TForm1 *g_form = nullptr;

void BM_FullVerseFillBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_form->showSavedList(true, {1});
        QApplication::processEvents();
        state.ResumeTiming();
        g_form->BitBtn3Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FullVerseFillBaseline)->Unit(benchmark::kMillisecond);

void BM_PrimeFilterOnFullTable(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_form->BitBtn3Click();
        QApplication::processEvents();
        state.ResumeTiming();
        g_form->filterTable(TableFilters::Test::Prime, TableFilters::Quantity::Sequence);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PrimeFilterOnFullTable)->Unit(benchmark::kMillisecond);

void BM_ComplementOfSurahOne(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_form->showSavedList(true, {1, 2, 3, 4, 5, 6, 7});
        QApplication::processEvents();
        state.ResumeTiming();
        g_form->N79Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ComplementOfSurahOne)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(g_form)
