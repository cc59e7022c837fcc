// The list searches without the windows: a verse search by a list of 100 words over the
// whole text (first script and Hafs), the word search by a list of 1,000 words, and the
// verse searches of a word table (whole words, exact). Baselines: each item counted on its
// own by a literal scan of every verse, and the plain word tally of the text.
#include "Corpus.h"
#include "LoadedCorpus.h"
#include "ListSearch.h"
#include "TriTables.h"
#include "WordTally.h"

#include <benchmark/benchmark.h>

namespace {


// n distinct words of the text, taken every few words so that common and rare ones mix.
QStringList someWords(const Corpus &c, int n)
{
    const Words::Tally t = Words::tally(c.working().join(QLatin1Char('\n')));
    QStringList out;
    const int step = std::max(1, t.size() / n);
    for (int i = 0; i < t.size() && out.size() < n; i += step)
        out.append(t.words.at(i));
    return out;
}

// As the item list's window sets them: the working text's letter counts come with the search options.
ListSearch::Options optionsFor(int orthography)
{
    ListSearch::Options o;
    o.diacritised = orthography == 2;
    o.match.letters = corpusIn(orthography).letterFrequency();
    return o;
}

// A verse search by 100 items: range(0) the orthography, range(1) 0 at least one, 1 all.
void BM_VerseSearch100Items(benchmark::State &state)
{
    const int orthography = int(state.range(0));
    const Corpus &c = corpusIn(orthography);
    const QStringList items = someWords(c, 100);
    const QVector<ListSearch::Text> texts = ListSearch::corpusTexts(c, true);
    const ListSearch::Options o = optionsFor(orthography);
    const ListSearch::Kind kind = state.range(1) ? ListSearch::Kind::All : ListSearch::Kind::AtLeastOne;
    for (auto _ : state) {
        const ListSearch::Outcome out = ListSearch::run(texts, true, kind, items, o);
        benchmark::DoNotOptimize(out.fill.ids.size());
    }
}
BENCHMARK(BM_VerseSearch100Items)->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1})->Unit(benchmark::kMillisecond);

// Baseline: every item counted on its own by a literal scan of every verse.
void BM_Baseline_LiteralScan100Items(benchmark::State &state)
{
    const Corpus &c = corpusIn(int(state.range(0)));
    const QStringList items = someWords(c, 100);
    for (auto _ : state) {
        qint64 hits = 0;
        for (const QString &v : c.working())
            for (const QString &item : items)
                for (qsizetype at = v.indexOf(item); at >= 0; at = v.indexOf(item, at + item.size()))
                    ++hits;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Baseline_LiteralScan100Items)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WordSearch1000Items(benchmark::State &state)
{
    const Corpus &c = corpusIn(2);
    const QStringList items = someWords(c, 1000);
    const QString text = c.working().join(QLatin1Char('\n'));
    const auto kind = *ListSearch::wordKind(int(state.range(0)));
    for (auto _ : state) {
        const Words::Tally t = ListSearch::words(text, kind, items, ListSearch::Options{});
        benchmark::DoNotOptimize(t.occurrences);
    }
}
BENCHMARK(BM_WordSearch1000Items)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// Baseline: the word tally of the same text.
void BM_Baseline_WordTally(benchmark::State &state)
{
    const QString text = corpusIn(2).working().join(QLatin1Char('\n'));
    for (auto _ : state) {
        const Words::Tally t = Words::tally(text);
        benchmark::DoNotOptimize(t.occurrences);
    }
}
BENCHMARK(BM_Baseline_WordTally)->Unit(benchmark::kMillisecond);

// The verse searches of a word table of n words: whole words, exact comparison.
void BM_VerseSearchFromWordTable(benchmark::State &state)
{
    const Corpus &c = corpusIn(2);
    const QStringList items = someWords(c, int(state.range(1)));
    const QVector<ListSearch::Text> texts = ListSearch::corpusTexts(c, true);
    ListSearch::Options o;
    o.match.exact = true;
    o.match.independent = true;
    o.match.optionalShadda = false;
    o.listMatcher = false;
    const ListSearch::Kind kind = state.range(0) ? ListSearch::Kind::All : ListSearch::Kind::AtLeastOne;
    for (auto _ : state) {
        const ListSearch::Outcome out = ListSearch::run(texts, true, kind, items, o);
        benchmark::DoNotOptimize(out.fill.ids.size());
    }
}
BENCHMARK(BM_VerseSearchFromWordTable)->Args({0, 1000})->Args({1, 1000})->Args({1, 20})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
