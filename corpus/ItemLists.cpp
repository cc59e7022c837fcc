/*
 * Applies the item list's add rules and stores the saved lists as files in the data folder's
 * "qaima" folder. check decides what adding a text would do, and missing filters candidates
 * against the list. pathOf confines each saved name to that folder, and save, load and remove
 * reach the files only through it.
 */
#include "ItemLists.h"

#include "ListMatch.h"
#include "Settings.h"
#include "TextFile.h"
#include "TriUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace ItemLists {

namespace {
// The wildcard character that check refuses in any item.
const QChar kWildcard(0x061F);
}

bool isPhrase(const QString &item) { return item.contains(QLatin1Char(' ')); }

bool isPhraseList(const QStringList &items)
{
    for (const QString &item : items)
        if (isPhrase(item))
            return true;
    return false;
}

Add check(const QStringList &items, const QString &text, const QString &placeholder, int *at)
{
    // The checks run in a fixed order, so a text holding the wildcard is reported as Wildcard even
    // when it is also a duplicate.
    if (text.contains(kWildcard))
        return Add::Wildcard;
    if (!ListMatch::searchable(text) || text == placeholder)
        return Add::Nothing;
    // An empty list accepts either kind. After that, the first item fixes whether the list holds
    // words or phrases.
    if (!items.isEmpty() && isPhrase(text) != isPhraseList(items))
        return Add::MixedKinds;
    const int i = int(items.indexOf(text));
    if (i >= 0) {
        if (at)
            *at = i;
        return Add::Duplicate;
    }
    return Add::Added;
}

QStringList missing(const QStringList &items, const QStringList &candidates)
{
    // Candidates are added to seen as they pass, so a candidate repeated within candidates appears
    // only once in the output.
    QSet<QString> seen(items.cbegin(), items.cend());
    QStringList out;
    for (const QString &c : candidates) {
        if (seen.contains(c))
            continue;
        seen.insert(c);
        out.append(c);
    }
    return out;
}

QString folder()
{
    const QString data = Tri::dataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/qaima");
}

QStringList names()
{
    QStringList out;
    const QString dir = folder();
    if (!dir.isEmpty())
        Tri::files(dir, kMask, out);
    return out;
}

QString pathOf(const QString &name)
{
    const QString dir = folder();
    // Besides the name check, any ".." is refused outright, even inside a longer name.
    if (dir.isEmpty() || !Tri::ism_salim(name) || name.contains(QStringLiteral("..")))
        return QString();
    return dir + QLatin1Char('/') + name + kExtension;
}

Save save(const QString &name, const QStringList &items, const QStringList &listed)
{
    switch (Tri::check_ism(name, listed)) {
    case Tri::SaveName::Cancelled: return Save::Cancelled;
    case Tri::SaveName::EdgeBlank: return Save::EdgeBlank;
    case Tri::SaveName::Unsafe: return Save::Unsafe;
    case Tri::SaveName::Exists: return Save::Exists;
    case Tri::SaveName::Ok: break;
    }
    const QString path = pathOf(name);
    // An empty path without a data folder is a write failure; with a folder, it can only be the
    // name being rejected.
    if (path.isEmpty())
        return folder().isEmpty() ? Save::Failed : Save::Unsafe;
    // A file the list does not show (made since it was filled) is not replaced either.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return Save::Exists;
    if (!QDir().mkpath(folder()))
        return Save::Failed;
    // A false result from the folder content check is taken to mean a saved list already holds
    // these exact items.
    if (!Tri::files_try2(folder(), kMask, items))
        return Save::SameContent;
    return TextFile::writeLines(path, items, true) ? Save::Saved : Save::Failed;
}

bool load(const QString &name, QStringList &items)
{
    const QString path = pathOf(name);
    return !path.isEmpty() && TextFile::readLines(path, items);
}

bool remove(const QString &name)
{
    const QString path = pathOf(name);
    return !path.isEmpty() && TextFile::remove(path);
}

} // namespace ItemLists
