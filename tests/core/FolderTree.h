#pragma once
// Everything under a folder as one text, to compare a folder before and after a command:
// one line per entry, sorted; a link as "name -> target", a file as "name = its bytes".
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <string>

inline std::string folderTree(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString entry = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            entry += " -> " + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile f(path);
            entry += " = " + QString::fromUtf8(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        out << entry;
    }
    out.sort();
    return out.join(QLatin1Char('\n')).toStdString();
}
