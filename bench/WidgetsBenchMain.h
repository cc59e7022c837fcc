#pragma once
// The main of the benchmarks that make windows: an offscreen application around the
// registered benchmarks.
#include <QApplication>
#include <QTemporaryDir>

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

// The main of the benchmarks that drive the main window: a home folder of their own, the main
// window with its secondary windows, shown offscreen, left in the pointer `form` (a TForm1 *
// of the benchmark file, which includes MainWindow.h and Windows.h) while the benchmarks run.
#define ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(form)             \
    int main(int argc, char **argv)                          \
    {                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");             \
        QTemporaryDir home;                                  \
        qputenv("HOME", home.path().toLocal8Bit());          \
        QApplication app(argc, argv);                        \
        TForm1 window;                                       \
        createWindows(window);                               \
        window.resize(1400, 900);                            \
        window.show();                                       \
        QApplication::processEvents();                       \
        form = &window;                                      \
        benchmark::Initialize(&argc, argv);                  \
        benchmark::RunSpecifiedBenchmarks();                 \
        benchmark::Shutdown();                               \
        return 0;                                            \
    }
