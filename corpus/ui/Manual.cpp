#include "Manual.h"

#include "Settings.h"
#include "TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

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

QFont guideFont(int pointSize, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Traditional Arabic"), QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
                   QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

// The guide as a right-to-left document: headings, list items and paragraphs.
void layOut(QTextDocument &doc)
{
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
        layOut(doc);
        doc.print(&writer);
    }
    return bytes;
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
