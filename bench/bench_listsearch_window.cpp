// The verse searches of the word-sort window as the main window runs them, from the items to
// the rewritten table and its summary: at least one and all of the words of a table of 1,000
// words, and at least one of 100 words of the item list. Baseline: the full verse fill (F3).
#include "Corpus.h"
#include "ListSearch.h"
#include "MainWindow.h"
#include "Windows.h"
#include "WordTally.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "WidgetsBenchMain.h"

namespace {

TForm1 *g_form = nullptr;

QStringList someWords(int n)
{
    const Words::Tally t = Words::tally(corpus().working().join(QLatin1Char('\n')));
    QStringList out;
    const int step = std::max(1, t.size() / n);
    for (int i = 0; i < t.size() && out.size() < n; i += step)
        out.append(t.words.at(i));
    return out;
}

void BM_Baseline_FullVerseFill(benchmark::State &state)
{
    for (auto _ : state) {
        g_form->BitBtn3Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Baseline_FullVerseFill)->Unit(benchmark::kMillisecond);

// range(0): 0 at least one, 1 all of them.
void BM_VerseSearchFromWordTable(benchmark::State &state)
{
    const QStringList items = someWords(1000);
    for (auto _ : state) {
        g_form->resultVerseSearch(items, state.range(0) == 1, false);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_VerseSearchFromWordTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ItemListSearch100Items(benchmark::State &state)
{
    ListSearch::Request r;
    r.items = someWords(100);
    for (auto _ : state) {
        g_form->listSearch(r);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ItemListSearch100Items)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(g_form)
