// The exports of a full verse table (6236 rows of the Hafs text): the fixed-width text report
// beside a baseline that only joins each row's cells, and the workbook of the table written
// to an .xlsx file beside a baseline that writes the same cells as a plain text file.
#include "Corpus.h"
#include "Spreadsheet.h"
#include "TableReport.h"
#include "TableRows.h"
#include "TextFile.h"
#include "Tri.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

void zilmoraInitResources();

namespace {

// Every verse of the Hafs text written into a table's cells as the main window does, with
// a repetition and a percentage in each row.
const StringGridData &fullTable()
{
    static const StringGridData grid = [] {
        zilmoraInitResources();
        Tri::surah_souar();
        Corpus c;
        c.loadStored();
        c.tahyiaa();
        c.installAtStartup(QStringLiteral("2"));
        c.zubrani_show();
        if (c.working().size() < Corpus::kVerses)
            qFatal("the Hafs text did not load");
        StringGridData g;
        g.setColCount(9);
        g.setRowCount(Corpus::kVerses + 1);
        const Tri::CountOptions o;
        for (int v = 1; v <= Corpus::kVerses; ++v) {
            TableRows::writeVerseRow(g, v, v, c, v % 5, o);
            g.setCell(7, v, QStringLiteral("23.52941"));
        }
        return g;
    }();
    return grid;
}

TableReport::Source allRows()
{
    TableReport::Source s;
    s.withRepetition = true;
    s.searchText = QStringLiteral("الرحمن");
    s.infoBar = QStringLiteral("الآيات 6236");
    s.sortCaption = QStringLiteral(" ترتيب المصحف");
    s.last = Corpus::kVerses;
    return s;
}

// Baseline: the same six cells of every row joined by blanks, one line per row.
void BM_JoinRowCells(benchmark::State &state)
{
    const StringGridData &g = fullTable();
    for (auto _ : state) {
        QStringList lines;
        lines.reserve(Corpus::kVerses);
        for (int r = 1; r <= Corpus::kVerses; ++r)
            lines << g.cell(1, r) + QLatin1Char(' ') + g.cell(2, r) + QLatin1Char(' ') + g.cell(3, r) + QLatin1Char(' ')
                         + g.cell(5, r) + QLatin1Char(' ') + g.cell(6, r) + QLatin1Char(' ') + g.cell(7, r);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_JoinRowCells)->Unit(benchmark::kMillisecond);

void BM_TextReport(benchmark::State &state)
{
    const StringGridData &g = fullTable();
    TableReport::Source s = allRows();
    s.withText = state.range(0) != 0;
    for (auto _ : state) {
        QStringList lines = TableReport::report(g, s);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_TextReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baseline: the cells of the workbook's columns written as one plain text file.
void BM_WriteCellsAsText(benchmark::State &state)
{
    const StringGridData &g = fullTable();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.txt"));
    for (auto _ : state) {
        const Spreadsheet::Workbook book = TableReport::tableWorkbook(g, true, true, Corpus::kVerses, QString());
        QStringList lines;
        for (const Spreadsheet::Column &col : book.columns)
            lines += col.cells;
        if (!TextFile::writeLines(path, lines, true))
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_WriteCellsAsText)->Unit(benchmark::kMillisecond);

void BM_TableWorkbook(benchmark::State &state)
{
    const StringGridData &g = fullTable();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xlsx"));
    for (auto _ : state) {
        const Spreadsheet::Workbook book =
            TableReport::tableWorkbook(g, true, true, Corpus::kVerses, QStringLiteral("الآيات 6236"));
        const QString error = Spreadsheet::writeFile(book, path);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_TableWorkbook)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
