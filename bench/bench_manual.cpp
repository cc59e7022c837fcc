// Making the manual as a PDF (what N27 and N152 do before writing), beside a baseline that
// draws the same text onto one PDF page in one call, without the document's layout.
#include "Manual.h"
#include "TextFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "WidgetsBenchMain.h"

namespace {

void BM_ManualPdf(benchmark::State &state)
{
    for (auto _ : state) {
        const QByteArray pdf = Manual::pdf();
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_ManualPdf)->Unit(benchmark::kMillisecond);

// Baseline: one PDF page with the guide's text drawn in one call, no document layout.
void BM_BaselineOnePagePdf(benchmark::State &state)
{
    const QString text = Manual::text();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            QPainter p(&writer);
            p.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::AlignRight | Qt::TextWordWrap, text);
        }
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_BaselineOnePagePdf)->Unit(benchmark::kMillisecond);

// The whole of N27 but the opening: made and written atomically.
void BM_ManualWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DAZ.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(Manual::writeTo(path));
}
BENCHMARK(BM_ManualWrite)->Unit(benchmark::kMillisecond);

} // namespace

ZILMORA_WIDGETS_BENCHMARK_MAIN()
