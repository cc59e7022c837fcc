#pragma once
// Saved verse lists and saved surah lists: a table's rows kept in a file under a name, from
// one run of the program to the next. Verse lists are <data folder>/ayate/NAME.ayate, one
// global verse number a line with four digits ("0007"); surah lists are
// <data folder>/souar/NAME.souar with three-digit surah numbers ("002"). Lines ascending,
// each followed by CR LF, UTF-8 without byte-order mark (plain ASCII digits).
#include <QString>
#include <QStringList>
#include <QVector>

namespace SavedLists {

inline const QString kEdgeBlank = QStringLiteral("الاسم لا يبدأ بفراغ ولا ينتهي به");
inline const QString kExists = QStringLiteral("هذا الاسم موجود سابقا");
// A file whose lines are not all verse (or surah) numbers, or that holds none.
inline const QString kDamaged = QStringLiteral("لا يمكن عرض هذه القائمة: ملفها تالف أو فارغ");
inline const QString kUnreadable = QStringLiteral("تعذرت قراءة ملف هذه القائمة");

// The folder of a kind (verses or surahs); empty without a data folder.
QString folder(bool verses);
// ".ayate" or ".souar".
QString extension(bool verses);
// The file of a name of a kind (no check of the name).
QString path(const QString &name, bool verses);

// The saved names of a kind, sorted (locale order); none when the folder is missing.
QStringList names(bool verses);

// The lines of a list for the ids of a table's rows: zero-padded (four digits for verses,
// three for surahs) and ascending.
QStringList lines(const QVector<int> &ids, bool verses);

enum class NameCheck { Ok, Cancelled, Refused };
// The save-name rules, in order: an empty name cancels; a name with a blank at either end,
// one that could leave the folder ("/", "\", "..", control characters), or one already
// saved as a list of this kind (or taken by a link, even a dangling one) is refused with
// the message to show.
NameCheck checkName(const QString &name, bool verses, QString &message);

// Writes the list (creating the folder when missing), atomically: an existing file is
// replaced only once everything was written, and never through a link
// (TextFile::isLinkInDataFolder). False with the message to show when the name is not safe,
// there is no data folder or the file cannot be written.
bool save(const QString &name, const QVector<int> &ids, bool verses, QString &message);

// Reads a list: every line must be a whole number from 1 to 6236 (verses) or 114 (surahs),
// and there must be at least one; empty lines at the end are let pass. A number met again
// ("2" after "0002") is dropped, so the ids are distinct, in the file's order. False with
// the message to show otherwise, ids unchanged.
bool load(const QString &name, bool verses, QVector<int> &ids, QString &message);

inline const QString kDeleteFailed = QStringLiteral("تعذر حذف هذه القائمة");

// Deletes the file of a name (a file already gone counts as deleted). False with the
// message to show when the name is not safe or the file could not be deleted; a file that
// is a link is not deleted (TextFile::remove).
bool remove(const QString &name, bool verses, QString &message);

} // namespace SavedLists
