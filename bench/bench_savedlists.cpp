// Opening a saved verse list of 5,000,000 lines that all name verse 1 (30 MB, under the
// reader's cap): the list read into its distinct ids, beside reading the file's bytes alone
// as the baseline.
#include "SavedLists.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString g_file;

void BM_ReadBytesBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray bytes;
        benchmark::DoNotOptimize(TextFile::readBytes(g_file, bytes, TextFile::kListMaxBytes));
    }
}
BENCHMARK(BM_ReadBytesBaseline)->Unit(benchmark::kMillisecond);

void BM_LoadRepeatedList(benchmark::State &state)
{
    for (auto _ : state) {
        QVector<int> ids;
        QString message;
        benchmark::DoNotOptimize(SavedLists::load(QStringLiteral("dup"), true, ids, message));
        if (ids.size() != 1)
            state.SkipWithError("the list did not read as one verse");
    }
}
BENCHMARK(BM_LoadRepeatedList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + QStringLiteral("/ririr_i2.5/ayate"));
    g_file = SavedLists::path(QStringLiteral("dup"), true);
    {
        QFile f(g_file);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray line("0001\r\n");
        QByteArray block;
        for (int i = 0; i < 100000; ++i)
            block += line;
        for (int i = 0; i < 50; ++i)
            f.write(block);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
