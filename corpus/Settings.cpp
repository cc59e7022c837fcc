#include "Settings.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Tri {

QString dataFolder()
{
    // Without a home folder (HOME unset, empty or not absolute) there is no data folder:
    // the program then runs on its defaults and writes nothing.
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return QString();
    return QDir(home).absoluteFilePath(QStringLiteral("ririr_i2.5"));
}

} // namespace Tri

namespace Settings {

namespace {
bool g_bom = false;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

QStringList defaults()
{
    return {QStringLiteral("1"),  QStringLiteral("0"),       QStringLiteral("-1"),
            QStringLiteral("-1"), QStringLiteral("151"),     QStringLiteral("28"),
            QStringLiteral("15"), QStringLiteral("30"),      QStringLiteral("clGreen"),
            QStringLiteral("clWindow"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("3"),  QStringLiteral("0")};
}

namespace {
// A file of the data folder; empty when there is no data folder.
QString inDataFolder(const QString &name)
{
    const QString folder = Tri::dataFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}
} // namespace

QString filePath() { return inDataFolder(QStringLiteral("bidaya2.txt")); }
QString markerPath() { return inDataFolder(QStringLiteral("true")); }
QString qtSettingsPath() { return inDataFolder(QStringLiteral("QtProject.conf")); }

bool ensureDataFolder()
{
    const QString folder = Tri::dataFolder();
    if (folder.isEmpty())
        return false;
    if (QFileInfo(folder).isDir())
        return true;
    return QDir().mkdir(folder);
}

bool repair(QStringList &lines)
{
    if (lines.size() < kLines)
        return false;
    const QStringList def = defaults();
    for (int i = 0; i < kLines; ++i) {
        QString &l = lines[i];
        if (l.isEmpty()) {
            l = def[i];
            continue;
        }
        switch (i) {
        case DisplayHeight: {
            bool ok = false;
            const int h = l.toInt(&ok);
            if (!ok)
                return false;
            if (h < 151)
                l = def[i];
            break;
        }
        case TextColour:
        case BackColour:
            if (l[0] != u'c')
                l = def[i];
            break;
        case LastVerse:
        case LastSurah:
            if (!isDigit(l[0]))
                l = def[i];
            break;
        default:
            break;
        }
    }
    return true;
}

bool save(const QStringList &lines)
{
    const QString path = filePath();
    return !path.isEmpty() && TextFile::writeLines(path, lines, g_bom);
}

bool hadBom() { return g_bom; }

QStringList load()
{
    g_bom = false;
    QStringList lines = defaults();
    const QString path = filePath();
    if (path.isEmpty())
        return lines;
    if (!QFile::exists(path)) {
        save(lines);
        return lines;
    }
    QStringList read;
    bool bom = false;
    if (TextFile::readLines(path, read, &bom, TextFile::kSettingsMaxBytes) && repair(read)) {
        g_bom = bom;
        if (save(read))
            return read;
        // The repaired file could not be written: go on with the defaults.
    }
    g_bom = false;
    save(lines);
    return lines;
}

bool setMarker(bool on)
{
    const QString path = markerPath();
    if (path.isEmpty())
        return false;
    return on ? TextFile::writeText(path, QString()) : TextFile::remove(path);
}

bool markerExists()
{
    const QString path = markerPath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

namespace {
// No link, and nothing but a regular file when there.
bool noneOrRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && (!info.exists() || info.isFile());
}
} // namespace

QString qtSettingsFolder()
{
    const QString path = qtSettingsPath();
    // Qt waits on a lock file it cannot make nor remove for as long as it is there.
    if (path.isEmpty() || !QFileInfo(Tri::dataFolder()).isDir() || !noneOrRegularFile(path)
        || !noneOrRegularFile(path + QStringLiteral(".lock")))
        return QString::fromLatin1(kQtNowhere);
    return Tri::dataFolder();
}

void pointQtSettings()
{
    // On Linux both formats name the same files.
    const QString folder = qtSettingsFolder();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace Settings
