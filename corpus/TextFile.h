#pragma once
// Reading and writing the program's small text files.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace TextFile {

// Decodes file bytes: a byte-order mark (UTF-8, UTF-16 LE/BE) decides when present;
// otherwise valid UTF-8 is read as UTF-8 and anything else as Windows-1256.
QString decode(const QByteArray &bytes, bool *hadBom = nullptr);

// Splits a text into lines at CR LF, lone CR or lone LF; a final line break adds no line.
QStringList splitLines(const QString &text);

// Reads a whole file as lines. Returns false when the file cannot be opened or read.
bool readLines(const QString &path, QStringList &lines, bool *hadBom = nullptr);

// Writes all the bytes to an open device and flushes them. False when any byte could not
// be written, including a failure that shows only when a buffered write is flushed.
bool writeAll(QIODevice &device, const QByteArray &bytes);

// Writes the lines, each followed by CR LF, as UTF-8 (with a byte-order mark when asked),
// atomically: the file is replaced only once everything was written and flushed; on any
// failure the old file stays as it was and no temporary file is left.
bool writeLines(const QString &path, const QStringList &lines, bool withBom = false);

// Writes raw text as UTF-8, with or without a byte-order mark, atomically as writeLines.
bool writeText(const QString &path, const QString &text, bool withBom = false);

} // namespace TextFile
