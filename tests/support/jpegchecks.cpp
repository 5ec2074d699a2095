// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/jpegchecks.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QProcess>

#include "engine/jpegstructure.h"
#include "support/photobuilder.h"

namespace {

// Takes JPEGs apart so that tests can compare them: stored pixels, colour differences, EXIF sizes,
// thumbnails and raw segments. Pixels are read by Qt with its automatic turning off, while
// dimensionsOf and thumbnailOf walk the EXIF segments through forEachExif and a TiffView.
// jpegtranOutput supplies the real tool's result as a reference.
QImage readStored(QImageReader &reader)
{
    reader.setAutoTransform(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

/// Calls `visit` with the TIFF structure of each EXIF segment of `jpeg` until
/// it returns false.
template <typename Visit> void forEachExif(QByteArray jpeg, Visit visit)
{
    // XMP uses marker 0xE1 too, hence the check for "Exif"; that name and two zero bytes take 6
    // bytes, and the TIFF header follows.
    for (const JpegSegment &segment : headerSegments(jpeg))
        if (segment.marker == 0xE1 && jpeg.mid(segment.payloadStart(), 4) == "Exif" &&
            !visit(TiffView(jpeg, segment.payloadStart() + 6, segment.end())))
            return;
}

} // namespace

QImage storedPixels(const QString &path)
{
    QImageReader reader(path);
    return readStored(reader);
}

QImage storedPixelsOf(const QByteArray &jpeg)
{
    // QBuffer wants an array it may change, so it gets a copy, which has to outlive the reader.
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readStored(reader);
}

int maxDifference(const QImage &a, const QImage &b)
{
    // A channel differs by 255 at most, so 256 exceeds every real difference.
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // For (220, 30, 30) against (217, 36, 30) the channels differ by 3, 6 and 0, so the
            // pixel counts as 6.
            worst = qMax(worst, qMax(qAbs(qRed(p) - qRed(q)),
                                     qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    return worst;
}

bool closeTo(QRgb a, QRgb b, int below)
{
    // The limit itself is excluded: with below = 10 a difference of 9 passes and 10 does not.
    return qAbs(qRed(a) - qRed(b)) < below && qAbs(qGreen(a) - qGreen(b)) < below &&
           qAbs(qBlue(a) - qBlue(b)) < below;
}

ExifRecord exifOf(const QString &path)
{
    const QByteArray bytes = readFile(path);
    ExifRecord record;
    parseExif(reinterpret_cast<const unsigned char *>(bytes.constData()), quint32(bytes.size()),
              record);
    return record;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray app1Of(const QByteArray &jpeg, int *start)
{
    // Needs a JPEG with an APP1 segment; whichever comes first is taken, be it EXIF or XMP.
    const int at = jpeg.indexOf(QByteArray("\xFF\xE1", 2));
    if (start)
        *start = at;
    // The length is big-endian and counts its own two bytes but not the marker: 00 10 means 16,
    // and 18 bytes are returned.
    const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
    return jpeg.mid(at, length + 2);
}

Dimensions dimensionsOf(const QByteArray &jpeg)
{
    Dimensions d;
    forEachExif(jpeg, [&](const TiffView &tiff) {
        for (const TiffView::Entry &entry : tiff.directory(tiff.firstDirectory())) {
            if (entry.tag == 0x0100)
                d.width = tiff.number(entry);
            if (entry.tag == 0x0101)
                d.height = tiff.number(entry);
            if (entry.tag == 0x8769)
                for (const TiffView::Entry &sub : tiff.directory(quint32(tiff.number(entry)))) {
                    if (sub.tag == 0xA002)
                        d.pixelX = tiff.number(sub);
                    if (sub.tag == 0xA003)
                        d.pixelY = tiff.number(sub);
                }
        }
        // Going on means that a later EXIF segment's sizes replace those of an earlier one.
        return true;
    });
    return d;
}

QByteArray thumbnailOf(const QByteArray &jpeg)
{
    QByteArray thumbnail;
    forEachExif(jpeg, [&](const TiffView &tiff) {
        // The thumbnail is described by the second directory, so IFD0 is read just for the link to
        // it.
        quint32 ifd1 = 0;
        tiff.directory(tiff.firstDirectory(), &ifd1);
        qint64 offset = -1, length = -1;
        for (const TiffView::Entry &entry : tiff.directory(ifd1)) {
            if (entry.tag == 0x0201)
                offset = tiff.number(entry);
            if (entry.tag == 0x0202)
                length = tiff.number(entry);
        }
        // The stored offset counts from the TIFF header, so the header's place in the file is
        // added.
        thumbnail = jpeg.mid(int(tiff.start() + offset), int(length));
        return false; // the first EXIF segment holds it
    });
    return thumbnail;
}

QByteArray jpegtranOutput(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start("jpegtran", arguments);
    process.write(input);
    // jpegtran reads its input to the end, so without closing the channel it would keep waiting.
    process.closeWriteChannel();
    process.waitForFinished();
    return process.readAllStandardOutput();
}
