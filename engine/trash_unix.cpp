// SPDX-License-Identifier: GPL-3.0-or-later
// The freedesktop.org trash layout: the home trash for files on its
// file system, otherwise the top directory's $topdir/.Trash/$uid (only where
// .Trash is a real folder with the sticky bit) or $topdir/.Trash-$uid. Every
// step inside a trash is taken relative to folders held open, so that no
// folder can be swapped for a link between a check and its use.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

/// An open folder, closed with it.
class Folder
{
public:
    Folder() = default;
    explicit Folder(int descriptor) : fd(descriptor) {}
    Folder(Folder &&other) noexcept : fd(other.fd) { other.fd = -1; }
    Folder &operator=(Folder &&other) noexcept
    {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool isOpen() const { return fd >= 0; }
    int descriptor() const { return fd; }

private:
    int fd = -1;
};

/// The folder `name` inside `parent` (made 0700 when it is not there), opened
/// without following a link; open only when it is the user's own and on
/// `device`, and when `closed`, no one else may enter it. Nothing can be swapped
/// under a folder used through its descriptor from then on.
Folder openOwnFolder(int parent, const QByteArray &name, dev_t device, bool closed = false)
{
    ::mkdirat(parent, name.constData(), 0700);
    Folder folder(
        ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    if (!folder.isOpen() || ::fstat(folder.descriptor(), &info) != 0 || info.st_uid != ::getuid() ||
        info.st_dev != device || (closed && (info.st_mode & 077) != 0))
        return Folder();
    return folder;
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

/// A trash folder, held open with its `files` and `info` folders.
struct TrashFolders
{
    QString path;
    bool relative = false; ///< its descriptions name files relative to the top directory
    Folder files;
    Folder info;
};

/// Opens `files` and `info` inside the trash folder `trash` (at `path`).
bool openInside(TrashFolders &found, Folder trash, const QString &path, dev_t device)
{
    if (!trash.isOpen())
        return false;
    found.files = openOwnFolder(trash.descriptor(), "files", device);
    found.info = openOwnFolder(trash.descriptor(), "info", device);
    found.path = path;
    return found.files.isOpen() && found.info.isOpen();
}

/// The trash for a file on `device`: the home trash when the home's data folder
/// is on it (and nothing else there, as the layout's implementations do), else
/// the top directory's shared `.Trash/$uid` (only where `.Trash` is a real
/// folder with the sticky bit) or its `.Trash-$uid`.
bool trashFolderFor(const QString &path, dev_t device, TrashFolders &found)
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    QDir().mkpath(dataHome);
    struct stat info;
    if (lstatOf(dataHome, info) && info.st_dev == device) {
        const Folder data(
            ::open(QFile::encodeName(dataHome).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!data.isOpen())
            return false;
        Folder home(::openat(data.descriptor(), "Trash", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!home.isOpen() && ::mkdirat(data.descriptor(), "Trash", 0700) == 0)
            home = Folder(::openat(data.descriptor(), "Trash", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat own;
        if (!home.isOpen() || ::fstat(home.descriptor(), &own) != 0 || own.st_uid != ::getuid())
            return false;
        return openInside(found, std::move(home), dataHome + QStringLiteral("/Trash"), device);
    }
    found.relative = true;
    const QString top = topDirectoryOf(path, device);
    const Folder topFolder(
        ::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!topFolder.isOpen())
        return false;
    const QByteArray uid = QByteArray::number(::getuid());
    const Folder shared(::openat(topFolder.descriptor(), ".Trash",
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (shared.isOpen() && ::fstat(shared.descriptor(), &info) == 0 && (info.st_mode & S_ISVTX) &&
        info.st_dev == device &&
        openInside(found, openOwnFolder(shared.descriptor(), uid, device, true),
                   top + QStringLiteral("/.Trash/") + QString::fromLatin1(uid), device))
        return true;
    return openInside(found, openOwnFolder(topFolder.descriptor(), ".Trash-" + uid, device),
                      top + QStringLiteral("/.Trash-") + QString::fromLatin1(uid), device);
}

/// The description's line naming the file at `absolute` (on `device`): a top
/// directory's trash names its files relative to the top directory.
QByteArray pathLine(const TrashFolders &trash, const QString &absolute, dev_t device)
{
    const QString named = trash.relative
                              ? QDir(topDirectoryOf(absolute, device)).relativeFilePath(absolute)
                              : absolute;
    return "Path=" + QUrl::toPercentEncoding(named, "/");
}

/// The `n`th name (from 1) a trash entry of the file `name` may take: its
/// own, then "name_2.jpg", "name_3.jpg"…
QString entryName(const QFileInfo &name, int n)
{
    if (n == 1)
        return name.fileName();
    return QStringLiteral("%1_%2%3")
        .arg(name.completeBaseName())
        .arg(n)
        .arg(name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix());
}

/// Writes the description `text` as `name` in the open folder `info`, only
/// where none is.
bool writeNew(const Folder &info, const QByteArray &name, const QByteArray &text)
{
    const int fd = ::openat(info.descriptor(), name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    if (!written)
        ::unlinkat(info.descriptor(), name.constData(), 0);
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
    TrashFolders trash;
    if (!trashFolderFor(path, photo.st_dev, trash)) {
        *why = QCoreApplication::translate("Trash", "no trash can be made on its drive");
        return {};
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray description =
        "[Trash Info]\n" + pathLine(trash, absolute, photo.st_dev) + "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
        '\n';
    const QFileInfo name(absolute);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = entryName(name, n);
        const QByteArray file = QFile::encodeName(candidate);
        const QByteArray info = file + ".trashinfo";
        if (!writeNew(trash.info, info, description)) {
            if (errno == EEXIST)
                continue;
            *why = QCoreApplication::translate("Trash",
                                               "its description cannot be written into the trash");
            return {};
        }
        // The photo's name is not followed: a link put in its place is linked
        // itself, and is then not the photo.
        if (::linkat(AT_FDCWD, QFile::encodeName(absolute).constData(), trash.files.descriptor(),
                     file.constData(), 0) == 0) {
            struct stat linked;
            if (::fstatat(trash.files.descriptor(), file.constData(), &linked,
                          AT_SYMLINK_NOFOLLOW) == 0 &&
                linked.st_ino == photo.st_ino && linked.st_dev == photo.st_dev)
                return {trash.path + QStringLiteral("/files/") + candidate,
                        trash.path + QStringLiteral("/info/") + candidate +
                            QStringLiteral(".trashinfo")};
            ::unlinkat(trash.files.descriptor(), file.constData(), 0);
            ::unlinkat(trash.info.descriptor(), info.constData(), 0);
            *why = QCoreApplication::translate("Trash", "it was replaced while it was kept");
            return {};
        }
        const int error = errno;
        ::unlinkat(trash.info.descriptor(), info.constData(), 0);
        if (error == EEXIST)
            continue;
        *why = error == EPERM || error == EOPNOTSUPP || error == EXDEV
                   ? noSecondNameWords()
                   : QString::fromLocal8Bit(std::strerror(error));
        return {};
    }
    *why = QCoreApplication::translate("Trash", "the trash holds too many photos of that name");
    return {};
}

bool dropLeftoverSecondName(const QString &path)
{
    struct stat photo;
    if (!lstatOf(path, photo) || !S_ISREG(photo.st_mode) || photo.st_nlink != 2)
        return false;
    TrashFolders trash;
    if (!trashFolderFor(path, photo.st_dev, trash))
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray named = pathLine(trash, absolute, photo.st_dev);
    // Entries of the photo are named as keepInTrash() names them.
    const QFileInfo name(absolute);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = entryName(name, n);
        const QByteArray file = QFile::encodeName(candidate);
        const QByteArray info = file + ".trashinfo";
        struct stat kept;
        if (::fstatat(trash.files.descriptor(), file.constData(), &kept, AT_SYMLINK_NOFOLLOW) != 0)
            return false; // the names run on without a gap
        if (kept.st_ino != photo.st_ino || kept.st_dev != photo.st_dev)
            continue;
        const int fd =
            ::openat(trash.info.descriptor(), info.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        char text[4096];
        const ssize_t got = ::read(fd, text, sizeof text);
        ::close(fd);
        if (got <= 0 || !QByteArray(text, int(got)).split('\n').contains(named))
            return false;
        ::unlinkat(trash.files.descriptor(), file.constData(), 0);
        ::unlinkat(trash.info.descriptor(), info.constData(), 0);
        return true;
    }
    return false;
}
