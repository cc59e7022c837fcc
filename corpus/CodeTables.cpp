#include "CodeTables.h"

#include "TextFile.h"

#include <QDir>
#include <QFile>

namespace CodeTables {

std::optional<qint64> code(const QString &cell)
{
    if (cell.isEmpty() || cell.size() > 64)
        return std::nullopt;
    qint64 v = 0;
    for (const QChar c : cell) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
        if (v > kMaxCode)
            return std::nullopt;
    }
    return v;
}

int firstBadCell(const QStringList &cells)
{
    for (int k = 0; k < 36; ++k)
        if (k >= cells.size() || !code(cells[k]))
            return k;
    return -1;
}

std::optional<Codes> codes(const QStringList &lines)
{
    if (lines.size() < kLines || firstBadCell(lines.mid(1, 36)) != -1)
        return std::nullopt;
    Codes out{};
    for (int k = 0; k < 36; ++k)
        out[size_t(k)] = *code(lines[k + 1]);
    return out;
}

std::optional<Codes> read(const QString &path, QStringList *lines)
{
    QStringList read;
    if (!TextFile::readLines(path, read, nullptr, 64 * 1024))
        return std::nullopt;
    if (lines)
        *lines = read;
    return codes(read);
}

QString currentPath(const QString &folder) { return QDir(folder).filePath(kCurrentFile); }

QString namedPath(const QString &folder, const QString &name) { return QDir(folder).filePath(name + kExtension); }

QStringList names(const QString &folder)
{
    QStringList out;
    Tri::files(folder, QStringLiteral("*") + kExtension, out);
    return out;
}

Saved save(const QString &folder, const QString &name, const QStringList &lines)
{
    switch (Tri::check_ism(name, names(folder))) {
    case Tri::SaveName::Cancelled: return Saved::Cancelled;
    case Tri::SaveName::EdgeBlank: return Saved::EdgeBlank;
    case Tri::SaveName::Unsafe: return Saved::Unsafe;
    case Tri::SaveName::Exists: return Saved::Exists;
    case Tri::SaveName::Ok: break;
    }
    if (!Tri::files_try2(folder, QStringLiteral("*") + kExtension, lines))
        return Saved::SameContent;
    if (!TextFile::writeLines(namedPath(folder, name), lines))
        return Saved::WriteFailed;
    if (!TextFile::writeLines(currentPath(folder), lines))
        return Saved::WriteFailed;
    return Saved::Ok;
}

bool remove(const QString &folder, const QString &name)
{
    if (!Tri::ism_salim(name))
        return false;
    return QFile::remove(namedPath(folder, name));
}

} // namespace CodeTables
