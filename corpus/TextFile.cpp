#include "TextFile.h"

#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const char16_t kCp1256High[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2};

QString decodeCp1256(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar *d = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *d++ = b < 0x80 ? QChar(b) : QChar(kCp1256High[b - 0x80]);
    }
    return out;
}

bool commit(const QString &path, const QByteArray &bytes)
{
    if (TextFile::isLinkInDataFolder(path))
        return false;
    // Only a regular file is replaced (QSaveFile writes to the target of a link).
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return false;
    QSaveFile f(path);
    // Unbuffered, so that a full disk fails the write itself rather than the flush that
    // commit() would do after deciding to replace the file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!TextFile::writeAll(f, bytes)) {
        f.cancelWriting();   // the temporary file goes with f; the old file stays
        return false;
    }
    return f.commit();
}

QByteArray utf8(const QString &text, bool withBom)
{
    QByteArray bytes;
    if (withBom)
        bytes = QByteArray("\xEF\xBB\xBF", 3);
    bytes += text.toUtf8();
    return bytes;
}

// Opens a file for reading only when it is a regular file of at most maxBytes bytes.
bool openRegular(QFile &f, const QString &path, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe would wait for a writer) and checked on the open file,
    // so that what is read is what was checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        return false;
    }
    f.setFileName(path);
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes)
        return false;
    f.setFileName(path);
    return f.open(QIODevice::ReadOnly);
#endif
}

} // namespace

namespace TextFile {

bool isLinkInDataFolder(const QString &path)
{
    const QString data = Tri::dataFolder();
    if (data.isEmpty() || path.isEmpty())
        return false;
    // Compared as written, not as resolved: a folder that is a link stays in the data
    // folder, wherever it leads.
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return file.startsWith(QDir::cleanPath(data) + QLatin1Char('/')) && QFileInfo(file).isSymLink();
}

QString failureMessage(const QString &failed, const QString &path)
{
    return isLinkInDataFolder(path) ? failed + QLatin1Char('\n') + kLinkLeftAsItIs : failed;
}

bool remove(const QString &path)
{
    if (path.isEmpty() || isLinkInDataFolder(path))
        return false;
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return true;
    return !file.isDir() && QFile::remove(path);
}

QString decode(const QByteArray &bytes, bool *hadBom)
{
    if (hadBom)
        *hadBom = false;
    if (auto enc = QStringConverter::encodingForData(bytes)) {
        if (hadBom)
            *hadBom = true;
        QStringDecoder dec(*enc);
        return dec.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeCp1256(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    forEachLine(text, [&](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

bool readBytes(const QString &path, QByteArray &bytes, qint64 maxBytes)
{
    QFile f;
    if (!openRegular(f, path, maxBytes))
        return false;
    // Read in pieces up to the end, so that a file that grew since it was checked still
    // stops at the cap.
    QByteArray read;
    read.reserve(qsizetype(std::min(f.size(), maxBytes)));
    for (;;) {
        const QByteArray piece = f.read(64 * 1024);
        if (f.error() != QFileDevice::NoError)
            return false;
        if (piece.isEmpty())
            break;
        read += piece;
        if (read.size() > maxBytes)
            return false;
    }
    bytes = read;
    return true;
}

bool readLines(const QString &path, QStringList &lines, bool *hadBom, qint64 maxBytes)
{
    QByteArray bytes;
    if (!readBytes(path, bytes, maxBytes))
        return false;
    lines = splitLines(decode(bytes, hadBom));
    return true;
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    if (auto *file = qobject_cast<QFileDevice *>(&device))
        return file->flush() && file->error() == QFileDevice::NoError;
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    return commit(path, bytes);
}

bool writeText(const QString &path, const QString &text, bool withBom)
{
    return commit(path, utf8(text, withBom));
}

QByteArray linesBytes(const QStringList &lines, bool withBom)
{
    QString text;
    for (const QString &l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return utf8(text, withBom);
}

bool writeLines(const QString &path, const QStringList &lines, bool withBom)
{
    return commit(path, linesBytes(lines, withBom));
}

} // namespace TextFile
