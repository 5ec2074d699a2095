// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/qtimagereader.h"

#include <QFile>
#include <QImageReader>

ImageReading readImageWithQt(const QString &path, qintptr openFile)
{
    ImageReading reading;
    QFile file(path);
#ifdef Q_OS_UNIX
    // The claim's own descriptor, which never blocks: opening the path again
    // could wait for ever on a file of the kernel's, and may meet another file.
    const bool opened = openFile >= 0 ? file.open(int(openFile), QIODevice::ReadOnly,
                                                  QFileDevice::DontCloseHandle) &&
                                            file.seek(0)
                                      : file.open(QIODevice::ReadOnly);
#else
    Q_UNUSED(openFile)
    const bool opened = file.open(QIODevice::ReadOnly);
#endif
    if (!opened) {
        reading.error = file.errorString();
        return reading;
    }
    QImageReader reader(&file);
    // The header only: its size tells a photo the reader can read, and its
    // metadata the turn; decoding the image would tell nothing more.
    reading.read = reader.canRead() && reader.size().isValid();
    if (reading.read) {
        reading.transformation = int(reader.transformation());
        reading.format = QString::fromLatin1(reader.format());
    } else {
        reading.unsupported = reader.error() == QImageReader::UnsupportedFormatError;
        if (reader.error() != QImageReader::UnknownError)
            reading.error = reader.errorString();
    }
    return reading;
}
