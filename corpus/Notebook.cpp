/*
 * Maps the notebook's scratch page and named pages to paths under the data folder, reads, writes
 * and vets them, and turns the text file layer's answers into Read, Write and Refusal codes with
 * their messages. Each path function returns an empty string when there is no data folder, and
 * readPage and writePage take an empty path as Missing and Failed, so callers need no separate
 * check. checkName is meant to run before writePage.
 */
#include "Notebook.h"

#include "Settings.h"
#include "TextFile.h"
#include "TriUtils.h"

#include <QDir>
#include <QFileInfo>

namespace Notebook {

namespace {
// An empty data folder gives an empty path, not a path relative to the working directory.
QString inData(const QString &name)
{
    const QString folder = Tri::dataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}
QString mask() { return QLatin1Char('*') + kExtension; }
} // namespace

QString scratchPath() { return inData(QStringLiteral("obs")); }
QString pagesFolder() { return inData(QStringLiteral("saf7a")); }

QString pagePath(const QString &name)
{
    const QString folder = pagesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name + kExtension);
}

QStringList pageNames()
{
    QStringList names;
    const QString folder = pagesFolder();
    if (!folder.isEmpty())
        Tri::files(folder, mask(), names);
    names.sort();
    return names;
}

Read readPage(const QString &path, QString &text, qint64 maxBytes)
{
    // No data folder: an empty page.
    if (path.isEmpty())
        return Read::Missing;
    QStringList lines;
    if (TextFile::readLines(path, lines, nullptr, maxBytes)) {
        text = lines.join(QLatin1Char('\n'));
        return Read::Done;
    }
    // A failed read counts as Missing only when nothing is at the path; QFileInfo::exists is false
    // for a dangling link, so isSymLink keeps such a link Refused and never written over.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink() ? Read::Refused : Read::Missing;
}

Write writePage(const QString &path, const QString &text, qint64 maxBytes)
{
    if (path.isEmpty())
        return Write::Failed;
    // An empty page is an empty file, not one empty line.
    const QByteArray bytes = TextFile::linesBytes(TextFile::splitLines(text));
    // The limit is on the bytes as written, so any page saved here can be read back by readPage
    // with the same maxBytes.
    if (bytes.size() > maxBytes)
        return Write::TooLarge;
    if (TextFile::writeBytes(path, bytes))
        return Write::Done;
    return TextFile::isLinkInDataFolder(path) ? Write::Link : Write::Failed;
}

Refusal checkName(const QString &name, const QStringList &savedNames, const QString &text,
                  const QString &folder)
{
    // The name's own checks come first; the content check runs only once the name is Ok.
    switch (Tri::check_ism(name, savedNames)) {
    case Tri::SaveName::Cancelled: return Refusal::Cancelled;
    case Tri::SaveName::EdgeBlank: return Refusal::EdgeBlank;
    case Tri::SaveName::Unsafe: return Refusal::Unsafe;
    case Tri::SaveName::Exists: return Refusal::Exists;
    case Tri::SaveName::Ok: break;
    }
    // A false answer from Tri::files_try over the folder's pages means SameContent; with no folder
    // the check is skipped.
    if (!folder.isEmpty() && !Tri::files_try(folder, mask(), text, {}, kPageMaxBytes))
        return Refusal::SameContent;
    return Refusal::None;
}

QString message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::EdgeBlank: return QStringLiteral("الإسم لا يبدأ بفراغ ولا ينتهي به");
    case Refusal::Unsafe: return Tri::kUnsafeNameMessage;
    case Refusal::Exists: return QStringLiteral("هذا الإسم موجود سابقا");
    case Refusal::SameContent: return QStringLiteral("هذه الصفحة سبق وأن حُفظت");
    case Refusal::None:
    case Refusal::Cancelled: break;
    }
    return QString();
}

QString message(Write result)
{
    switch (result) {
    case Write::TooLarge:
        // 256 * 1024 * 1024 / (1024 * 1024) shows 256.
        return kWriteFailed + QStringLiteral("\nحجم الصفحة يتجاوز %1 ميغابايت").arg(kPageMaxBytes / (1024 * 1024));
    case Write::Link: return kWriteFailed + QLatin1Char('\n') + TextFile::kLinkLeftAsItIs;
    case Write::Failed: return kWriteFailed;
    case Write::Done: break;
    }
    return QString();
}

} // namespace Notebook
