// Code mode on the full verse table: the letters column written again with code sums and the
// summary line rebuilt, beside the letters column rewritten by the distinct-letters option;
// then code mode with the table sorted by the letters column (sorted again by the new
// values), beside a plain sort by that column. Each iteration switches the option once (on,
// off, on ...) and lets the window repaint. Last, the numeric ordering window showing the
// ordering of the whole table, beside the ordering computed alone.
#include "CodeTableWindow.h"
#include "Corpus.h"
#include "MainWindow.h"
#include "NumericOrderingWindow.h"
#include "TRadioGroup.h"
#include "TriCodes.h"
#include "Windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "WidgetsBenchMain.h"

namespace {

TForm1 *g_form = nullptr;

// The full verse table in mushaf order, code computation on under codes 1..36.
void fullTable(int sortItem)
{
    for (size_t k = 0; k < Tri::shif.size(); ++k)
        Tri::shif[k] = qint64(k + 1);
    g_form->windows.form9->N99->setChecked(true);
    if (g_form->N280->isChecked())
        g_form->N280->trigger();
    g_form->BitBtn3Click();
    if (sortItem >= 0)
        g_form->RadioGroup1->setItemIndex(sortItem);
    QApplication::processEvents();
}

void BM_DistinctLettersColumnBaseline(benchmark::State &state)
{
    fullTable(-1);
    for (auto _ : state) {
        g_form->N184->trigger();
        QApplication::processEvents();
    }
    if (g_form->N184->isChecked())
        g_form->N184->trigger();
}
BENCHMARK(BM_DistinctLettersColumnBaseline)->Unit(benchmark::kMillisecond);

void BM_SortByLettersBaseline(benchmark::State &state)
{
    fullTable(5);
    for (auto _ : state) {
        g_form->RadioGroup1->setItemIndex(-1);
        g_form->RadioGroup1->setItemIndex(5);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SortByLettersBaseline)->Unit(benchmark::kMillisecond);

void BM_CodeModeOnFullTable(benchmark::State &state)
{
    fullTable(-1);
    for (auto _ : state) {
        g_form->N280->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CodeModeOnFullTable)->Unit(benchmark::kMillisecond);

void BM_CodeModeSortedByLetters(benchmark::State &state)
{
    fullTable(5);
    for (auto _ : state) {
        g_form->N280->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CodeModeSortedByLetters)->Unit(benchmark::kMillisecond);

void BM_OrderingOfTheTableAloneBaseline(benchmark::State &state)
{
    fullTable(-1);
    for (auto _ : state) {
        const QStringList texts = g_form->tableVerseTexts(false);
        benchmark::DoNotOptimize(Tri::tartib_ra9mi(texts.join(QStringLiteral("\r\n"))));
    }
}
BENCHMARK(BM_OrderingOfTheTableAloneBaseline)->Unit(benchmark::kMillisecond);

// The ordering of all rows written into the window and drawn, as the user sees it.
void BM_OrderingWindowAllRows(benchmark::State &state)
{
    fullTable(-1);
    TForm14 *w = g_form->windows.form14;
    w->open();
    QApplication::processEvents();
    for (auto _ : state) {
        w->BitBtn4->click();
        QApplication::processEvents();
        w->BitBtn6->click();   // empty again, so that every click lays the text out anew
        QApplication::processEvents();
    }
    w->hide();
}
BENCHMARK(BM_OrderingWindowAllRows)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_MAIN_WINDOW_BENCHMARK_MAIN(g_form)
