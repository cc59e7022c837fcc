/*
 * Reads, validates, saves, selects and exports the 36-code letter tables kept as text files in a
 * data folder. Validation builds up in layers: code checks one cell, firstBadCell and codes check
 * the 36 cells below the heading line, and read feeds a file's lines into codes. save,
 * makeCurrent, remove and removeCurrent check a name with the Tri name helpers, then write or
 * delete the named file and the current-table file. exportLines only formats a column for output
 * and does not touch the folder.
 */
#include "CodeTables.h"

#include "TextFile.h"
#include "TriCodes.h"

#include <QDir>

namespace CodeTables {

std::optional<qint64> code(const QString &cell)
{
    // The length cap rejects huge inputs before any digit is looked at; leading zeros count toward
    // the 64 characters.
    if (cell.isEmpty() || cell.size() > 64)
        return std::nullopt;
    qint64 v = 0;
    for (const QChar c : cell) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Checking against kMaxCode after every digit keeps v at most kMaxCode, so v * 10 + 9 can
        // never overflow qint64. For example, "0042" gives 0, 0, 4, 42.
        v = v * 10 + (c.unicode() - u'0');
        if (v > kMaxCode)
            return std::nullopt;
    }
    return v;
}

int firstBadCell(const QStringList &cells)
{
    // A list shorter than 36 reports its own size as the bad index, so a missing cell counts as
    // bad.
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
    // lines receives everything read, before validation, so a caller can show a damaged file's
    // contents even when nullopt is returned.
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
    // The name is checked against the existing table names first; only Ok goes on to any writing.
    switch (Tri::check_ism(name, names(folder))) {
    case Tri::SaveName::Cancelled: return Saved::Cancelled;
    case Tri::SaveName::EdgeBlank: return Saved::EdgeBlank;
    case Tri::SaveName::Unsafe: return Saved::Unsafe;
    case Tri::SaveName::Exists: return Saved::Exists;
    case Tri::SaveName::Ok: break;
    }
    // A false result from files_try2 is reported as SameContent, and in that case neither file is
    // written.
    if (!Tri::files_try2(folder, QStringLiteral("*") + kExtension, lines))
        return Saved::SameContent;
    if (!TextFile::writeLines(namedPath(folder, name), lines))
        return Saved::WriteFailed;
    // Reached only after the named file was written, so NotCurrent means the named table exists
    // but the current table was not replaced.
    if (!TextFile::writeLines(currentPath(folder), lines))
        return Saved::NotCurrent;
    return Saved::Ok;
}

bool remove(const QString &folder, const QString &name)
{
    if (!Tri::ism_salim(name))
        return false;
    return TextFile::remove(namedPath(folder, name));
}

Made makeCurrent(const QString &folder, const QString &name, QStringList &lines, Codes &codes)
{
    if (!Tri::ism_salim(name))
        return Made::Damaged;
    // read fills lines before validating, so lines is overwritten even when this returns Damaged.
    const auto read = CodeTables::read(namedPath(folder, name), &lines);
    if (!read)
        return Made::Damaged;
    codes = *read;
    // Lines after the 37th are cut off, so the current file receives exactly the heading and the
    // 36 codes.
    lines = lines.mid(0, kLines);
    return TextFile::writeLines(currentPath(folder), lines) ? Made::Ok : Made::WriteFailed;
}

bool removeCurrent(const QString &folder)
{
    return TextFile::remove(currentPath(folder));
}

QStringList exportLines(const QStringList &column)
{
    const QString rule(25, QLatin1Char('-'));
    auto line = [](const QString &ordinal, const QString &letter, const QString &code) {
        return Tri::ikmal_jomla(ordinal, 9) + Tri::ikmal_jomla(letter, 7) + Tri::ikmal_jomla(code, 12);
    };
    // column.value yields an empty string for a missing cell, so a short column still gives 39
    // lines, with blank code fields.
    QStringList out{rule, line(QStringLiteral("الترتيب"), QStringLiteral("الحرف"), column.value(0)), rule};
    for (int k = 1; k <= 36; ++k)
        out << line(QString::number(k), Tri::kCodeLetters.at(k - 1), column.value(k));
    out << rule;
    return out;
}

} // namespace CodeTables
