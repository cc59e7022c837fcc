#include "PdfText.h"

#include <gtest/gtest.h>
#include <QList>
#include <QRegularExpression>

namespace {

// A small PDF file laid out as Qt's writer lays it out: numbered objects, one cross-reference
// table of their offsets, a trailer.
QByteArray pdfOf(const QList<QByteArray> &objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray streamObject(const QByteArray &data)
{
    return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// The text of object n, read where the file's cross-reference table says it is; empty when the
// table does not point at the object.
QByteArray objectAt(const QByteArray &pdf, int n)
{
    static const QRegularExpression tail(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch m = tail.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return QByteArray();
    const qsizetype xref = m.captured(1).toLongLong();
    if (!pdf.mid(xref).startsWith("xref"))
        return QByteArray();
    const qsizetype entries = pdf.indexOf('\n', pdf.indexOf('\n', xref) + 1) + 1;  // after "0 N"
    const qsizetype offset = pdf.mid(entries + 20 * n, 10).toLongLong();
    const QByteArray head = QByteArray::number(n) + " 0 obj";
    if (!pdf.mid(offset).startsWith(head))
        return QByteArray();
    return pdf.mid(offset, pdf.indexOf("endobj", offset) - offset);
}

// A stream's data, checked against the length its dictionary gives.
QByteArray streamData(const QByteArray &object)
{
    static const QRegularExpression parts(QStringLiteral("/Length (\\d+) >>\\nstream\\n(.*)\\nendstream"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = parts.match(QString::fromLatin1(object));
    if (!m.hasMatch() || m.captured(2).size() != m.captured(1).toInt())
        return QByteArray();
    return m.captured(2).toLatin1();
}

} // namespace

// A page drawing, one glyph a line: seen with a damma on it, lam with alef, and the Latin "fi"
// ligature. The font's map gives presentation forms in every kind of entry: a run of codes
// (final alef, isolated and final beh), an array (lam with alef, damma), single codes.
TEST(PdfText, MapsGiveLettersAndRightToLeftClustersTheirActualText)
{
    const QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                            "2 beginbfrange\n<0001> <0003> <FE8E>\n<0004> <0005> [<FEFB> <064F>]\nendbfrange\n"
                            "2 beginbfchar\n<0006> <0633>\n<0007> <FB01>\nendbfchar\n"
                            "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
    const QByteArray content = "BT\n/F5 12 Tf 1 0 0 -1 0 0 Tm\n"
                               "100 10 Td <0006> Tj\n"
                               "2 -3 Td <0005> Tj\n"
                               "-9 3 Td <0004> Tj\n"
                               "-8 0 Td <0001> Tj\n"
                               "-40 0 Td <0007> Tj\n"
                               "ET";
    const QByteArray pdf = pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F5 5 0 R >> >> /Contents 4 0 R >>",
                                  streamObject(content),
                                  "<< /Type /Font /Subtype /Type0 /Encoding /Identity-H /ToUnicode 6 0 R >>",
                                  streamObject(cmap)});
    const QByteArray mended = PdfText::withTypedText(pdf);

    // Every object where the table says, the ones left alone as they were.
    for (int n = 1; n <= 6; ++n)
        ASSERT_FALSE(objectAt(mended, n).isEmpty()) << n;
    for (int n : {1, 2, 3, 5})
        EXPECT_EQ(objectAt(mended, n), objectAt(pdf, n));

    const QByteArray map = streamData(objectAt(mended, 6));
    ASSERT_FALSE(map.isEmpty());
    static const QRegularExpression entry(QStringLiteral("<([0-9A-F]{4})> <([0-9A-F]*)>"));
    QMap<QString, QString> targets;
    for (auto it = entry.globalMatch(QString::fromLatin1(map.mid(map.indexOf("endcodespacerange")))); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        targets.insert(m.captured(1), m.captured(2));
    }
    const QMap<QString, QString> expected = {{"0001", "0627"}, {"0002", "0628"},     {"0003", "0628"},
                                             {"0004", "06440627"}, {"0005", "064F"}, {"0006", "0633"},
                                             {"0007", "00660069"}};
    EXPECT_EQ(targets, expected);
    EXPECT_TRUE(map.startsWith("/CIDInit"));
    EXPECT_TRUE(map.endsWith("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend"));

    // Seen with its damma and lam with alef as their letters from left to right; the damma's
    // glyph gives nothing of its own; alef alone and the left-to-right ligature as they were.
    EXPECT_EQ(streamData(objectAt(mended, 4)),
              QByteArray("BT\n/F5 12 Tf 1 0 0 -1 0 0 Tm\n"
                         "/Span << /ActualText <FEFF064F0633> >> BDC\n100 10 Td <0006> Tj\nEMC\n"
                         "/Span << /ActualText <> >> BDC\n2 -3 Td <0005> Tj\nEMC\n"
                         "/Span << /ActualText <FEFF06270644> >> BDC\n-9 3 Td <0004> Tj\nEMC\n"
                         "-8 0 Td <0001> Tj\n"
                         "-40 0 Td <0007> Tj\n"
                         "ET"));
}

// Glyphs already in a span of their own (Qt marks the second stroke of a made-up bold so) are
// left as they are; a file of another layout comes back unchanged.
TEST(PdfText, LeavesMarkedGlyphsAndOtherLayoutsAlone)
{
    const QByteArray cmap = "1 beginbfchar\n<0001> <FEFB>\nendbfchar\n";
    const QByteArray content = "BT\n/F5 12 Tf\n/Span << /ActualText <> >> BDC\n1 0 Td <0001> Tj\nEMC\nET";
    const QByteArray pdf = pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F5 5 0 R >> >> /Contents 4 0 R >>",
                                  streamObject(content), "<< /Type /Font /ToUnicode 6 0 R >>", streamObject(cmap)});
    const QByteArray mended = PdfText::withTypedText(pdf);
    EXPECT_EQ(streamData(objectAt(mended, 4)), content);
    EXPECT_EQ(streamData(objectAt(mended, 6)), QByteArray("1 beginbfchar\n<0001> <06440627>\nendbfchar\n"));

    for (const QByteArray &other : {QByteArray("%PDF-1.5\n1 0 obj\n<< >>\nendobj\nstartxref\n9\n%%EOF\n"), QByteArray(),
                                    pdf.left(pdf.size() / 2)})
        EXPECT_EQ(PdfText::withTypedText(other), other);
}

// Numbers that no file of the writer's holds, read as a count, an offset, a length or a range
// of codes: the document comes back as it was, without reading past the file or making up
// millions of entries from a few lines.
TEST(PdfText, GivesUpOnNumbersTheFileCannotHold)
{
    const auto withMap = [](const QByteArray &toUnicode) {
        const QByteArray content = "BT\n/F5 12 Tf\n1 0 Td <0001> Tj\nET";
        return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F5 5 0 R >> >> /Contents 4 0 R >>",
                      streamObject(content), "<< /Type /Font /ToUnicode 6 0 R >>", toUnicode, "-5"});
    };
    const auto ranges = [&withMap](int n, quint32 step, const QByteArray &target) {
        QByteArray cmap = QByteArray::number(n) + " beginbfrange\n";
        for (quint32 i = 0; i < quint32(n); ++i)
            cmap += '<' + QByteArray::number(i * step, 16).rightJustified(4, '0') + "> <"
                    + QByteArray::number(i * step + 0xFFFF, 16).rightJustified(4, '0') + "> <" + target + ">\n";
        return withMap(streamObject(cmap + "endbfrange\n"));
    };
    const QByteArray cmap = "1 beginbfchar\n<0001> <FEFB>\nendbfchar\n";
    const QByteArray sound = withMap(streamObject(cmap));
    ASSERT_NE(PdfText::withTypedText(sound), sound);

    const qsizetype xref = sound.lastIndexOf("xref\n");
    const QByteArray trailer =
        "trailer\n<< /Size 8 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    const struct {
        const char *name;
        QByteArray pdf;
    } cases[] = {
        // Three numbers for each of 1,431,655,766 entries are past an int; the table has two.
        {"table of more entries than it holds", sound.left(xref) + "xref\n0 1431655766\n0000000000 65535\n" + trailer},
        {"offsets past the file", sound.left(xref) + "xref\n0 3\n0000000000 65535 f \n-9223372036854775807 00000 n \n"
                                      + "9223372036854775807 00000 n \n" + trailer},
        {"stream longer than the file", withMap("<< /Length 9223372036854775807 >>\nstream\n" + cmap + "\nendstream")},
        {"stream of a negative length (object 7's)", withMap("<< /Length 7 0 R >>\nstream\n" + cmap + "\nendstream")},
        // 4,194,304 codes.
        {"64 ranges of 65,536 codes each", ranges(64, 0x10000, "0627")},
        {"64 ranges of the same 65,536 codes", ranges(64, 0, "0627")},
        {"a range of 65,536 codes giving 256 characters each", ranges(1, 0, QByteArray("0627").repeated(256))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PdfText::withTypedText(c.pdf), c.pdf) << c.name;
}
