// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

/// One directory entry; `value` holds the value bytes in the builder's byte
/// order and is stored inline when it fits into four bytes.
struct TiffEntry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;
};

/// Builds the TIFF structure of an EXIF segment: IFD0 and, when it has
/// entries, the Exif sub-directory with its pointer.
class TiffBuilder
{
public:
    explicit TiffBuilder(bool bigEndian = false) : big(bigEndian) {}

    TiffBuilder &add(const TiffEntry &entry);
    TiffBuilder &addExif(const TiffEntry &entry);
    /// An IFD1 pointing at `jpeg`, stored as the last part of the structure.
    TiffBuilder &setThumbnail(const QByteArray &jpeg);
    QByteArray build() const;

    QByteArray u16(quint16 value) const;
    QByteArray u32(quint32 value) const;
    TiffEntry shortEntry(quint16 tag, const QVector<quint16> &values) const;
    TiffEntry longEntry(quint16 tag, quint32 value) const;
    TiffEntry asciiEntry(quint16 tag, const QByteArray &text) const;
    TiffEntry undefinedEntry(quint16 tag, const QByteArray &bytes) const;

private:
    QByteArray directory(QVector<TiffEntry> entries, QByteArray &data, quint32 dataStart,
                         quint32 next = 0) const;
    bool big;
    QVector<TiffEntry> ifd0;
    QVector<TiffEntry> exif;
    QByteArray thumbnail;
};

/// FF E1, the big-endian length and the payload.
QByteArray app1Segment(const QByteArray &payload);
/// "Exif\0\0" followed by the TIFF structure.
QByteArray exifPayload(const QByteArray &tiff);
/// A byte sequence the EXIF reader accepts as a JPEG: SOI, the segments, EOI.
QByteArray fakeJpeg(const QByteArray &segments);

/// A real JPEG of `image` (4:2:0 as Qt writes it) with `segments` right after SOI.
QByteArray encodeJpeg(const QImage &image, const QByteArray &segments = QByteArray(),
                      int quality = 90);
/// An image whose four quarters have different colours, so that a turn shows.
QImage quarterPattern(int width, int height);
/// The colours of quarterPattern's quarters: top left, top right, bottom left, bottom right.
extern const QRgb quarterColours[4];

/// EXIF as a camera writes it: Make and Orientation in IFD0, DateTimeOriginal
/// and a MakerNote in the Exif sub-directory. `orientation` 0 leaves the tag out.
QByteArray cameraExifSegment(quint16 orientation,
                             const QByteArray &dateTime = "2021:06:15 10:30:00",
                             bool bigEndian = false);

/// EXIF that Qt's image reader takes (IFD0 with `orientation`) and ours
/// refuses: the Exif sub-directory claims more entries than the file holds.
QByteArray brokenSubDirectorySegment(quint16 orientation);

/// A photo of `primary` with a multi-picture index for itself and one
/// attached image of `attached`, which follows it as the trailer.
QByteArray multiPictureFile(const QImage &primary, const QImage &attached);
/// The attached image of a file that multiPictureFile made (or a turned copy).
QByteArray attachedImageOf(const QByteArray &file);

/// An XMP APP1 segment whose packet holds `body` inside its rdf:Description.
QByteArray xmpSegment(const QByteArray &body);

/// Writes an executable shell script: a stand-in tool for faults the real ones
/// cannot be made to show.
void writeScript(const QString &path, const QByteArray &body);

/// Writes bytes to a file; fails the program when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
