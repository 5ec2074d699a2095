// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QVector>

#include "metadata/tiffreader.h"

class QFile;

/// The opening bytes of the APP1 payloads that hold EXIF and XMP.
inline const QByteArray exifSignature("Exif\0\0", 6);
inline const QByteArray xmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);

/// One marker segment of a JPEG header: `start` is the offset of its FF byte,
/// `size` counts marker, length and payload.
struct JpegSegment
{
    int marker;
    int start;
    int size;
    int payloadStart() const { return start + 4; }
    int end() const { return start + size; }
};

/// The segments from SOI up to the first start-of-scan (excluded); empty when
/// the bytes do not start a JPEG or a segment runs past them.
QVector<JpegSegment> headerSegments(const QByteArray &jpeg);

/// Offset just past the end-of-image marker of the primary image, walking its
/// scans; -1 when the image does not end properly.
int primaryImageEnd(const QByteArray &jpeg);

/// primaryImageEnd() of the JPEG in `file`, whose start up to its first scan
/// is `head`, read a window at a time rather than whole.
qint64 primaryImageEnd(QFile &file, const QByteArray &head, int windowSize = 64 * 1024);

/// The start of the JPEG in `file`, read in growing steps until it holds every
/// header segment (or the whole file, when it never does).
QByteArray readJpegHeader(QFile &file);

/// Whether any Huffman table of the header differs from the standard example
/// tables, that is, the encoder optimised them.
bool hasOptimisedTables(const QByteArray &jpeg);

/// Width and height from the frame header; invalid when there is none.
QSize frameSize(const QByteArray &jpeg);

/// The size of the frame's blocks that jpegtran moves whole (its iMCU): 8
/// pixels times the largest sampling factors; invalid without a frame header.
QSize mcuSize(const QByteArray &jpeg);

/// Whether the primary image is coded progressively (SOF2).
bool isProgressive(const QByteArray &jpeg);

/// Reads and writes TIFF values inside a byte array, in the byte order its
/// header names; every access is checked against the array.
class TiffView
{
public:
    TiffView(QByteArray &bytes, int tiffStart, int tiffEnd);

    bool isValid() const { return valid; }
    int start() const { return base; }
    bool fits(qint64 offset, qint64 length) const;
    quint16 u16(qint64 offset) const;
    quint32 u32(qint64 offset) const;
    void put16(qint64 offset, quint16 value);
    void put32(qint64 offset, quint32 value);

    struct Entry
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        qint64 valueOffset; ///< TIFF offset of the value, inline or pointed to; -1 if outside
    };
    /// The entries of the directory at TIFF offset `ifd`; `next` receives the
    /// offset of the following directory (0 for none).
    QVector<Entry> directory(quint32 ifd, quint32 *next = nullptr) const;
    quint32 firstDirectory() const { return u32(4); }
    /// A SHORT or LONG value of an entry, or -1.
    qint64 number(const Entry &entry) const;
    /// Writes a SHORT or LONG value; false when it does not fit the entry's type.
    bool setNumber(const Entry &entry, quint32 value);

private:
    /// A reader of the bytes as they are now: a write may move them.
    TiffReader reader() const;

    QByteArray &data;
    int base;
    int end;
    bool big = false;
    bool valid = false;
};
