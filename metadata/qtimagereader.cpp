// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/qtimagereader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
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

Sketch sketchWithQt(const QString &path, const QByteArray &bytes, int side)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QFile file(path);
    QIODevice *device = bytes.isEmpty() ? static_cast<QIODevice *>(&file) : &buffer;
    if (!device->open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(device, "jpeg");
    // No turn by the photo's own value: the sketch shows the pixels as stored.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || side <= 0)
        return {};
    // Asked for an eighth or less, the JPEG reader decodes at that scale; a
    // low quality lets it take the fast integer transform.
    reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    reader.setQuality(1);
    const QImage image = reader.read().convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull())
        return {};
    Sketch sketch;
    sketch.width = image.width();
    sketch.height = image.height();
    sketch.grey.reserve(sketch.width * sketch.height);
    for (int y = 0; y < sketch.height; ++y)
        sketch.grey.append(reinterpret_cast<const char *>(image.constScanLine(y)), sketch.width);
    return sketch;
}
