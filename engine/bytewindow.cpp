// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bytewindow.h"

#include <cstring>

#include <QFile>

// Finds bytes through cover(), which reads a new window starting at the asked offset when the
// current one misses it. Bytes in memory form one window over everything; they are not copied, so
// they must outlive this object.
ByteWindow::ByteWindow(const QByteArray &bytes)
    : data(bytes.constData()), count(bytes.size()), total(bytes.size())
{
}

ByteWindow::ByteWindow(QFile &source, int windowSize)
    : file(&source), buffer(qMax(windowSize, 1), Qt::Uninitialized), total(source.size())
{
}

bool ByteWindow::cover(qint64 at)
{
    if (at >= start && at < start + count)
        return true;
    if (!file || at < 0 || at >= total || !file->seek(at))
        return false;
    const qint64 read = file->read(buffer.data(), qMin<qint64>(buffer.size(), total - at));
    if (read <= 0)
        return false;
    data = buffer.constData();
    start = at;
    count = read;
    return true;
}

int ByteWindow::byteAt(qint64 at)
{
    return cover(at) ? uchar(data[at - start]) : -1;
}

qint64 ByteWindow::nextFF(qint64 from)
{
    while (cover(from)) {
        const qint64 offset = from - start;
        const void *found = std::memchr(data + offset, 0xFF, size_t(count - offset));
        if (found)
            return start + (static_cast<const char *>(found) - data);
        // Moves on to the first byte past this window; cover() then reads the next window or, at
        // the end, stops the loop.
        from = start + count;
    }
    return -1;
}
