// The numeric ordering of every verse of the table (the numeric ordering window's "all rows"),
// beside two baselines over the same text in the same run: the code sum of the text, and the
// ordering written code by code with a number conversion per letter.
#include "TriCodes.h"

#include "WholeText.h"

#include <benchmark/benchmark.h>

void zilmoraInitResources();

namespace {

const QString &wholeText()
{
    static const QString text = [] {
        zilmoraInitResources();
        // Codes of one to four digits, as a user's table has them.
        for (int k = 0; k < 36; ++k)
            Tri::shif[k] = (k + 1) * (k % 4 == 0 ? 97 : 7);
        return hafsWorkingText(false);
    }();
    return text;
}

// Baseline: the code sum, one pass over the same letters.
void BM_CodeSumOfAllVerses(benchmark::State &state)
{
    const QString &text = wholeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Tri::jomal(text));
}
BENCHMARK(BM_CodeSumOfAllVerses)->Unit(benchmark::kMillisecond);

// Baseline: each code converted to text as its letter comes.
void BM_OrderingCodeByCode(benchmark::State &state)
{
    const QString &text = wholeText();
    for (auto _ : state) {
        QString out;
        for (QChar c : text) {
            const int k = Tri::codeSlot(c);
            if (k < 0)
                continue;
            if (!out.isEmpty())
                out += QLatin1Char('.');
            out += QString::number(Tri::shif[k]);
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_OrderingCodeByCode)->Unit(benchmark::kMillisecond);

void BM_NumericOrderingOfAllVerses(benchmark::State &state)
{
    const QString &text = wholeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Tri::tartib_ra9mi(text));
}
BENCHMARK(BM_NumericOrderingOfAllVerses)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
