// Filling the verse table with all 6236 rows (model and view, offscreen) and refreshing
// the rows after an orthography switch.
#include "Corpus.h"
#include "MainWindow.h"
#include "TStringGrid.h"
#include "Windows.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "WidgetsBenchMain.h"

namespace {

TForm1 *g_form = nullptr;

void BM_FullVerseFill(benchmark::State &state)
{
    for (auto _ : state) {
        g_form->BitBtn2Click();   // leave verse mode so that every fill starts from the surah table
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
        g_form->BitBtn3Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FullVerseFill)->Unit(benchmark::kMillisecond);

void BM_OrthographySwitchRefresh(benchmark::State &state)
{
    g_form->BitBtn3Click();
    bool hafs = false;
    for (auto _ : state) {
        hafs = !hafs;
        (hafs ? g_form->N5 : g_form->N4)->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OrthographySwitchRefresh)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(g_form)
