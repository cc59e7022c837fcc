// The word tally of the whole Hafs text (about 87 thousand words with the conjunction waw
// separated, 77 thousand joined) beside a plain scan of the same text that only counts its
// words, and the sorts of the word-sort window on the tally's rows (17 thousand distinct
// words with waw separated, 18 thousand joined).
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "ResultRows.h"
#include "WordSortWindow.h"
#include "WordTally.h"

#include "WholeText.h"
#include "WidgetsBenchMain.h"

#include <QApplication>
#include <QHash>

#include <benchmark/benchmark.h>

namespace {

// Baseline: one pass over the text counting the words, nothing stored.
void BM_PlainWordScan(benchmark::State &state)
{
    const QString text = hafsWorkingText(state.range(0) != 0);
    for (auto _ : state) {
        qint64 words = 0;
        Words::forEachWord(text, 1, [&](QStringView, qsizetype) { ++words; });
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_PlainWordScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baseline: split at blanks and line breaks and count the pieces in a hash (no order kept,
// punctuation not split off).
void BM_SplitAndCount(benchmark::State &state)
{
    const QString text = hafsWorkingText(state.range(0) != 0);
    for (auto _ : state) {
        QHash<QStringView, int> counts;
        for (QStringView piece : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts))
            for (QStringView w : piece.tokenize(u'\n', Qt::SkipEmptyParts))
                ++counts[w];
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_SplitAndCount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The tally: distinct words in order of first occurrence with their counts.
void BM_WordTally(benchmark::State &state)
{
    const QString text = hafsWorkingText(state.range(0) != 0);
    for (auto _ : state) {
        Words::Tally t = Words::tally(text);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_WordTally)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The rows of the window: the tally's rows (ordinary) and every occurrence (detailed).
void BM_ResultRowsOfTally(benchmark::State &state)
{
    const QString text = hafsWorkingText(false);
    for (auto _ : state) {
        Results::Rows rows = state.range(0) == 0 ? Results::fromTally(Words::tally(text), false)
                                                 : Results::fromList(Words::wordByWord(text), false);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ResultRowsOfTally)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A sort of the tally's rows by each item of the sort choice (waw joined: 18 thousand rows),
// from the filler's order, letters recomputed.
void BM_SortTallyRows(benchmark::State &state)
{
    const Results::Rows source = Results::fromTally(Words::tally(hafsWorkingText(true)), false);
    const auto sort = Results::Sort(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Results::Rows rows = source;
        rows.detach();
        state.ResumeTiming();
        Results::sortRows(rows, sort, false);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(source.size());
}
BENCHMARK(BM_SortTallyRows)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The word-sort window filled and shown (offscreen) with the tally's rows (13 thousand
// distinct words of the first script) or every word (87 thousand rows), beside the rows
// alone computed the same way.
QString firstScript()
{
    Options::reset();
    Unit1::waw = false;
    Corpus &c = corpus();
    c.loadStored();
    c.installAtStartup(QStringLiteral("1"));
    return c.working().join(QLatin1Char('\n'));
}

ResultFill fillOf(const QString &text, bool wordByWord)
{
    ResultFill f;
    f.caption = QStringLiteral("bench");
    if (wordByWord) {
        f.listing = Results::Listing::Detailed;
        f.rows = Results::fromList(Words::wordByWord(text), false);
    } else {
        f.rows = Results::fromTally(Words::tally(text), false);
    }
    return f;
}

void BM_RowsForTheWindow(benchmark::State &state)
{
    const QString text = firstScript();
    for (auto _ : state) {
        ResultFill f = fillOf(text, state.range(0) != 0);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_RowsForTheWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WordSortWindowShown(benchmark::State &state)
{
    const QString text = firstScript();
    TForm3 window(nullptr);
    for (auto _ : state) {
        const ResultFill f = fillOf(text, state.range(0) != 0);
        window.fill(f);
        window.show();
        QCoreApplication::processEvents();
        window.hide();
        state.counters["rows"] = double(f.rows.size());
    }
}
BENCHMARK(BM_WordSortWindowShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_WIDGETS_BENCHMARK_MAIN()
