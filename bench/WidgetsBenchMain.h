#pragma once
// The main of the benchmarks that make windows: an offscreen application around the
// registered benchmarks.
#include <QApplication>

#include <benchmark/benchmark.h>

#define ZILMORA_WIDGETS_BENCHMARK_MAIN()                     \
    int main(int argc, char **argv)                          \
    {                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");             \
        QApplication app(argc, argv);                        \
        benchmark::Initialize(&argc, argv);                  \
        benchmark::RunSpecifiedBenchmarks();                 \
        benchmark::Shutdown();                               \
        return 0;                                            \
    }
