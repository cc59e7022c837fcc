/*
 * Rebuilds a Sheet from an .xlsx file the program wrote. unzipEntry pipes one archive member out
 * of the external unzip program. readSheet first collects the shared strings and the style table,
 * then walks sheet1.xml to fill the cells, column widths and styles, merged ranges and active
 * cell. Cells refer to their style by index into fontSizes and alignRight, so those lists must be
 * filled before fontSize or right can answer. columnOf turns a cell reference's letters into a
 * 0-based column, matching the keys of widths and columnStyles.
 */
#pragma once
// Reading back a workbook the program wrote: its first sheet's cells (shared strings
// resolved), column widths and styles, merged ranges, fonts and the selection, through the
// unzip program and an XML reader of its own.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace XlsxSheet {

inline QByteArray unzipEntry(const QString &file, const QString &entry)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, entry});
    // Waits up to 60 s; a timeout or a nonzero exit gives an empty array rather than partial
    // output.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// One cell: number is set only when a value arrives with no type or type "n"; style is the cell's
// index into the cellXfs list, 0 when the cell carries no s attribute.
struct CellInfo {
    QString text;
    bool number = false;
    bool formula = false;
    int style = 0;
};

// The sheet as written: cell reference -> what it holds, with the shared strings resolved.
struct Sheet {
    QByteArray xml;
    QMap<QString, CellInfo> cells;
    QMap<int, double> widths;          // 0-based column -> width
    QMap<int, int> columnStyles;       // 0-based column -> style index
    QStringList merges;
    QList<double> fontSizes;           // style index -> font size
    QList<bool> alignRight;            // style index -> right aligned
    QString selection;

    // A reference with no cell falls back to a default CellInfo (style 0), and a style past the
    // list gives 0.0, so a missing cell reads as style 0's font size.
    double fontSize(const QString &ref) const { return fontSizes.value(cells.value(ref).style); }
    bool right(const QString &ref) const { return alignRight.value(cells.value(ref).style); }
};

// Reads letters as base 26 with A=1 and stops at the first non-letter: "AB12" gives 1, then 1*26+2
// = 28, and returns 27.
inline int columnOf(const QString &ref)
{
    int col = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter())
            break;
        col = col * 26 + (ch.unicode() - 'A' + 1);
    }
    return col - 1;
}

inline Sheet readSheet(const QString &file)
{
    Sheet sheet;
    sheet.xml = unzipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));

    QStringList shared;
    {
        // Each si may hold several t runs; they are joined into one string, so a shared index
        // always names the whole text.
        QXmlStreamReader r(unzipEntry(file, QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("si"))
                current.clear();
            else if (r.isStartElement() && r.name() == QLatin1String("t"))
                current += r.readElementText();
            else if (r.isEndElement() && r.name() == QLatin1String("si"))
                shared << current;
        }
    }
    {
        // Fonts and cell formats: style index -> font size, right alignment.
        QXmlStreamReader r(unzipEntry(file, QStringLiteral("xl/styles.xml")));
        QList<double> fonts;
        bool inFonts = false, inXfs = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                if (r.name() == QLatin1String("fonts"))
                    inFonts = true;
                else if (r.name() == QLatin1String("cellXfs"))
                    inXfs = true;
                else if (inFonts && r.name() == QLatin1String("sz"))
                    fonts << r.attributes().value("val").toDouble();
                else if (inXfs && r.name() == QLatin1String("xf")) {
                    // Each cellXfs xf maps its fontId to the size read from the fonts list, in
                    // font order; xf elements outside cellXfs are skipped because inXfs is false
                    // there.
                    sheet.fontSizes << fonts.value(r.attributes().value("fontId").toInt());
                    // Left-aligned by default; an alignment child of this xf overwrites the entry
                    // just appended.
                    sheet.alignRight << false;
                } else if (inXfs && r.name() == QLatin1String("alignment"))
                    sheet.alignRight.last() = r.attributes().value("horizontal") == QLatin1String("right");
            } else if (r.isEndElement()) {
                if (r.name() == QLatin1String("fonts"))
                    inFonts = false;
                else if (r.name() == QLatin1String("cellXfs"))
                    inXfs = false;
            }
        }
    }

    QXmlStreamReader r(sheet.xml);
    QString ref;
    CellInfo cell;
    QString type;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            // A new c resets cell, so nothing carries over from the previous cell.
            if (r.name() == QLatin1String("c")) {
                ref = a.value("r").toString();
                type = a.value("t").toString();
                cell = CellInfo();
                cell.style = a.value("s").toInt();
            } else if (r.name() == QLatin1String("v")) {
                const QString v = r.readElementText();
                cell.number = type.isEmpty() || type == QLatin1String("n");
                // Type "s" means v is an index into the shared strings gathered above; any other
                // type keeps the raw text.
                cell.text = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
            } else if (r.name() == QLatin1String("f")) {
                cell.formula = true;
            } else if (r.name() == QLatin1String("is")) {
                // Inline strings join the text of all their child elements.
                cell.text = r.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (r.name() == QLatin1String("col")) {
                // A col element covers the 1-based columns min..max; each is stored 0-based, so
                // min=2, max=3 fills keys 1 and 2.
                for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c) {
                    sheet.widths[c - 1] = a.value("width").toDouble();
                    if (a.hasAttribute("style"))
                        sheet.columnStyles[c - 1] = a.value("style").toInt();
                }
            } else if (r.name() == QLatin1String("mergeCell")) {
                sheet.merges << a.value("ref").toString();
            } else if (r.name() == QLatin1String("selection")) {
                sheet.selection = a.value("activeCell").toString();
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            // Stored at the end of c, so a cell with neither v nor is still appears, with empty
            // text.
            sheet.cells[ref] = cell;
        }
    }
    return sheet;
}

} // namespace XlsxSheet
