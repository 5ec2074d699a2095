// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QFile;

/// Appends the range [`from`, `from` + `size`) of `source` to the end of `target`
/// a block at a time; blocks of zeros become holes where the file system keeps
/// them, so that a sparse trailer stays sparse. False when a read or write failed.
bool appendRange(QFile &source, qint64 from, qint64 size, QFile &target,
                 int blockSize = 1024 * 1024);

/// Moves the bytes of `file` from `from` to its end `by` bytes further on, a
/// window at a time from the end, so that none is overwritten before it has
/// moved; the file grows by `by`. False when a read or write failed.
bool moveFileTail(QFile &file, qint64 from, qint64 by, int windowSize = 256 * 1024);
