// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QFile;

/// A forward walk over bytes held in memory or lying in a file. A file is read
/// a window at a time into one buffer, so that walking a photo of many
/// megabytes costs no more memory than the window.
class ByteWindow
{
public:
    explicit ByteWindow(const QByteArray &bytes);
    /// `file` is open for reading and read `windowSize` bytes at a time.
    ByteWindow(QFile &file, int windowSize);

    qint64 size() const { return total; }
    /// The byte at `at`, or -1 when there is none (past the end, or a read failed).
    int byteAt(qint64 at);
    /// The offset of the first FF byte at `from` or after it, or -1.
    qint64 nextFF(qint64 from);

private:
    /// Makes the window hold `at`; false when it cannot.
    bool cover(qint64 at);

    QFile *file = nullptr;
    QByteArray buffer;
    const char *data = nullptr;
    qint64 start = 0;
    qint64 count = 0;
    qint64 total = 0;
};
