// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>

#include "metadata/exifreader.h"

/// A photo's bytes for the EXIF reader: only its head and its last bytes are
/// read, with plain reads into memory, growing only when the reader needs more.
class PhotoFile
{
public:
    explicit PhotoFile(const QString &path);
    /// A photo that is open already: `openFile` (a file descriptor, -1 for
    /// none) is read where the system reads at an offset of one, and not
    /// closed; its `size`, when the caller has it, is not asked for again.
    PhotoFile(const QString &path, qintptr openFile, qint64 size = -1);
    PhotoFile(const PhotoFile &) = delete;
    PhotoFile &operator=(const PhotoFile &) = delete;

    bool isOpen() const { return opened; }
    QString errorString() const { return file.errorString(); }
    /// The bytes read so far from the start of the file (after readExif(), at
    /// least those the reader looked at), and how many.
    const unsigned char *data() const;
    quint32 size() const;

    /// Runs the EXIF reader over the bytes. A file that another program
    /// shrinks meanwhile gives `intact` false and ExifCorrupt; ExifNeedsMore
    /// when the reader would look further into the file than a bounded
    /// window of its head and its end.
    int readExif(ExifRecord &record, bool &intact);

    /// Whether a read so far had to wait for the disk (known on Linux; false
    /// elsewhere).
    bool waitedForDisk() const { return waited; }

    /// Asks the system to read the parts of the photo at `path` that
    /// readExif() reads first, without waiting for them: on a cold disk the
    /// photos a run looks at next are read while it looks at one.
    static void readAhead(const QString &path);

    /// The first read's size, for tests: the reader's needs beyond it are met
    /// by further reads.
    static void setFirstReadSize(int bytes);

private:
    bool openByPath();
    /// Reads `count` bytes at `offset` into `into`; false when fewer came.
    /// `nextCount` bytes at `nextOffset` are asked for at once when the read
    /// waits for the disk.
    bool readAt(qint64 offset, int count, QByteArray &into, qint64 nextOffset = 0,
                qint64 nextCount = 0);

    QFile file;
    int descriptor = -1; ///< what is read: the borrowed one, or the file's own
    bool opened = false;
    QByteArray head;
    QByteArray tail;
    qint64 length = 0;
    bool waited = false;
};
