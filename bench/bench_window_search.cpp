// The main window's search and its way back, as the keyboard runs them: «الله» searched (the
// sort choice gains its repetition item, the information bar takes the summary) and all verses
// shown again with F3 (the item leaves). And the information bar written and painted with a
// line that fits it and with one far longer, which it shows cut; the bar's tooltip for lines of
// each length, and the fitting of such lines to the screen alone; and the rows sorted by their repetition before the waw
// switch takes the repetition item away (the rows go back to mushaf order); and the search box
// narrowed and widened, its face fitted to it each time. Baseline: the full verse fill (F3) alone.
#include "Corpus.h"
#include "MainWindow.h"
#include "TooltipFit.h"
#include "TRadioGroup.h"
#include "Windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QToolTip>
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

// The lines the tooltip benchmarks show: 0 a line that fits the bar, 1 the read-out twenty times
// the bar's width (wrapped), 2 surah 2 whole (some 25,000 characters: wrapped and cut), 3 a code
// line of 75,000 digits without a blank (broken anywhere and cut).
QString tipLine(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("الآيات 6236    الكلمات 77430    الحروف 322606");
    case 1:
        return QStringLiteral("عبارة ' ") + QStringLiteral("بسم الله الرحمن الرحيم ").repeated(60)
            + QStringLiteral("' 1 = 1    الكلمة رقم 46 = 2.23");
    case 2: return g_form->corpusRef().souar.value(2);
    default: {
        QString digits;
        for (int i = 0; digits.size() < 75000; ++i)
            digits += QString::number(1000003LL * i % 99991);
        return digits;
    }
    }
}

// The pointer resting on the information bar and moving over it: its tooltip shown, laid out
// and taken away, again and again.
void BM_InformationBarTooltip(benchmark::State &state)
{
    QLabel *bar = g_form->Label2;
    bar->setText(tipLine(int(state.range(0))));
    QApplication::processEvents();
    const QPoint at(bar->width() / 2, bar->height() / 2);
    for (auto _ : state) {
        QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &rest);
        QApplication::processEvents();
        QToolTip::hideText();
        QApplication::processEvents();
    }
    bar->clear();
}
BENCHMARK(BM_InformationBarTooltip)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A line fitted to a 1366x768 screen's free area for its tooltip, as the first rest of the
// pointer on a bar that shows it cut does.
void BM_TooltipFittedToTheScreen(benchmark::State &state)
{
    const QString line = tipLine(int(state.range(0)));
    const QFont font = QToolTip::font();
    const QRect area(0, 0, 1366, 740);
    for (auto _ : state)
        benchmark::DoNotOptimize(TooltipFit::within(line, font, area));
}
BENCHMARK(BM_TooltipFittedToTheScreen)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// «الله» searched, the rows sorted by their repetition, then F2 twice: the first takes the
// repetition item away while it orders the rows.
void BM_RepetitionOrderThenWaw(benchmark::State &state)
{
    for (auto _ : state) {
        g_form->Edit1->setText(QStringLiteral("الله"));
        g_form->BitBtn1Click();
        g_form->RadioGroup1->setItemIndex(7);
        g_form->BitBtn5Click();
        g_form->BitBtn5Click();
        QApplication::processEvents();
    }
    g_form->BitBtn3Click();
}
BENCHMARK(BM_RepetitionOrderThenWaw)->Unit(benchmark::kMillisecond);

// The search box made narrow (the width given) and wide again, as a window being resized does:
// each resize fits the box's face to the box. Wide (600 pixels) the largest face fits; narrow,
// a smaller one (12, 21 and 32 pixels at 120, 200 and 300).
void BM_SearchBoxNarrowedAndWidened(benchmark::State &state)
{
    QLineEdit *box = g_form->Edit1;
    const QSize narrow(int(state.range(0)), box->height());
    const QSize wide(600, box->height());
    for (auto _ : state) {
        box->resize(narrow);
        box->resize(wide);
    }
    benchmark::DoNotOptimize(box->font().pixelSize());
    QApplication::processEvents();   // the layout gives the box its own width back
}
BENCHMARK(BM_SearchBoxNarrowedAndWidened)->Arg(120)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(g_form)
