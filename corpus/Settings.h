#pragma once
// The data folder, the settings file "bidaya2.txt", the code computation marker "true" and
// where Qt keeps its own settings.
#include <QString>
#include <QStringList>

namespace Tri {

// The program's data folder: "ririr_i2.5" in the user's home directory. Empty when there is
// no home folder (HOME unset, empty or not an absolute path): the program then runs on its
// defaults and creates, saves and marks nothing.
QString dataFolder();

} // namespace Tri

namespace Settings {

inline constexpr int kLines = 14;

// Line numbers of the settings file.
enum Line {
    Orthography = 0, WawMode, LettersBox, PageNumbering, DisplayHeight, DisplayFontSize,
    TableFontSize, RowHeight, TextColour, BackColour, LastVerse, LastSurah, MaVariant, Basmala
};

QStringList defaults();
QString filePath();        // <data folder>/bidaya2.txt; empty without a data folder
QString markerPath();      // <data folder>/true; empty without a data folder

// Creates the data folder (one level) when missing. False when it cannot be created or
// there is none.
bool ensureDataFolder();

// Reads, repairs and writes back the settings file; returns the lines in force.
// A missing file is written with the defaults; a broken one (fewer than 14 lines,
// line 4 not an integer, unreadable, larger than TextFile::kSettingsMaxBytes, or no
// regular file) is replaced by the defaults where it is a regular file. A link is read but
// never written through (TextFile::isLinkInDataFolder): as with any file that cannot be
// written, the defaults are then in force. Never fails and never waits: when nothing can
// be read or written the defaults are still returned.
QStringList load();

// Applies the per-line repairs to a list of at least 14 lines. Returns false when the
// list is broken as a whole (too short, line 4 not an integer).
bool repair(QStringList &lines);

// Saves the whole list (CR LF after every line, UTF-8 without byte-order mark, or with
// one when the file read had one), atomically.
bool save(const QStringList &lines);

// Whether the file last read started with a byte-order mark (kept when saving).
bool hadBom();

// Creates (empty) or deletes the code computation marker; a link in its place is neither
// written through nor deleted (TextFile::isLinkInDataFolder). True when the marker was
// made or is gone.
bool setMarker(bool on);
bool markerExists();

// Qt keeps settings of its own (the file dialogs' history of folders, their sidebar and
// columns) in "QtProject.conf" of the folder it is pointed to. That folder is the data
// folder, so that the program writes nothing elsewhere in the home folder; it is
// kQtNowhere, where nothing can be created, when there is no data folder (none, or no
// folder yet) or when that file, or the lock file Qt makes beside it ("QtProject.conf.lock"),
// is a link or anything but a regular file: Qt would create a missing folder, write through
// a link and wait for good on a lock file it can neither make nor remove.
inline constexpr char kQtNowhere[] = "/dev/null";
QString qtSettingsFolder();
QString qtSettingsPath();   // <data folder>/QtProject.conf; empty without a data folder
// Points Qt's user settings at qtSettingsFolder() as it is now. Called at start-up and
// again before every write of Qt's (a file dialog writes its history as it closes).
void pointQtSettings();

} // namespace Settings
