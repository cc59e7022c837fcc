// The typed-text window's whole-text tally of an imported copy of the Hafs text (lines ending
// CR LF) beside a plain scan that only counts its words; and the word-sort window's
// complementary words over the whole text, for a table of one verse's words (almost every
// word is kept) and of the first surah's words, beside the plain tally of the same text.
#include "ResultRows.h"
#include "TypedText.h"
#include "WordSortExtras.h"
#include "WordTally.h"

#include "WholeText.h"
#include "WidgetsBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

QString importedCopy()
{
    QString text = hafsWorkingText(false);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// Baseline: one pass over the text counting its words, nothing stored.
void BM_TypedPlainWordScan(benchmark::State &state)
{
    const QString text = importedCopy();
    for (auto _ : state) {
        qint64 words = 0;
        Words::forEachWord(text, 1, [&](QStringView, qsizetype) { ++words; });
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_TypedPlainWordScan)->Unit(benchmark::kMillisecond);

// The summary of the text's menu: the tally and the rows of the word-sort window.
void BM_TypedTextTally(benchmark::State &state)
{
    const QString text = importedCopy();
    for (auto _ : state) {
        ResultFill f = TypedText::wholeText(text, state.range(0) != 0, false);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_TypedTextTally)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baseline: the plain tally of the whole text the complement scans.
void BM_ComplementBaselineTally(benchmark::State &state)
{
    const QString text = hafsWorkingText(false);
    for (auto _ : state) {
        Words::Tally t = Words::tally(text);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_ComplementBaselineTally)->Unit(benchmark::kMillisecond);

// Arg 0: the table holds verse 1's words; arg 1: the words of the first two surahs.
void BM_ComplementaryWords(benchmark::State &state)
{
    const QString text = hafsWorkingText(false);
    const QStringList verses = text.split(QLatin1Char('\n'));
    const QString held = state.range(0) == 0 ? verses.first() : verses.mid(0, 293).join(QLatin1Char(' '));
    const Results::Rows table = Results::fromTally(Words::tally(held), false);
    for (auto _ : state) {
        Words::Tally t = WordSortExtras::complement(text, table);
        benchmark::DoNotOptimize(t);
        state.counters["words"] = double(t.size());
    }
}
BENCHMARK(BM_ComplementaryWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_WIDGETS_BENCHMARK_MAIN()
