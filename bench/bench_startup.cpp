// Start-up work without the window, and an orthography switch, each beside a baseline
// that only copies the same bytes.
#include "Corpus.h"
#include "Tri.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

QByteArray resourceBytes(const QStringList &names)
{
    loadEmbeddedLines(names.first());  // registers the resources
    QByteArray all;
    for (const QString &n : names) {
        QFile f(n);
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

const QStringList kAllTexts = {":/Resource_2", ":/Resource_3", ":/texts/first_merged",
                               ":/texts/first_separated", ":/texts/modern_merged", ":/texts/modern_separated"};

qint64 countRows(const Corpus &c)
{
    qint64 sum = 0;
    for (int v = 1; v <= Corpus::kVerses; ++v) {
        const QString &t = c.working()[v - 1];
        sum += Tri::nb_kalimat(t) + Tri::nb_horouf(t, Tri::CountOptions());
    }
    return sum;
}

// Load the six texts, install the orthography, build the derived strings and count the
// words and letters of every verse: everything start-up does before it shows the table.
void BM_StartupWork(benchmark::State &state)
{
    for (auto _ : state) {
        Corpus c;
        c.loadStored();
        c.tahyiaa();
        c.installAtStartup(QStringLiteral("2"));
        Tri::surah_souar();
        c.zubrani_show();
        benchmark::DoNotOptimize(countRows(c));
    }
}
BENCHMARK(BM_StartupWork)->Unit(benchmark::kMillisecond);

void BM_StartupBaselineCopy(benchmark::State &state)
{
    const QByteArray bytes = resourceBytes(kAllTexts);
    std::vector<char> out(size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.constData(), size_t(bytes.size()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_StartupBaselineCopy)->Unit(benchmark::kMillisecond);

// One orthography switch: new working texts, derived strings, and the words and letters
// of every verse row recomputed.
void BM_OrthographySwitch(benchmark::State &state)
{
    Corpus c;
    c.loadStored();
    c.tahyiaa();
    c.installAtStartup(QStringLiteral("1"));
    c.zubrani_show();
    bool hafs = false;
    for (auto _ : state) {
        hafs = !hafs;
        c.switchOrthography(hafs ? Orthography::Hafs : Orthography::First);
        benchmark::DoNotOptimize(countRows(c));
    }
}
BENCHMARK(BM_OrthographySwitch)->Unit(benchmark::kMillisecond);

void BM_SwitchBaselineCopy(benchmark::State &state)
{
    // The two working texts of each side of the switch.
    const QByteArray bytes = resourceBytes({":/Resource_2", ":/Resource_3"});
    std::vector<char> out(size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.constData(), size_t(bytes.size()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SwitchBaselineCopy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
