#include "engine/photoclaim.h"

#include <cerrno>
#include <cstring>

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#endif

#ifdef Q_OS_WIN

namespace {

HANDLE openShared(const QString &path)
{
    // Others may still read, write, rename and delete it: the lock below is
    // what keeps other runs out.
    return CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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
    identity.modifiedNs =
        ((qint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime) *
        100;
    identity.changedNs = basic.ChangeTime.QuadPart * 100;
    return identity;
}

} // namespace

PhotoIdentity identityOf(const QString &path)
{
    const HANDLE file = openShared(path);
    if (file == INVALID_HANDLE_VALUE)
        return PhotoIdentity();
    const PhotoIdentity identity = identityOfHandle(file);
    CloseHandle(file);
    return identity;
}

PhotoClaim::PhotoClaim(const QString &path)
{
    real = QFileInfo(path).canonicalFilePath();
    const HANDLE file = openShared(real.isEmpty() ? path : real);
    if (file == INVALID_HANDLE_VALUE) {
        error = QStringLiteral("cannot open it (error %1)").arg(GetLastError());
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
}

PhotoClaim::~PhotoClaim()
{
    yieldForReplacement();
}

void PhotoClaim::yieldForReplacement()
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

PhotoIdentity identityOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return PhotoIdentity();
    return identityOfStat(info);
}

PhotoClaim::PhotoClaim(const QString &path)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // A link turns its target; any other path is the file's own. Opening it
    // without following a link tells the two apart, at no cost for the photos
    // of a run, which are no links (resolving each folder of every path would
    // cost a system call apiece).
    real = QFileInfo(path).absoluteFilePath();
    int fd = ::open(QFile::encodeName(real).constData(), flags | O_NOFOLLOW);
    if (fd < 0 && (errno == ELOOP || errno == EMLINK)) {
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
}

PhotoClaim::~PhotoClaim()
{
    if (handle != -1)
        ::close(int(handle));
}

void PhotoClaim::yieldForReplacement() {}

#endif

bool PhotoClaim::unchanged() const
{
    return state == Status::Claimed && identityOf(real) == recorded;
}
