/*
 * Names, writes, reads and deletes the files of saved verse and surah lists under the data folder,
 * with one bool choosing the kind throughout. Every call builds its path from folder(), so each
 * fails or returns nothing when there is no data folder. checkName is meant to run before save.
 * load turns a file back into distinct ids in file order, and lines() gives the zero-padded,
 * ascending form that save writes.
 */
#include "SavedLists.h"

#include "Settings.h"
#include "TextFile.h"
#include "TriTables.h"
#include "TriUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace SavedLists {

namespace {

// The highest id of a kind; load sizes its seen table from it and rejects any number above it.
int largest(bool verses) { return verses ? Tri::kVerses : Tri::kSurahs; }

QString failedWrite(const QString &file)
{
    return QStringLiteral("تعذر حفظ الملف\n") + Tri::isolatedPath(file);
}

} // namespace

QString folder(bool verses)
{
    const QString data = Tri::dataFolder();
    if (data.isEmpty())
        return {};
    return data + (verses ? QStringLiteral("/ayate") : QStringLiteral("/souar"));
}

QString extension(bool verses) { return verses ? QStringLiteral(".ayate") : QStringLiteral(".souar"); }

QString path(const QString &name, bool verses) { return folder(verses) + QLatin1Char('/') + name + extension(verses); }

QStringList names(bool verses)
{
    QStringList out;
    const QString dir = folder(verses);
    if (dir.isEmpty())
        return out;
    Tri::files(dir, QLatin1Char('*') + extension(verses), out);
    // Names are ordered by the locale's collation, not by code point.
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    return out;
}

// Sorts a copy, so the caller's ids keep their order; for example, verse 7 becomes "0007" and
// surah 2 becomes "002".
QStringList lines(const QVector<int> &ids, bool verses)
{
    QVector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    const int width = verses ? 4 : 3;
    QStringList out;
    out.reserve(sorted.size());
    for (const int id : sorted)
        out.append(QStringLiteral("%1").arg(id, width, 10, QLatin1Char('0')));
    return out;
}

NameCheck checkName(const QString &name, bool verses, QString &message)
{
    message.clear();
    // The folder itself says which names are taken (the list a window shows may be of the
    // other kind or out of date).
    const QString dir = folder(verses);
    // A link of that name, even one leading nowhere, takes the name too.
    const QFileInfo file(path(name, verses));
    // The disk is probed only for a name that ism_salim accepts and only when there is a folder.
    const bool taken = !dir.isEmpty() && Tri::ism_salim(name) && (file.exists() || file.isSymLink());
    // Passing the name back as the only taken name makes check_ism report Exists for it, while an
    // empty list leaves every other rule to decide.
    switch (Tri::check_ism(name, taken ? QStringList{name} : QStringList())) {
    case Tri::SaveName::Ok: return NameCheck::Ok;
    case Tri::SaveName::Cancelled: return NameCheck::Cancelled;
    case Tri::SaveName::EdgeBlank: message = kEdgeBlank; break;
    case Tri::SaveName::Unsafe: message = Tri::kUnsafeNameMessage; break;
    case Tri::SaveName::Exists: message = kExists; break;
    }
    return NameCheck::Refused;
}

bool save(const QString &name, const QVector<int> &ids, bool verses, QString &message)
{
    message.clear();
    if (!Tri::ism_salim(name)) {
        message = Tri::kUnsafeNameMessage;
        return false;
    }
    const QString dir = folder(verses);
    const QString file = path(name, verses);
    // mkpath succeeds when the folder already exists, so only a failure to create it or to write
    // the file stops the save.
    if (dir.isEmpty() || !QDir().mkpath(dir) || !TextFile::writeLines(file, lines(ids, verses))) {
        // With no data folder the message names just the file name and extension, since there is
        // no full path to show.
        message = TextFile::failureMessage(failedWrite(dir.isEmpty() ? name + extension(verses) : file), file);
        return false;
    }
    return true;
}

bool load(const QString &name, bool verses, QVector<int> &ids, QString &message)
{
    message.clear();
    QByteArray bytes;
    if (!Tri::ism_salim(name) || folder(verses).isEmpty()
        || !TextFile::readBytes(path(name, verses), bytes, TextFile::kListMaxBytes)) {
        message = kUnreadable;
        return false;
    }
    // The lines are read where they stand: a file may hold millions of them.
    const QString text = TextFile::decode(bytes);
    bytes.clear();
    // A table holds each verse or surah once: a repeated number is dropped, the first
    // place kept. Empty lines may close the file (an editor's last line break), not stand
    // between numbers.
    QVector<bool> seen(largest(verses) + 1, false);
    QVector<int> out;
    bool damaged = false, blankSeen = false;
    TextFile::forEachLine(text, [&](QStringView line) {
        if (line.isEmpty()) {
            blankSeen = true;
            return true;
        }
        const std::optional<qint64> n = Tri::wholeNumber(line);
        // A blank line followed by a number, a non-number, or a value out of range ends the walk
        // at once and marks the whole file damaged.
        if (blankSeen || !n || *n < 1 || *n > largest(verses)) {
            damaged = true;
            return false;
        }
        // A repeat such as "2" after "0002" parses to the same number and is skipped, so the first
        // place is kept.
        if (!seen[int(*n)]) {
            seen[int(*n)] = true;
            out.append(int(*n));
        }
        return true;
    });
    // On failure ids is left as the caller passed it.
    if (damaged || out.isEmpty()) {
        message = kDamaged;
        return false;
    }
    ids = out;
    return true;
}

bool remove(const QString &name, bool verses, QString &message)
{
    message.clear();
    // A name that is not safe is refused before any path is built from it.
    if (!Tri::ism_salim(name) || folder(verses).isEmpty()) {
        message = kDeleteFailed;
        return false;
    }
    const QString file = path(name, verses);
    if (!TextFile::remove(file)) {
        message = TextFile::failureMessage(kDeleteFailed, file);
        return false;
    }
    return true;
}

} // namespace SavedLists
