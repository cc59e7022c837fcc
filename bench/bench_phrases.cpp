// The phrase command over the whole Hafs text with diacritics for "؟ ؟" (every pair of
// neighbour words, tens of thousands of distinct phrases) and a word search (words that begin
// with "ال"), each beside the plain word tally of the same text in the same run; and the
// phrase-sort window filled with the phrase rows.
#include "Corpus.h"
#include "Globals.h"
#include "Options.h"
#include "PhraseSortWindow.h"
#include "Phrases.h"
#include "ResultRows.h"
#include "WordSearch.h"
#include "WordTally.h"

#include "WholeText.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const QString &wholeText()
{
    static const QString text = hafsWorkingText(false);
    return text;
}

const Tri::MatchOptions kLoose{false, false, true, false, true};

// Baseline: the word tally of the same text.
void BM_WordTally(benchmark::State &state)
{
    const QString &text = wholeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Words::tally(text));
}
BENCHMARK(BM_WordTally)->Unit(benchmark::kMillisecond);

void BM_PhraseWildcards(benchmark::State &state)
{
    const QString &text = wholeText();
    const QString s = QStringLiteral("؟ ؟");
    qint64 distinct = 0;
    for (auto _ : state) {
        const Words::Tally t = Phrases::tally(text, s, kLoose, Phrases::Widen::Both);
        distinct = t.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["phrases"] = double(distinct);
}
BENCHMARK(BM_PhraseWildcards)->Unit(benchmark::kMillisecond);

void BM_WordsBeginningWithAl(benchmark::State &state)
{
    const QString &text = wholeText();
    const QString p = QStringLiteral("ال");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WordSearch::scan(text, [&](QStringView w) { return WordSearch::beginsWith(w, p, kLoose); }));
}
BENCHMARK(BM_WordsBeginningWithAl)->Unit(benchmark::kMillisecond);

// The phrase walk, the rows and the phrase-sort window filled with them.
void BM_PhraseWindowFilled(benchmark::State &state)
{
    const QString &text = wholeText();
    TForm31 window(nullptr);
    for (auto _ : state) {
        ResultFill fill;
        fill.rows = Results::fromTally(Phrases::tally(text, QStringLiteral("؟ ؟"), kLoose, Phrases::Widen::Both), false);
        fill.colour = {QStringLiteral("؟ ؟")};
        window.fill(fill);
    }
}
BENCHMARK(BM_PhraseWindowFilled)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
