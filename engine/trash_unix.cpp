// SPDX-License-Identifier: GPL-3.0-or-later
// The freedesktop.org trash layout: the home trash for files on its
// file system, otherwise the top directory's $topdir/.Trash/$uid (only where
// .Trash is a real folder with the sticky bit) or $topdir/.Trash-$uid.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "engine/trash.h"

namespace {

bool lstatOf(const QString &path, struct stat &info)
{
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

/// Makes `folder` (0700) unless it is there; true when it is a real folder now.
bool makeFolder(const QString &folder)
{
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    struct stat info;
    return lstatOf(folder, info) && S_ISDIR(info.st_mode);
}

/// The top directory of the file system `path` lies on: the highest folder
/// above it on the same device.
QString topDirectoryOf(const QString &path, dev_t device)
{
    QString top = QFileInfo(path).absolutePath();
    for (;;) {
        const QString parent = QFileInfo(top).absolutePath();
        struct stat info;
        if (parent == top || !lstatOf(parent, info) || info.st_dev != device)
            return top;
        top = parent;
    }
}

/// The trash folder for files on `device` whose top directory is `top`, made as
/// needed; `relative` says whether its descriptions name files relative to `top`.
QString trashFolderFor(const QString &path, dev_t device, bool *relative)
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    const QString home = dataHome + QStringLiteral("/Trash");
    struct stat info;
    if (QDir().mkpath(dataHome) && lstatOf(dataHome, info) && info.st_dev == device &&
        makeFolder(home)) {
        *relative = false;
        return home;
    }
    *relative = true;
    const QString top = topDirectoryOf(path, device);
    const QString uid = QString::number(::getuid());
    const QString shared = top + QStringLiteral("/.Trash");
    if (lstatOf(shared, info) && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) &&
        makeFolder(shared + QLatin1Char('/') + uid))
        return shared + QLatin1Char('/') + uid;
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    if (makeFolder(own) && lstatOf(own, info) && info.st_dev == device && info.st_uid == ::getuid())
        return own;
    return QString();
}

/// Writes the description `info` only where none is.
bool writeNew(const QString &path, const QByteArray &text)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    if (!written)
        ::unlink(QFile::encodeName(path).constData());
    return written;
}

} // namespace

TrashEntry keepInTrash(const QString &path, QString *why)
{
    struct stat photo;
    if (!lstatOf(path, photo)) {
        *why = QCoreApplication::translate("Trash", "it cannot be looked at");
        return {};
    }
    bool relative = false;
    const QString trash = trashFolderFor(path, photo.st_dev, &relative);
    if (trash.isEmpty() || !makeFolder(trash + QStringLiteral("/files")) ||
        !makeFolder(trash + QStringLiteral("/info"))) {
        *why = QCoreApplication::translate("Trash", "no trash can be made on its drive");
        return {};
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A top directory's trash names its files relative to the top directory.
    const QString named =
        relative ? QDir(topDirectoryOf(path, photo.st_dev)).relativeFilePath(absolute) : absolute;
    const QByteArray description =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(named, "/") + "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
        '\n';
    const QFileInfo name(absolute);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate =
            n == 1
                ? name.fileName()
                : QStringLiteral("%1_%2%3")
                      .arg(name.completeBaseName())
                      .arg(n)
                      .arg(name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix());
        const TrashEntry entry{trash + QStringLiteral("/files/") + candidate,
                               trash + QStringLiteral("/info/") + candidate +
                                   QStringLiteral(".trashinfo")};
        if (!writeNew(entry.info, description)) {
            if (errno == EEXIST)
                continue;
            *why = QCoreApplication::translate("Trash",
                                               "its description cannot be written into the trash");
            return {};
        }
        if (::link(QFile::encodeName(absolute).constData(),
                   QFile::encodeName(entry.file).constData()) == 0)
            return entry;
        const int error = errno;
        QFile::remove(entry.info);
        if (error == EEXIST)
            continue;
        *why = error == EPERM || error == EOPNOTSUPP || error == EXDEV
                   ? QCoreApplication::translate(
                         "Trash", "its drive keeps no second name for a file (no hard links)")
                   : QString::fromLocal8Bit(std::strerror(error));
        return {};
    }
    *why = QCoreApplication::translate("Trash", "the trash holds too many photos of that name");
    return {};
}
