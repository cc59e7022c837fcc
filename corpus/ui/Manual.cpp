#include "Manual.h"

#include "PdfText.h"
#include "Settings.h"
#include "TextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

void zilmoraInitResources();

namespace Manual {

QString text()
{
    static const bool once = (zilmoraInitResources(), true);
    Q_UNUSED(once);
    QFile f(QStringLiteral(":/texts/manual"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

namespace {

// The faces the guide may be set in, by preference. The PDF writer gives each glyph back as
// text through its font's character map, so a joined letter form is copied as a letter only
// when the face maps a character (its presentation form) to it; a face that reaches its joined
// forms by shaping alone (Amiri, for one, and Noto Naskh Arabic for lam with alef) copies as
// Arabic with letters missing. DejaVu Sans sets the letters of a word close; Noto Sans Arabic
// leaves a wide blank before lam with alef and madda, and KacstBook before several joined forms,
// so that a letter after one that does not join it (ا, د, ر, و) stands apart as if a new word
// began there.
const QStringList kGuideFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Arabic"),
                                    QStringLiteral("KacstBook"), QStringLiteral("Noto Naskh Arabic"),
                                    QStringLiteral("Amiri")};

// Whether a family has a bold face of its own. Without one the headings are set larger only:
// a made-up bold is drawn as the text twice over, and a copy would give the heading twice.
bool hasBold(const QString &family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&family](const QString &style) {
        return QFontDatabase::weight(family, style) >= QFont::DemiBold && !QFontDatabase::italic(family, style);
    });
}

// The guide as a right-to-left document in a face: headings, list items and paragraphs.
void layOut(QTextDocument &doc, const QString &family)
{
    const bool bolds = hasBold(family);
    const auto guideFont = [&family, bolds](int pointSize, bool bold) {
        QFont f(family);
        f.setPointSize(pointSize);
        f.setBold(bold && bolds);
        return f;
    };
    doc.setDefaultFont(guideFont(13, false));
    QTextCursor c(&doc);
    bool first = true;
    const QStringList lines = text().split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        QTextBlockFormat block;
        block.setLayoutDirection(Qt::RightToLeft);
        block.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        block.setBottomMargin(6);
        QTextCharFormat chars;
        if (line.startsWith(QLatin1String("# "))) {
            line = line.mid(2);
            block.setAlignment(Qt::AlignHCenter);
            block.setBottomMargin(18);
            chars.setFont(guideFont(22, true));
        } else if (line.startsWith(QLatin1String("## "))) {
            line = line.mid(3);
            block.setTopMargin(12);
            chars.setFont(guideFont(16, true));
        } else if (line.startsWith(QLatin1String("- "))) {
            line = QStringLiteral("• ") + line.mid(2);
            block.setRightMargin(18);
            chars.setFont(guideFont(13, false));
        } else {
            chars.setFont(guideFont(13, false));
        }
        if (first)
            c.setBlockFormat(block);
        else
            c.insertBlock(block);
        first = false;
        c.insertText(line, chars);
    }
}

// The glyphs of a font that some character of its character map stands for.
QSet<quint32> mappedGlyphs(const QRawFont &font)
{
    QString chars;
    chars.reserve(0x10000);
    for (char32_t u = 1; u < 0x10000; ++u)
        if (!QChar::isSurrogate(u))
            chars.append(QChar(u));
    const QList<quint32> glyphs = font.glyphIndexesForString(chars);
    return QSet<quint32>(glyphs.cbegin(), glyphs.cend());
}

// Whether every glyph the document is drawn with can be given back as a character.
bool readsBack(const QTextDocument &doc)
{
    doc.documentLayout()->documentSize();  // lays the blocks out
    QHash<QString, QSet<quint32>> mapped;  // by face
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        if (!layout)
            return false;
        for (const QGlyphRun &run : layout->glyphRuns(0, b.length())) {  // a block's layout has no text() of its own
            const QRawFont font = run.rawFont();
            const QString face = font.familyName() + QLatin1Char('/') + font.styleName();
            auto it = mapped.find(face);
            if (it == mapped.end())
                it = mapped.insert(face, mappedGlyphs(font));
            for (quint32 g : run.glyphIndexes())
                if (!it->contains(g))
                    return false;
        }
    }
    return true;
}

// The first installed face of the list whose glyphs of the guide all read back; without one,
// the first installed face (or the default one).
QString guideFamily()
{
    static const QString chosen = [] {
        QString fallback;
        for (const QString &family : kGuideFamilies) {
            if (!QFontDatabase::hasFamily(family))
                continue;
            if (fallback.isEmpty())
                fallback = family;
            QTextDocument doc;
            layOut(doc, family);
            if (readsBack(doc))
                return family;
        }
        return fallback;
    }();
    return chosen;
}

} // namespace

QByteArray pdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("كتيب تشغيل البرنامج"));
        writer.setCreator(QStringLiteral("Zilmora"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Millimeter));
        QTextDocument doc;
        layOut(doc, guideFamily());
        doc.print(&writer);
    }
    return PdfText::withTypedText(bytes);
}

QString openPath()
{
    const QString folder = Tri::dataFolder();
    if (!folder.isEmpty() && Settings::ensureDataFolder())
        return QDir(folder).filePath(QStringLiteral("DAZ.pdf"));
    // A folder made for this run, so that no one else's file stands in the manual's place.
    static std::unique_ptr<QTemporaryDir> own;
    if (!own) {
        own = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("zilmora-XXXXXX")));
        own->setAutoRemove(false);  // the viewer reads the file after the program may have ended
    }
    return own->isValid() ? own->filePath(QStringLiteral("DAZ.pdf")) : QString();
}

bool writeTo(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray bytes = pdf();
    return !bytes.isEmpty() && TextFile::writeBytes(path, bytes);
}

} // namespace Manual
