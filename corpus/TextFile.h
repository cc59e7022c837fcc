#pragma once
// Reading and writing the program's small text files.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

namespace TextFile {

// Largest file each reader accepts, far above any real one: a bigger file counts as
// unreadable. The settings file holds fourteen short lines; saved lists and imported
// texts may hold a whole copy of the text and more.
inline constexpr qint64 kSettingsMaxBytes = 64 * 1024;
inline constexpr qint64 kListMaxBytes = 32 * 1024 * 1024;

// Decodes file bytes: a byte-order mark (UTF-8, UTF-16 LE/BE) decides when present;
// otherwise valid UTF-8 is read as UTF-8 and anything else as Windows-1256.
QString decode(const QByteArray &bytes, bool *hadBom = nullptr);

// Calls line(QStringView) for each line of the text, split as splitLines splits it, without
// copying the lines; stops at the first call that returns false.
template <typename LineFn>
void forEachLine(QStringView text, LineFn line)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (!line(text.sliced(start, i - start)))
                return;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        line(text.sliced(start));
}

// Splits a text into lines at CR LF, lone CR or lone LF; a final line break adds no line.
QStringList splitLines(const QString &text);

// Reads a whole file of at most maxBytes bytes. Only a regular file is read (a link is
// followed to its target): a pipe, a device, a folder or a larger file is refused without
// waiting on it or reading it. Returns false, leaving bytes as they were, when the file is
// refused or cannot be opened or read.
bool readBytes(const QString &path, QByteArray &bytes, qint64 maxBytes);

// Reads a whole file as lines, under the same conditions as readBytes. Returns false,
// leaving lines as they were, when the file is refused or cannot be opened or read.
bool readLines(const QString &path, QStringList &lines, bool *hadBom = nullptr,
               qint64 maxBytes = kListMaxBytes);

// Writes all the bytes to an open device and flushes them. False when any byte could not
// be written, including a failure that shows only when a buffered write is flushed.
bool writeAll(QIODevice &device, const QByteArray &bytes);

// The bytes of the lines, each followed by CR LF, as UTF-8 (with a byte-order mark when
// asked): what writeLines writes.
QByteArray linesBytes(const QStringList &lines, bool withBom = false);

// The rule for links in the data folder, kept by every writer and every delete of the
// program's own files. A folder that is a link (the data folder itself or a folder in it)
// is where the user chose to keep the files: they are listed, opened, written and deleted
// there as anywhere. A file of the data folder that is itself a link (dangling or not) is
// read through, but never written through nor deleted: it is left as it is. True for such
// a file.
bool isLinkInDataFolder(const QString &path);

// Added, on a line of its own, to the message of a save or a delete refused by that rule.
inline const QString kLinkLeftAsItIs = QStringLiteral("هذا الملف رابط رمزي فتُرك كما هو");

// The message of a failed save or delete of the file: failed, followed on a line of its
// own by kLinkLeftAsItIs when the file is a link left as it is.
QString failureMessage(const QString &failed, const QString &path);

// Deletes a file of the program's (the file itself, following a folder that is a link),
// unless it is a link of the data folder. True when the file is gone, also when there was
// none; false when it is such a link, a folder, or could not be deleted.
bool remove(const QString &path);

// Writes the lines, each followed by CR LF, as UTF-8 (with a byte-order mark when asked),
// atomically: the file is replaced only once everything was written and flushed; on any
// failure the old file stays as it was and no temporary file is left. Only a regular file
// is replaced; nothing is written in place of a pipe, a device or a folder. Outside the
// data folder a link to a regular file is written through (the file the user chose); in
// the data folder a file that is a link is not (isLinkInDataFolder).
bool writeLines(const QString &path, const QStringList &lines, bool withBom = false);

// Writes the bytes as they are, atomically as writeLines.
bool writeBytes(const QString &path, const QByteArray &bytes);

// Writes raw text as UTF-8, with or without a byte-order mark, atomically as writeLines.
bool writeText(const QString &path, const QString &text, bool withBom = false);

} // namespace TextFile
