#include "PdfText.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <utility>

namespace PdfText {

namespace {

// The objects of a PDF file with one cross-reference table ("xref", one section from object
// 0) and no object streams, as Qt's writer lays it out.
struct Objects {
    QByteArray head;                 // the header, before the first object
    QList<int> order;                // the objects' numbers in the order of the file
    QHash<int, QByteArray> body;     // "N G obj ... endobj" and what follows up to the next
    QList<QByteArray> entries;       // the table's entries; those of objects are rewritten
    QByteArray trailer;              // "trailer << ... >>" up to "startxref"
};

bool parse(const QByteArray &pdf, Objects &out)
{
    static const QRegularExpression tail(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch end = tail.match(QString::fromLatin1(pdf.right(64)));
    if (!end.hasMatch())
        return false;
    const qsizetype xref = end.captured(1).toLongLong();
    const qsizetype trailer = pdf.indexOf("trailer", xref);
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (xref <= 0 || xref >= pdf.size() || !pdf.mid(xref).startsWith("xref") || trailer < 0 || trailer > startxref)
        return false;
    // "0 N" and N entries of 20 bytes: no more than the section holds, each object's offset ten
    // digits that point before the table.
    const QList<QByteArray> tokens = pdf.mid(xref + 4, trailer - xref - 4).simplified().split(' ');
    bool ok = false;
    const int count = tokens.size() < 2 ? 0 : tokens[1].toInt(&ok);
    if (!ok || tokens[0] != "0" || count < 1 || count > (trailer - xref) / 20
        || tokens.size() != 2 + 3 * qsizetype(count))
        return false;
    QList<std::pair<qsizetype, int>> placed;  // offset, number
    for (int n = 0; n < count; ++n) {
        const QByteArray &offset = tokens[2 + 3 * n], &generation = tokens[3 + 3 * n], &kind = tokens[4 + 3 * n];
        out.entries.append(offset + ' ' + generation + ' ' + kind + " \n");
        if (kind == "n") {
            const qsizetype at = offset.toLongLong(&ok);
            if (!ok || offset.size() != 10 || at < 0 || at >= xref)
                return false;
            placed.append({at, n});
        }
    }
    if (placed.isEmpty())
        return false;
    std::sort(placed.begin(), placed.end());
    out.head = pdf.left(placed.first().first);
    for (int i = 0; i < placed.size(); ++i) {
        const auto [offset, n] = placed[i];
        const qsizetype next = i + 1 < placed.size() ? placed[i + 1].first : xref;
        QByteArray chunk = pdf.mid(offset, next - offset);
        if (!chunk.startsWith(QByteArray::number(n) + ' '))
            return false;
        out.order.append(n);
        out.body.insert(n, chunk);
    }
    out.trailer = pdf.mid(trailer, startxref - trailer);
    return true;
}

QByteArray write(const Objects &objects)
{
    QByteArray out = objects.head;
    QHash<int, qsizetype> offsets;
    for (int n : objects.order) {
        offsets.insert(n, out.size());
        out += objects.body.value(n);
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.entries.size()) + '\n';
    for (int n = 0; n < objects.entries.size(); ++n) {
        if (offsets.contains(n))
            out += QByteArray::number(offsets.value(n)).rightJustified(10, '0') + objects.entries[n].mid(10);
        else
            out += objects.entries[n];
    }
    out += objects.trailer + "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// The object a key of a dictionary refers to ("/Key N G R"), or -1.
int refOf(const QByteArray &dict, const char *key)
{
    const QRegularExpression ref(QStringLiteral("/%1\\s+(\\d+)\\s+\\d+\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = ref.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// What an object holds: its dictionary (up to "stream" for a stream) or its value.
QByteArray valueOf(const Objects &objects, int n)
{
    const QByteArray body = objects.body.value(n);
    const qsizetype from = body.indexOf("obj") + 3;
    qsizetype to = body.indexOf("stream", from);
    if (to < 0)
        to = body.indexOf("endobj", from);
    return from < 3 || to < 0 ? QByteArray() : body.mid(from, to - from).trimmed();
}

// A stream object: its data, inflated when it is compressed. False when it is not one.
bool streamOf(const Objects &objects, int n, QByteArray &data)
{
    const QByteArray body = objects.body.value(n);
    static const QRegularExpression start(QStringLiteral(">>\\s*stream\\r?\\n"));
    const QRegularExpressionMatch m = start.match(QString::fromLatin1(body));
    if (!m.hasMatch())
        return false;
    const QByteArray dict = body.left(m.capturedStart() + 2);
    static const QRegularExpression lengthKey(QStringLiteral("/Length\\s+(\\d+)(\\s+\\d+\\s+R)?"));
    const QRegularExpressionMatch length = lengthKey.match(QString::fromLatin1(dict));
    if (!length.hasMatch())
        return false;
    bool ok = false;
    const qsizetype size = length.captured(2).isEmpty() ? length.captured(1).toLongLong(&ok)
                                                        : valueOf(objects, length.captured(1).toInt()).toLongLong(&ok);
    if (!ok || size < 0 || size > body.size() - m.capturedEnd())
        return false;
    data = body.mid(m.capturedEnd(), size);
    if (dict.contains("/FlateDecode")) {
        QByteArray sized(4, '\0');  // qUncompress's size hint; it grows the buffer as it needs
        const quint32 hint = quint32(std::min<qsizetype>(data.size() * 16 + 1024, 1 << 26));
        for (int i = 0; i < 4; ++i)
            sized[i] = char(hint >> (24 - 8 * i));
        data = qUncompress(sized + data);
        return !data.isEmpty();
    }
    return true;
}

// Writes a stream object's data anew, compressed again when it was, with its length.
void setStream(Objects &objects, int n, QByteArray data)
{
    QByteArray &body = objects.body[n];
    const qsizetype dataStart = body.indexOf("stream", body.indexOf(">>"));
    QByteArray dict = body.left(dataStart);
    if (dict.contains("/FlateDecode"))
        data = qCompress(data).mid(4);  // a zlib stream after Qt's four bytes of size
    static const QRegularExpression lengthKey(QStringLiteral("/Length\\s+(\\d+)(\\s+(\\d+)\\s+R)?"));
    const QRegularExpressionMatch length = lengthKey.match(QString::fromLatin1(dict));
    const QByteArray size = QByteArray::number(data.size());
    if (length.captured(2).isEmpty()) {
        dict.replace(length.capturedStart(), length.capturedLength(), "/Length " + size);
    } else {
        const int held = length.captured(1).toInt();
        QByteArray &value = objects.body[held];
        value = QByteArray::number(held) + ' ' + length.captured(3).toLatin1() + " obj\n" + size + "\nendobj\n";
    }
    body = dict + "stream\n" + data + "\nendstream\nendobj\n";
}

// What a font's glyphs give back: code to text.
using CharMap = QMap<quint32, QString>;

QString fromUtf16Hex(const QByteArray &hex)
{
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

QByteArray utf16Hex(const QString &text)
{
    QByteArray hex;
    for (const QChar ch : text)
        hex += QByteArray::number(ch.unicode(), 16).toUpper().rightJustified(4, '0');
    return hex;
}

// A code of the map: two bytes, as the writer's fonts are drawn with (Identity-H).
bool codeOf(const QString &token, quint32 &code)
{
    bool ok = false;
    code = token.mid(1, token.size() - 2).toUInt(&ok, 16);
    return ok && code <= 0xFFFF;
}

// The entries of a ToUnicode map's bfchar and bfrange sections; where they stand in it. A map
// that gives more entries than there are two-byte codes, or a run of codes whose characters are
// more than one each (the writer's runs give one), is not read.
bool readMap(const QByteArray &cmap, CharMap &map, qsizetype &from, qsizetype &to)
{
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]|[A-Za-z]+"));
    from = to = -1;
    QString section;
    QList<QString> pending;  // the tokens of an entry read so far
    qsizetype entries = 0;
    const QString text = QString::fromLatin1(cmap);
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString t = m.captured();
        if (t == QLatin1String("beginbfchar") || t == QLatin1String("beginbfrange")) {
            section = t.mid(5);
            if (from < 0)
                from = text.lastIndexOf(QLatin1Char('\n'), m.capturedStart()) + 1;
            pending.clear();
        } else if (t == QLatin1String("endbfchar") || t == QLatin1String("endbfrange")) {
            if (!pending.isEmpty())
                return false;
            section.clear();
            to = m.capturedEnd();
            if (to < text.size() && text[to] == QLatin1Char('\n'))
                ++to;
        } else if (!section.isEmpty()) {
            pending.append(t);
            if (section == QLatin1String("bfchar") && pending.size() == 2) {
                quint32 code = 0;
                if (!codeOf(pending[0], code) || ++entries > 0x10000)
                    return false;
                map.insert(code, fromUtf16Hex(pending[1].mid(1, pending[1].size() - 2).toLatin1()));
                pending.clear();
            } else if (section == QLatin1String("bfrange") && pending.size() >= 3
                       && (pending[2] != QLatin1String("[") || pending.last() == QLatin1String("]"))) {
                quint32 first = 0, last = 0;
                if (!codeOf(pending[0], first) || !codeOf(pending[1], last) || last < first)
                    return false;
                entries += last - first + 1;
                if (entries > 0x10000)
                    return false;
                if (pending[2] == QLatin1String("[")) {
                    if (pending.size() != qsizetype(last - first) + 5)
                        return false;
                    for (quint32 c = first; c <= last; ++c) {
                        const QString &target = pending[3 + (c - first)];
                        map.insert(c, fromUtf16Hex(target.mid(1, target.size() - 2).toLatin1()));
                    }
                } else {
                    // A run: consecutive codes to consecutive characters (the last one counts up).
                    QString target = fromUtf16Hex(pending[2].mid(1, pending[2].size() - 2).toLatin1());
                    if (target.size() > 2)  // one character, or its two surrogates
                        return false;
                    for (quint32 c = first; c <= last; ++c) {
                        map.insert(c, target);
                        if (!target.isEmpty())
                            target.back() = QChar(char16_t(target.back().unicode() + 1));
                    }
                }
                pending.clear();
            }
        }
    }
    return from >= 0 && to > from;
}

// The letters a presentation form stands for (a joined form its letter, a ligature its
// letters); other characters as they are.
QString lettersOf(const QString &text)
{
    QString out;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const QString plain = QString(ch).normalized(QString::NormalizationForm_KC);
        const bool presentation = (u >= 0xFB00 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
        const bool letters = std::all_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isLetter() || c.isMark(); });
        out += presentation && letters && !plain.isEmpty() ? plain : QString(ch);
    }
    return out;
}

// The map written anew, with the letters of each presentation form, one code a line.
QByteArray mendedMap(const QByteArray &cmap, CharMap &map)
{
    qsizetype from = 0, to = 0;
    if (!readMap(cmap, map, from, to))
        return QByteArray();
    QByteArray entries;
    const QList<quint32> codes = map.keys();
    for (qsizetype i = 0; i < codes.size(); i += 100) {  // at most 100 entries a section
        const qsizetype n = std::min<qsizetype>(100, codes.size() - i);
        entries += QByteArray::number(n) + " beginbfchar\n";
        for (qsizetype k = i; k < i + n; ++k) {
            QString &text = map[codes[k]];
            text = lettersOf(text);
            entries += '<' + QByteArray::number(codes[k], 16).toUpper().rightJustified(4, '0') + "> <" + utf16Hex(text)
                       + ">\n";
        }
        entries += "endbfchar\n";
    }
    return cmap.left(from) + entries + cmap.mid(to);
}

bool rightToLeft(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.direction() == QChar::DirR || ch.direction() == QChar::DirAL)
            return true;
        if (ch.direction() == QChar::DirL)
            return false;
    }
    return false;
}

bool marksOnly(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isMark(); });
}

QByteArray span(const QString &actualText)
{
    return "/Span << /ActualText <" + (actualText.isEmpty() ? QByteArray() : "FEFF" + utf16Hex(actualText))
           + "> >> BDC\n";
}

// A page's content with the glyphs of several right-to-left characters marked by their actual
// text. Qt draws one glyph a line: "x y Td <code> Tj", between "/Fn size Tf" and "ET".
QByteArray markedContent(const QByteArray &content, const QHash<QByteArray, const CharMap *> &fonts)
{
    static const QRegularExpression fontLine(QStringLiteral("^/(\\S+)\\s+\\S+\\s+Tf\\b"));
    static const QRegularExpression glyphLine(QStringLiteral("^(?:\\S+\\s+\\S+\\s+Td\\s+)?<([0-9A-Fa-f]+)>\\s*Tj$"));
    QByteArray out;
    out.reserve(content.size() + content.size() / 4);
    const CharMap *font = nullptr;
    int depth = 0;  // of marked content already there
    QList<QByteArray> cluster;  // a glyph's line and those of the marks drawn on it
    QString clusterText;
    const auto flush = [&] {
        if (cluster.isEmpty())
            return;
        if (depth == 0 && clusterText.size() > 1 && rightToLeft(clusterText)) {
            QList<uint> chars = clusterText.toUcs4();
            std::reverse(chars.begin(), chars.end());
            out += span(QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size()));
            out += cluster.first() + "\nEMC\n";
            if (cluster.size() > 1) {
                out += span(QString());
                for (qsizetype i = 1; i < cluster.size(); ++i)
                    out += cluster[i] + '\n';
                out += "EMC\n";
            }
        } else {
            for (const QByteArray &line : cluster)
                out += line + '\n';
        }
        cluster.clear();
        clusterText.clear();
    };
    const QList<QByteArray> lines = content.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const QString text = QString::fromLatin1(line.trimmed());
        const QRegularExpressionMatch glyph = glyphLine.match(text);
        if (glyph.hasMatch() && font) {
            const QString chars = font->value(glyph.captured(1).toUInt(nullptr, 16));
            if (!(marksOnly(chars) && !cluster.isEmpty()))
                flush();
            cluster.append(line);
            clusterText += chars;
            continue;
        }
        flush();
        const QRegularExpressionMatch f = fontLine.match(text);
        if (f.hasMatch())
            font = fonts.value(f.captured(1).toLatin1());
        else if (text == QLatin1String("BT") || text == QLatin1String("ET"))
            font = nullptr;
        if (text.endsWith(QLatin1String("BDC")) || text.endsWith(QLatin1String("BMC")))
            ++depth;
        else if (text == QLatin1String("EMC"))
            depth = std::max(0, depth - 1);
        out += line;
        if (i + 1 < lines.size())
            out += '\n';
    }
    flush();
    return out;
}

} // namespace

QByteArray withTypedText(const QByteArray &pdf)
{
    Objects objects;
    if (!parse(pdf, objects))
        return pdf;
    // Every font's map mended, by the font object.
    QHash<int, CharMap> maps;
    for (int n : std::as_const(objects.order)) {
        const int toUnicode = refOf(valueOf(objects, n), "ToUnicode");
        QByteArray cmap;
        if (toUnicode < 0 || !streamOf(objects, toUnicode, cmap))
            continue;
        CharMap map;
        const QByteArray mended = mendedMap(cmap, map);
        if (mended.isEmpty())
            return pdf;
        setStream(objects, toUnicode, mended);
        maps.insert(n, map);
    }
    // Every page's content marked.
    static const QRegularExpression pageType(QStringLiteral("/Type\\s*/Page\\b"));
    static const QRegularExpression fontDict(QStringLiteral("/Font\\s*<<([^>]*)>>"));
    static const QRegularExpression fontEntry(QStringLiteral("/(\\S+)\\s+(\\d+)\\s+\\d+\\s+R"));
    static const QRegularExpression contentsKey(QStringLiteral("/Contents\\s*(\\[[^\\]]*\\]|\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+\\d+\\s+R"));
    for (int n : std::as_const(objects.order)) {
        const QString page = QString::fromLatin1(valueOf(objects, n));
        if (!pageType.match(page).hasMatch())
            continue;
        const int resourcesRef = refOf(page.toLatin1(), "Resources");
        const QString resources = resourcesRef < 0 ? page : QString::fromLatin1(valueOf(objects, resourcesRef));
        QHash<QByteArray, const CharMap *> fonts;
        const QRegularExpressionMatch dict = fontDict.match(resources);
        for (auto it = fontEntry.globalMatch(dict.captured(1)); it.hasNext();) {
            const QRegularExpressionMatch entry = it.next();
            const auto map = maps.constFind(entry.captured(2).toInt());
            if (map != maps.cend())
                fonts.insert(entry.captured(1).toLatin1(), &map.value());
        }
        const QRegularExpressionMatch contents = contentsKey.match(page);
        for (auto it = ref.globalMatch(contents.captured(1)); it.hasNext();) {
            const int stream = it.next().captured(1).toInt();
            QByteArray content;
            if (!streamOf(objects, stream, content))
                return pdf;
            setStream(objects, stream, markedContent(content, fonts));
        }
    }
    return write(objects);
}

} // namespace PdfText
