// The verse statistics over the Hafs text: verses unique by their text, and the begin, end and
// letters searches over every verse written into a table's cells, beside a baseline that only
// tallies the verse texts in a hash.
#include "Corpus.h"
#include "TableRows.h"
#include "Tri.h"
#include "VerseStats.h"

#include <benchmark/benchmark.h>

#include <QHash>

void zilmoraInitResources();

namespace {

const Corpus &hafs()
{
    static const Corpus c = [] {
        zilmoraInitResources();
        Tri::surah_souar();
        Corpus k;
        k.loadStored();
        k.tahyiaa();
        k.installAtStartup(QStringLiteral("2"));
        k.zubrani_show();
        return k;
    }();
    if (c.working().size() < Corpus::kVerses)
        qFatal("the Hafs text did not load");
    return c;
}

// The fill written into a table's cells as the main window's writer does.
void write(const TableFill &f, const Corpus &c, StringGridData &grid)
{
    const Tri::CountOptions o;
    grid.setRowCount(int(f.ids.size()) + 1);
    for (int i = 0; i < f.ids.size(); ++i)
        TableRows::writeVerseRow(grid, i + 1, f.ids[i], c, f.counts.value(i), o);
}

// Baseline: how many times each verse text occurs, in a hash.
void BM_TallyVerseTexts(benchmark::State &state)
{
    const QStringList verses = hafs().working();
    for (auto _ : state) {
        QHash<QString, int> times;
        times.reserve(verses.size());
        for (const QString &t : verses)
            ++times[t];
        benchmark::DoNotOptimize(times);
    }
}
BENCHMARK(BM_TallyVerseTexts)->Unit(benchmark::kMillisecond);

void BM_UniqueVersesByText(benchmark::State &state)
{
    const Stats::Scope all = Stats::corpusScope(hafs(), true);
    for (auto _ : state) {
        TableFill f = Stats::unique(all, Stats::Key::Text, {});
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_UniqueVersesByText)->Unit(benchmark::kMillisecond);

void BM_SearchIntoTheTable(benchmark::State &state)
{
    const Corpus &c = hafs();
    const Stats::Scope all = Stats::corpusScope(c, true);
    const Tri::MatchOptions o;
    StringGridData grid;
    grid.setColCount(9);
    for (auto _ : state) {
        TableFill f;
        switch (state.range(0)) {
        case 0: f = Stats::edges(all, Stats::Edge::Begins, QStringLiteral("قل"), {}, o); break;
        case 1: f = Stats::edges(all, Stats::Edge::Ends, QStringLiteral("ون"), {}, o); break;
        default: f = Stats::letters(all, Stats::LetterTest::AnyOrder, QStringLiteral("بسم"), o); break;
        }
        write(f, c, grid);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_SearchIntoTheTable)->Arg(0)->Arg(1)->Arg(2)->ArgName("begin_end_letters")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
