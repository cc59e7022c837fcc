// The comparison of two word groups: 13 thousand words against 13 thousand, and the whole
// text's 87 thousand words (waw separated) against the same number, beside a baseline that
// only tallies group 2 in a hash.
#include "Comparison.h"
#include "LoadedCorpus.h"

#include <benchmark/benchmark.h>

#include <QHash>

namespace {

// The words of the Hafs text, waw separated, in mushaf order.
const QStringList &allWords()
{
    static const QStringList words = [] {
        QStringList w;
        for (const QString &verse : corpusIn(2).working())
            w += verse.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return w;
    }();
    return words;
}

// Group 1 is the first n words, group 2 the last n: different texts with many words in common.
void groups(int n, QStringList &g1, QStringList &g2)
{
    const QStringList &w = allWords();
    n = qMin<int>(n, w.size());
    g1 = w.mid(0, n);
    g2 = w.mid(w.size() - n, n);
}

void BM_TallyGroup2(benchmark::State &state)
{
    QStringList g1, g2;
    groups(int(state.range(0)), g1, g2);
    for (auto _ : state) {
        QHash<QString, int> times;
        times.reserve(g2.size());
        for (const QString &t : g2)
            ++times[t];
        benchmark::DoNotOptimize(times);
    }
}
BENCHMARK(BM_TallyGroup2)->Arg(13000)->Arg(87000)->ArgName("words")->Unit(benchmark::kMillisecond);

void BM_CompareWords(benchmark::State &state)
{
    QStringList g1, g2;
    groups(int(state.range(0)), g1, g2);
    state.counters["group1"] = double(g1.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(Comparison::compare(g1, g2));
}
BENCHMARK(BM_CompareWords)->Arg(13000)->Arg(87000)->ArgName("words")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
