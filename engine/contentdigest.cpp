// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/contentdigest.h"

#include <cstring>
#include <vector>

#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

/// Folds 64 bits into a running digest: a multiply and a rotation, enough to
/// tell one version of a photo from another at memory speed.
inline quint64 fold(quint64 digest, quint64 word)
{
    digest ^= word * 0x9E3779B97F4A7C15ULL;
    digest = (digest << 29) | (digest >> 35);
    return digest * 0xBF58476D1CE4E5B9ULL;
}

/// A running digest of bytes given in pieces of any size: their 64-bit words
/// folded in, the bytes left over one by one at the end, then where they end.
class Digest
{
public:
    void add(const char *bytes, qint64 count)
    {
        qint64 i = 0;
        if (pendingSize > 0) { // a word begun in the last piece is completed first
            i = qMin(qint64(8 - pendingSize), count);
            std::memcpy(pending + pendingSize, bytes, size_t(i));
            pendingSize += int(i);
            if (pendingSize < 8)
                return;
            digest = fold(digest, wordAt(pending));
            pendingSize = 0;
        }
        for (; i + 8 <= count; i += 8)
            digest = fold(digest, wordAt(bytes + i));
        if (i < count) { // fewer than 8 left, and nothing pending
            pendingSize = int(count - i);
            std::memcpy(pending, bytes + i, size_t(pendingSize));
        }
    }
    quint64 end(qint64 offset) const
    {
        quint64 result = digest;
        for (int i = 0; i < pendingSize; ++i)
            result = fold(result, quint8(pending[i]));
        return fold(result, quint64(offset)) | 1; // never 0, which says "not read"
    }

private:
    static quint64 wordAt(const char *bytes)
    {
        quint64 word;
        std::memcpy(&word, bytes, 8);
        return word;
    }

    quint64 digest = 0x84222325CBF29CE4ULL;
    char pending[8] = {};
    int pendingSize = 0;
};

/// Reads `count` bytes at `offset` into `into`: through `descriptor` where
/// there is one (Unix), else from `file`. Returns what it read, -1 on failure.
qint64 readChunk(qintptr descriptor, QFile &file, qint64 offset, char *into, qint64 count)
{
#ifdef Q_OS_UNIX
    if (descriptor >= 0)
        return ::pread(int(descriptor), into, size_t(count), off_t(offset));
#else
    Q_UNUSED(descriptor)
#endif
    return file.seek(offset) ? file.read(into, count) : -1;
}

/// The digests of the file's bytes from `from` on and from `split` on (where
/// `split` is at or after `from`), read once; {0, 0} when it could not be read.
QPair<quint64, quint64> digestsOf(const QString &path, qintptr openFile, qint64 from, qint64 split)
{
    QFile file(path);
#ifdef Q_OS_UNIX
    const qintptr descriptor = openFile;
#else
    Q_UNUSED(openFile)
    const qintptr descriptor = -1; // a Windows handle may be closed already: the path is read
#endif
    if (descriptor < 0 && !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {0, 0};
    constexpr qint64 chunkSize = 1 << 20;
    std::vector<char> chunk(static_cast<size_t>(chunkSize));
    Digest all;
    Digest tail;
    qint64 offset = from;
    for (;;) {
        const qint64 got = readChunk(descriptor, file, offset, chunk.data(), chunkSize);
        if (got < 0)
            return {0, 0};
        if (got == 0)
            break;
        all.add(chunk.data(), got);
        const qint64 skip = qBound(qint64(0), split - offset, got);
        tail.add(chunk.data() + skip, got - skip);
        offset += got;
    }
    return {all.end(offset), tail.end(offset)};
}

} // namespace

quint64 contentDigest(const QString &path, qintptr openFile, qint64 from)
{
    return digestsOf(path, openFile, from, from).first;
}

QPair<quint64, quint64> contentDigests(const QString &path, qintptr openFile, qint64 split)
{
    return digestsOf(path, openFile, 0, split);
}
