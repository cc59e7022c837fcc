// Handing a word-sort table of 13 thousand distinct words to the item list ("إضافة كل
// الكلمات إلى القائمة" in surah mode, so that the list does not show itself), beside a
// plain list widget that only takes the same words, and the text report of the same table.
#include "Globals.h"
#include "ItemListWindow.h"
#include "MainWindow.h"
#include "ResultExports.h"
#include "ResultRows.h"
#include "Windows.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include "WholeText.h"
#include "WidgetsBenchMain.h"

#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

TForm1 *form = nullptr;
constexpr int kRows = 13000;

// The first 13 thousand distinct words of the text, in the order they first occur.
const Results::Rows &tableRows()
{
    static const Results::Rows rows = [] {
        Results::Rows all = Results::fromTally(Words::tally(hafsWorkingText(false)), false);
        if (all.size() < kRows)
            qFatal("only %d distinct words", int(all.size()));
        return all.mid(0, kRows);
    }();
    return rows;
}

QStringList tableItems()
{
    QStringList items;
    for (const Results::Row &r : tableRows())
        items.append(r.item);
    return items;
}

// Baseline: a list widget takes the words, with no test of any kind.
void BM_PlainListTakesTheWords(benchmark::State &state)
{
    const QStringList items = tableItems();
    QListWidget box;
    for (auto _ : state) {
        box.clear();
        box.addItems(items);
        benchmark::DoNotOptimize(box.count());
    }
}
BENCHMARK(BM_PlainListTakesTheWords)->Unit(benchmark::kMillisecond);

// The command: every word not yet listed goes to the item list (which is emptied first
// outside the timing).
void BM_AddAllWordsToTheItemList(benchmark::State &state)
{
    form->fillWholeTable(false);   // surah mode: the list stays hidden
    TForm3 *w = form->windows.form3;
    ResultFill f;
    f.caption = QStringLiteral("bench");
    f.rows = tableRows();
    w->fill(f);
    TForm4 *list = form->windows.form4;
    for (auto _ : state) {
        state.PauseTiming();
        list->ma7w();
        state.ResumeTiming();
        w->N18->trigger();
        if (list->ListBox1->count() != kRows)
            state.SkipWithError("the list did not take every word");
    }
}
BENCHMARK(BM_AddAllWordsToTheItemList)->Unit(benchmark::kMillisecond);

// The text report's lines of the same table.
void BM_ReportOfTheTable(benchmark::State &state)
{
    const QStringList heads = {QStringLiteral("التسلسل"), QStringLiteral("الكلمة"), QStringLiteral("عدد الحروف"),
                               QStringLiteral("التكرار")};
    for (auto _ : state) {
        QStringList lines = ResultExports::reportLines(ResultExports::Kind::Words, Results::Listing::Ordinary,
                                                       QStringLiteral("bench"), QString(), QString(), heads,
                                                       tableRows());
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReportOfTheTable)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(form)
