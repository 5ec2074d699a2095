// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/photoclaim.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "engine/contentdigest.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/vfs.h>
#endif

#ifdef Q_OS_WIN

namespace {

HANDLE openShared(const QString &path, bool followLink = true)
{
    // Others may still read, write, rename and delete it: the lock below is
    // what keeps other runs out.
    return CreateFileW(
        reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
}

/// Whether `file`, opened as a reparse point itself, is a link: a symbolic link
/// or a junction. Other reparse points (OneDrive's files on demand, dedup)
/// are files of their own.
bool isLink(HANDLE file)
{
    FILE_ATTRIBUTE_TAG_INFO info;
    return GetFileInformationByHandleEx(file, FileAttributeTagInfo, &info, sizeof info) &&
           (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (info.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
            info.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

PhotoIdentity identityOfHandle(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info;
    FILE_BASIC_INFO basic;
    PhotoIdentity identity;
    if (!GetFileInformationByHandle(file, &info) ||
        !GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        return identity;
    identity.device = info.dwVolumeSerialNumber;
    identity.file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // Windows counts 100 ns steps from 1601, whose nanoseconds overflow 64 bits:
    // counted from 1970 as elsewhere (0, a time the file system keeps none of, stays 0).
    const auto since1970 = [](qint64 ticks) {
        return ticks > 0 ? (ticks - 116444736000000000LL) * 100 : 0;
    };
    identity.modifiedNs = since1970((qint64(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                    info.ftLastWriteTime.dwLowDateTime);
    identity.changedNs = since1970(basic.ChangeTime.QuadPart);
    return identity;
}

} // namespace

PhotoIdentity identityOf(const QString &path, bool followLink)
{
    const HANDLE file = openShared(path, followLink);
    if (file == INVALID_HANDLE_VALUE)
        return PhotoIdentity();
    const PhotoIdentity identity = identityOfHandle(file);
    CloseHandle(file);
    return identity;
}

bool timesTellRewrites(qintptr openFile, const PhotoIdentity &identity)
{
    wchar_t fileSystem[MAX_PATH + 1] = {};
    if (GetVolumeInformationByHandleW(HANDLE(openFile), nullptr, 0, nullptr, nullptr, nullptr,
                                      fileSystem, MAX_PATH + 1) &&
        QString::fromWCharArray(fileSystem).contains(QLatin1String("FAT"), Qt::CaseInsensitive))
        return false; // FAT32 and exFAT: no change time at all
    return !identity.hasCoarseTimes();
}

PhotoClaim::PhotoClaim(const QString &path, Links links, Purpose purpose)
    : followLink(links == Links::Follow)
{
    real = followLink ? QFileInfo(path).canonicalFilePath() : QFileInfo(path).absoluteFilePath();
    const QString opened = real.isEmpty() ? path : real;
    HANDLE file = openShared(opened, followLink);
    if (file != INVALID_HANDLE_VALUE && !followLink) {
        if (isLink(file)) {
            CloseHandle(file);
            state = Status::Link;
            return;
        }
        // Any other reparse point is read as the file it is (the first open,
        // of the point itself, would not fetch a file on demand).
        CloseHandle(file);
        file = openShared(opened);
    }
    if (file == INVALID_HANDLE_VALUE) {
        error = QCoreApplication::translate("Tiltmend", "cannot open it (error %1)")
                    .arg(GetLastError());
        return;
    }
    handle = qintptr(file);
    if (GetFileType(file) != FILE_TYPE_DISK) {
        state = Status::NotRegular;
        return;
    }
    // Windows locks are mandatory: a lock on the photo's bytes would keep the
    // tools from reading them. One byte far past the end of any photo is locked.
    OVERLAPPED beyondThePhoto = {};
    beyondThePhoto.OffsetHigh = 0x7FFFFFFF;
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                    &beyondThePhoto)) {
        state = Status::Busy;
        return;
    }
    recorded = identityOfHandle(file);
    state = Status::Claimed;
    recordContent(purpose);
}

PhotoClaim::~PhotoClaim()
{
    prepareReplacement();
}

void PhotoClaim::prepareReplacement()
{
    if (handle != -1)
        CloseHandle(HANDLE(handle)); // closing releases the lock
    handle = -1;
}

#else

namespace {

PhotoIdentity identityOfStat(const struct stat &info)
{
    PhotoIdentity identity;
    identity.device = quint64(info.st_dev);
    identity.file = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return identity;
}

} // namespace

PhotoIdentity identityOf(const QString &path, bool followLink)
{
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    if ((followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0)
        return PhotoIdentity();
    return identityOfStat(info);
}

bool timesTellRewrites(qintptr openFile, const PhotoIdentity &identity)
{
#ifdef Q_OS_LINUX
    struct statfs info;
    if (::fstatfs(int(openFile), &info) == 0)
        switch (static_cast<unsigned long>(info.f_type)) {
        case 0x4D44UL:     // FAT
        case 0x2011BAB0UL: // exFAT
        case 0x65735546UL: // FUSE: exfat-fuse, ntfs-3g, sshfs and the like make up their times
            return false;
        default:
            break;
        }
#else
    Q_UNUSED(openFile)
#endif
    return !identity.hasCoarseTimes();
}

PhotoClaim::PhotoClaim(const QString &path, Links links, Purpose purpose)
    : followLink(links == Links::Follow)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // A followed link turns its target; any other path is the file's own.
    // Opening it without following a link tells the two apart, at no cost for
    // the photos of a run, which are no links (resolving each folder of every
    // path would cost a system call apiece). A link found in a tree is never
    // followed, also when it took a photo's place after the tree was read.
    real = QFileInfo(path).absoluteFilePath();
    int fd = ::open(QFile::encodeName(real).constData(), flags | O_NOFOLLOW);
    if (fd < 0 && (errno == ELOOP || errno == EMLINK)) {
        if (!followLink) {
            state = Status::Link;
            return;
        }
        real = QFileInfo(path).canonicalFilePath();
        fd = ::open(QFile::encodeName(real.isEmpty() ? path : real).constData(), flags);
    }
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    handle = fd;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        state = Status::NotRegular;
        return;
    }
    // flock, not fcntl locks: those are dropped when any descriptor of the file
    // in this process closes, as the reader's do.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        state = errno == EWOULDBLOCK ? Status::Busy : Status::Unreadable;
        error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    recorded = identityOfStat(info);
    state = Status::Claimed;
    recordContent(purpose);
}

PhotoClaim::~PhotoClaim()
{
    if (handle != -1)
        ::close(int(handle));
}

void PhotoClaim::prepareReplacement()
{
#ifdef Q_OS_LINUX
    // A writer that has the photo open, or opens it from now on, could write
    // after the replacement into the file it opened, a change no check before
    // the rename can see. A read lease cannot be had while a writer holds the
    // photo open (that is taken for a change), and any open for writing breaks
    // it; such a writer waits in its open until the check lets go, for the few
    // moments until the replacement. Where no lease is had for another cause
    // (another user's photo, a file system without leases), as before. The
    // break is told by a signal: one that is ignored, sent to no one.
    if (state != Status::Claimed || leased || leaseBroken)
        return;
    const int fd = int(handle);
    if (::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        leased = true;
        ::fcntl(fd, F_SETOWN, 0);
    } else {
        leaseBroken = errno == EAGAIN;
    }
#endif
}

#endif

bool PhotoClaim::leaseHeld() const
{
#ifdef Q_OS_LINUX
    if (leased && ::fcntl(int(handle), F_GETLEASE) != F_RDLCK) {
        // Broken: the writer may go on at once.
        ::fcntl(int(handle), F_SETLEASE, F_UNLCK);
        leased = false;
        leaseBroken = true;
    }
#endif
    return !leaseBroken;
}

void PhotoClaim::recordContent(Purpose purpose)
{
    // Where the times cannot show a rewrite that put the old time back, the
    // bytes must; a photo that is only looked at needs neither.
    byContent = purpose == Purpose::Turn && !timesTellRewrites(handle, recorded);
    if (byContent)
        digest = contentDigest(real, handle);
}

bool PhotoClaim::unchanged() const
{
    if (state != Status::Claimed || identityOf(real, followLink) != recorded)
        return false;
    if (byContent && (digest == 0 || contentDigest(real, handle) != digest))
        return false;
    // Last, so that only the rename comes after it.
    return leaseHeld();
}

void PhotoClaim::noteSecondName()
{
    PhotoIdentity now = identityOf(real, followLink);
    const qint64 changedNs = now.changedNs;
    now.changedNs = recorded.changedNs;
    if (now == recorded)
        recorded.changedNs = changedNs;
}
