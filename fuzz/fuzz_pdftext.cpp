// libFuzzer target for the PDF text rewriter: any bytes, most of them a document laid out as
// Qt's writer lays it out with its numbers, maps and pages changed. Checks that it stays inside
// its input and within its bounds (the sanitizers, the fuzzer's time and memory limits), and
// that a document it has rewritten is rewritten no further: its maps give letters already and
// its clusters are marked already.
#include "PdfText.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray pdf(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray mended = PdfText::withTypedText(pdf);
    if (mended != pdf && PdfText::withTypedText(mended) != mended)
        std::abort();
    return 0;
}
