// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a file's bytes a block at a time, never holding them whole.

#include "engine/fileblocks.h"

#include <algorithm>

#include <QByteArray>
#include <QFile>

bool appendRange(QFile &source, qint64 from, qint64 size, QFile &target, int blockSize)
{
    QByteArray block(qMax(blockSize, 1), Qt::Uninitialized);
    qint64 at = target.size();
    const qint64 end = at + size;
    if (!source.seek(from))
        return false;
    while (at < end) {
        const qint64 count = qMin<qint64>(block.size(), end - at);
        if (source.read(block.data(), count) != count)
            return false;
        const bool zeros = std::all_of(block.constData(), block.constData() + count,
                                       [](char byte) { return byte == 0; });
        if (!zeros && (!target.seek(at) || target.write(block.constData(), count) != count))
            return false;
        at += count;
    }
    // A trailer that ends in zeros ends in a hole: the size says where it ends.
    return target.size() == end || target.resize(end);
}

bool moveFileTail(QFile &file, qint64 from, qint64 by, int windowSize)
{
    QByteArray window(qMax(windowSize, 1), Qt::Uninitialized);
    for (qint64 end = file.size(); end > from;) {
        const qint64 start = qMax(from, end - window.size());
        const qint64 count = end - start;
        if (!file.seek(start) || file.read(window.data(), count) != count ||
            !file.seek(start + by) || file.write(window.constData(), count) != count)
            return false;
        end = start;
    }
    return true;
}
