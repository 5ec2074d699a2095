// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/photofile.h"

#include <atomic>
#include <cerrno>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace {

// Most photos keep their EXIF within the first few kilobytes, and end with
// their end marker; a photo with more ahead of its EXIF, or data after its
// image, is read further.
int firstReadSize = 4 * 1024;
constexpr int tailSize = 512;
// Beyond this much of its head and of its end, what the reader would look at
// is left to the image reader: memory stays bounded, whatever follows the
// image (an attachment of gigabytes, a file of zeros).
constexpr qint64 largestRead = 16 * 1024 * 1024;

/// A part of a file that is read next.
struct NextPart
{
    qint64 offset = 0;
    qint64 count = 0;
};

#ifdef Q_OS_UNIX
/// Asks the system to start reading `part`, so that on a cold disk it is under
/// way while the part before it is read.
void askAhead(int descriptor, const NextPart &part)
{
    if (part.count > 0)
        posix_fadvise(descriptor, off_t(part.offset), off_t(part.count), POSIX_FADV_WILLNEED);
}
#endif

/// Reads at `offset` without moving the file's position where the system can:
/// one call instead of two, for each part of every photo a run looks at. When
/// the read is to wait for the disk, `waited` becomes true and the system is
/// asked for `next` first; where the system cannot tell, it is asked anyway.
qint64 readFileAt(QFile &file, int descriptor, qint64 offset, char *into, qint64 count,
                  bool &waited, const NextPart &next)
{
#ifdef Q_OS_UNIX
    Q_UNUSED(file)
#if defined(Q_OS_LINUX) && defined(RWF_NOWAIT)
    // A file system that cannot tell says so once, and is not asked again.
    static std::atomic<bool> canTell{true};
    if (canTell) {
        iovec part{into, size_t(count)};
        const ssize_t got = ::preadv2(descriptor, &part, 1, off_t(offset), RWF_NOWAIT);
        if (got >= 0)
            return got;
        if (errno == EAGAIN)
            waited = true;
        else if (errno == EOPNOTSUPP || errno == ENOSYS)
            canTell = false;
    }
#else
    Q_UNUSED(waited)
#endif
    askAhead(descriptor, next);
    return ::pread(descriptor, into, size_t(count), off_t(offset));
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(waited)
    Q_UNUSED(next)
    return file.seek(offset) ? file.read(into, count) : -1;
#endif
}

quint32 clamped(qint64 size)
{
    return quint32(qMin<qint64>(size, std::numeric_limits<quint32>::max()));
}

} // namespace

void PhotoFile::readAhead(const QString &path)
{
#ifdef Q_OS_UNIX
    // Not blocking: a name that is not a regular file by now is passed over.
    // Nor a link: the run will not follow it either.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        askAhead(fd, {0, firstReadSize});
        askAhead(fd, {qMax<qint64>(0, info.st_size - tailSize), tailSize});
    }
    ::close(fd);
#else
    Q_UNUSED(path)
#endif
}

void PhotoFile::setFirstReadSize(int bytes)
{
    firstReadSize = bytes;
}

PhotoFile::PhotoFile(const QString &path) : file(path)
{
    openByPath();
}

PhotoFile::PhotoFile(const QString &path, qintptr openFile, qint64 size) : file(path)
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (openFile >= 0 && (size >= 0 || ::fstat(int(openFile), &info) == 0)) {
        descriptor = int(openFile);
        opened = true;
        length = size >= 0 ? size : info.st_size;
        return;
    }
#else
    Q_UNUSED(openFile)
    Q_UNUSED(size)
#endif
    openByPath();
}

bool PhotoFile::openByPath()
{
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    opened = true;
    descriptor = file.handle();
    length = file.size();
    return true;
}

const unsigned char *PhotoFile::data() const
{
    return reinterpret_cast<const unsigned char *>(head.constData());
}

quint32 PhotoFile::size() const
{
    return clamped(head.size());
}

bool PhotoFile::readAt(qint64 offset, int count, QByteArray &into, qint64 nextOffset,
                       qint64 nextCount)
{
    into.resize(count);
    qint64 got = 0;
    while (got < count) {
        const qint64 n = readFileAt(file, descriptor, offset + got, into.data() + got, count - got,
                                    waited, {nextOffset, nextCount});
        if (n <= 0)
            break;
        got += n;
    }
    into.resize(int(got));
    return got == count;
}

int PhotoFile::readExif(ExifRecord &record, bool &intact)
{
    intact = true;
    const quint32 whole = clamped(length);
    if (head.size() == qint64(whole))
        return parseExif(data(), whole, record);
    for (qint64 want = firstReadSize;; want *= 4) {
        if (want > largestRead)
            return ExifNeedsMore;
        const int headCount = int(qMin<qint64>(want, whole));
        const int tailCount =
            int(qMin<qint64>(want == firstReadSize ? tailSize : want, whole - headCount));
        // A head that is to wait for the disk has the tail read meanwhile.
        if (!readAt(0, headCount, head, whole - tailCount, tailCount) ||
            !readAt(whole - tailCount, tailCount, tail)) {
            // Shorter than it was a moment ago: another program is changing it.
            intact = false;
            record = ExifRecord();
            return ExifCorrupt;
        }
        if (headCount + tailCount == qint64(whole)) {
            head += tail;
            tail.clear();
            return parseExif(data(), whole, record);
        }
        const ExifBytes parts{data(), quint32(headCount),
                              reinterpret_cast<const unsigned char *>(tail.constData()),
                              whole - quint32(tailCount), whole};
        const int code = parseExifParts(parts, record);
        if (code != ExifNeedsMore)
            return code;
    }
}
