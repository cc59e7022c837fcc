// The main window's search and its way back, as the keyboard runs them: «الله» searched (the
// sort choice gains its repetition item, the information bar takes the summary) and all verses
// shown again with F3 (the item leaves). And the information bar written and painted with a
// line that fits it and with one far longer, which it shows cut. Baseline: the full verse fill
// (F3) alone.
#include "MainWindow.h"
#include "Windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "WidgetsBenchMain.h"

namespace {

TForm1 *g_form = nullptr;

void BM_Baseline_FullVerseFill(benchmark::State &state)
{
    for (auto _ : state) {
        g_form->BitBtn3Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Baseline_FullVerseFill)->Unit(benchmark::kMillisecond);

void BM_SearchThenAllVerses(benchmark::State &state)
{
    for (auto _ : state) {
        g_form->Edit1->setText(QStringLiteral("الله"));
        g_form->BitBtn1Click();
        QApplication::processEvents();
        g_form->BitBtn3Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SearchThenAllVerses)->Unit(benchmark::kMillisecond);

// range(0): 0 a summary line that fits, 1 a read-out some twenty times longer than the bar.
void BM_InformationBarWrittenAndPainted(benchmark::State &state)
{
    const QString fits = QStringLiteral("الآيات 6236    الكلمات 77430    الحروف 322606");
    const QString longLine = QStringLiteral("عبارة ' ") + QStringLiteral("بسم الله الرحمن الرحيم ").repeated(60)
                             + QStringLiteral("' 1 = 1    الكلمة رقم 46 = 2.23");
    const QString &line = state.range(0) ? longLine : fits;
    // Each text is laid out and painted as the event loop does it after a command.
    for (auto _ : state) {
        g_form->Label2->setText(line);
        QApplication::processEvents();
        g_form->Label2->clear();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InformationBarWrittenAndPainted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(g_form)
