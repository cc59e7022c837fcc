#pragma once
// Letter code tables on disk: the current table "shifro" and the named tables "NAME.ihsao"
// of the data folder. Each file is 37 lines: the heading "الشيفرة", then the codes of the 36
// code letters (Tri::kCodeLetters) in slot order, digits only, as typed.
#include "TriUtils.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace CodeTables {

inline const QString kHeading = QStringLiteral("الشيفرة");
inline const QString kCurrentFile = QStringLiteral("shifro");
inline const QString kExtension = QStringLiteral(".ihsao");
inline constexpr int kLines = 37;
inline constexpr qint64 kMaxCode = 2147483647;

using Codes = std::array<qint64, 36>;

// A code as typed: non-empty, digits only (leading zeros allowed), at most kMaxCode.
std::optional<qint64> code(const QString &cell);

// The codes of the 37 lines of a table (heading first); nullopt when a line is missing or a
// code is not a valid code. Lines beyond the 37th are ignored.
std::optional<Codes> codes(const QStringList &lines);

// Index (0..35) of the first code cell of the 36 that is not a valid code, -1 when all are.
int firstBadCell(const QStringList &cells);

// Reads a table file; nullopt when it cannot be read or is damaged. lines, when given,
// receives the file's lines.
std::optional<Codes> read(const QString &path, QStringList *lines = nullptr);

// Paths in the folder.
QString currentPath(const QString &folder);
QString namedPath(const QString &folder, const QString &name);

// Names of the named tables of the folder, in the folder's order.
QStringList names(const QString &folder);

enum class Saved {
    Ok,
    Cancelled,     // empty name: nothing shown
    EdgeBlank,     // "الإسم لا يبدأ بفراغ ولا ينتهي به"
    Unsafe,        // Tri::kUnsafeNameMessage
    Exists,        // "هذا الإسم موجود سابقا"
    SameContent,   // "هذه الشيفرة سبق وأن حُفظت"
    WriteFailed,   // the named table could not be written: nothing was written
    NotCurrent     // the named table was written, the current table file could not be
};

// Saves the 37 lines (heading first) under the name: the name is checked, a table with the
// same content refused, then the named file is written, then the current table file. Ok
// only when both writes succeeded; the current table is unchanged unless Ok.
Saved save(const QString &folder, const QString &name, const QStringList &lines);

// Deletes a named table (a file already gone counts as deleted); false when the name is
// unsafe or the file could not be deleted; a file that is a link is not deleted
// (TextFile::remove).
bool remove(const QString &folder, const QString &name);

enum class Made {
    Ok,
    Damaged,       // the named table is missing a line or holds a code that is no valid code
    WriteFailed    // the current table file could not be written
};

// Makes a named table the current one: reads it (refused when damaged, nothing written),
// then writes its 37 lines to the current table file. lines and codes receive the table
// read, also when the write fails.
Made makeCurrent(const QString &folder, const QString &name, QStringList &lines, Codes &codes);

// Deletes the current table file; true when it is gone (also when there was none), false
// when it could not be deleted or is a link (TextFile::remove).
bool removeCurrent(const QString &folder);

// The export of a table: a rule, the heading line, the rule, one line per letter, the rule.
// Each line is the ordinal padded to 9 characters, the letter padded to 7 and the code
// padded to 12 (a longer text is not cut). column holds the 37 cells of the code column,
// heading first.
QStringList exportLines(const QStringList &column);

} // namespace CodeTables
