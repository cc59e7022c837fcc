// The choosers' applies on the full verse table: the computation of the next rows beside a
// plain copy of the rows, and the whole apply on the main window beside its full verse fill.
#include "Choosers.h"
#include "MainWindow.h"
#include "TriTables.h"
#include "Windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds one row per verse from 1 to Tri::kVerses, with id v and count v % 7, so counts run 0 to
// 6; verse 15, for example, gets count 1.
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
        // Reserving both lists first keeps reallocation out of the timing, so the baseline
        // measures only the appends.
        f.ids.reserve(rows.size());
        f.counts.reserve(rows.size());
        for (const TableRowRef &r : rows) {
            f.ids << r.id;
            f.counts << r.count;
        }
        // Passing the ids' data pointer to DoNotOptimize keeps the copy from being optimised away.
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
    // This passes 600 here, where the display benchmarks below pass Tri2::kPages.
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
    // Takes every second verse counting down from the last one, so the chosen list is in
    // descending order and holds half the verses; with 6236 verses it is 6236, 6234, … 2, which is
    // 3118 entries.
    for (int v = Tri::kVerses; v >= 1; v -= 2)
        chosen << v;
    for (auto _ : state) {
        const Choosers::Applied a = Choosers::applyVerses(rows, chosen, Choosers::Mode::Isolate);
        benchmark::DoNotOptimize(a.fill.ids.data());
    }
}
BENCHMARK(BM_IsolateChosenVerses)->Unit(benchmark::kMicrosecond);

// Set by main before RunSpecifiedBenchmarks, so the window benchmarks below may dereference it
// without a check.
TForm1 *g_form = nullptr;

// Baseline of the window applies: the main window's own fill of all 6236 verses.
void BM_WindowFullVerseFill(benchmark::State &state)
{
    for (auto _ : state) {
        g_form->BitBtn3Click();
        // Processing events inside the loop counts the window's queued work as part of the
        // measured time.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowFullVerseFill)->Unit(benchmark::kMillisecond);

// Display of all 604 pages: 6236 rows written by the main window.
void BM_WindowDisplayAllPages(benchmark::State &state)
{
    const QVector<int> pages = Choosers::all(Tri2::kPages);
    for (auto _ : state) {
        // Reads the rows the window holds now; after the first iteration these are the rows the
        // previous apply wrote.
        const Choosers::Applied a = Choosers::applyDivisions(g_form->tableRows(), true, Choosers::Kind::Pages, pages,
                                                             Choosers::Mode::Display, true);
        g_form->applyTableResult(a.fill);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowDisplayAllPages)->Unit(benchmark::kMillisecond);

// Exclude juz 1 from the full verse table (the full table is restored outside the timing).
void BM_WindowExcludeJuzFromFullTable(benchmark::State &state)
{
    for (auto _ : state) {
        // The full fill runs with the timer paused, because without it each iteration after the
        // first would exclude juz 1 from a table that already lacks it.
        state.PauseTiming();
        g_form->BitBtn3Click();
        QApplication::processEvents();
        state.ResumeTiming();
        const Choosers::Applied a = Choosers::applyDivisions(g_form->tableRows(), true, Choosers::Kind::Juz, {1},
                                                             Choosers::Mode::Exclude, true);
        g_form->applyTableResult(a.fill);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowExcludeJuzFromFullTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // HOME is pointed at a temporary folder before QApplication is made; the folder lives until
    // main returns, after all benchmarks have run.
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TForm1 form;
    createWindows(form);
    form.resize(1400, 900);
    form.show();
    // Lets the shown window handle its pending events before any timing starts.
    QApplication::processEvents();
    g_form = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
