#pragma once
// Makes a folder unwritable for the length of a scope: no longer writable by its permissions,
// and immutable where that is what it takes (the superuser ignores permissions; the
// immutable flag holds even for the superuser).
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &dir) : m_dir(dir)
    {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
        if (canCreateIn(dir))
            m_immutable = setImmutable(dir, true);
    }
    ~UnwritableFolder()
    {
        if (m_immutable)
            setImmutable(m_dir, false);
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;
    // False where this system would not let the folder be made unwritable.
    bool holds() const { return !canCreateIn(m_dir); }

private:
    static bool canCreateIn(const QString &dir)
    {
        QFile probe(dir + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }
    // Sets or clears the immutable flag of a folder.
    static bool setImmutable(const QString &dir, bool on)
    {
        const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QString m_dir;
    bool m_immutable = false;
};
