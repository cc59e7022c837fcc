#include "SavedLists.h"

#include "Settings.h"
#include "TextFile.h"
#include "TriTables.h"
#include "TriUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace SavedLists {

namespace {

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
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    return out;
}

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
    const bool taken = !dir.isEmpty() && Tri::ism_salim(name) && QFileInfo::exists(path(name, verses));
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
    if (dir.isEmpty() || !QDir().mkpath(dir) || !TextFile::writeLines(file, lines(ids, verses))) {
        message = failedWrite(dir.isEmpty() ? name + extension(verses) : file);
        return false;
    }
    return true;
}

bool load(const QString &name, bool verses, QVector<int> &ids, QString &message)
{
    message.clear();
    QStringList read;
    if (!Tri::ism_salim(name) || folder(verses).isEmpty() || !TextFile::readLines(path(name, verses), read)) {
        message = kUnreadable;
        return false;
    }
    QVector<int> out;
    out.reserve(read.size());
    for (const QString &line : read) {
        const std::optional<qint64> n = Tri::wholeNumber(line);
        if (!n || *n < 1 || *n > largest(verses)) {
            message = kDamaged;
            return false;
        }
        out.append(int(*n));
    }
    if (out.isEmpty()) {
        message = kDamaged;
        return false;
    }
    ids = out;
    return true;
}

bool remove(const QString &name, bool verses)
{
    if (!Tri::ism_salim(name) || folder(verses).isEmpty())
        return false;
    const QString file = path(name, verses);
    return !QFileInfo::exists(file) || QFile::remove(file);
}

} // namespace SavedLists
