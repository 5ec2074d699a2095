// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/jpegstructure.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <QFile>

#include "engine/bytewindow.h"

namespace {

// Reads the marker structure of a JPEG, and TIFF values in a byte array, without decoding any
// image data. headerSegments() lists what comes before the first scan, and the functions for
// tables, frame and image end build on that list, so an empty list makes them find nothing. To
// find the image end, imageEndAfter() carries on from the last header segment through a ByteWindow
// and has nextMarkerAfterScan() skip the data of each scan. TiffView stands apart: it keeps a
// reference to its caller's array, which must outlive it.
int byteAt(const QByteArray &bytes, int at)
{
    return uchar(bytes.at(at));
}

// These markers have no length field, so imageEndAfter() steps over just their two bytes; reading
// a length there would send it to a wrong offset.
bool isStandalone(int marker)
{
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01 || marker == 0xD8;
}

/// Offset of the first marker after entropy-coded data starting at `from`
/// (stuffed zeros and restart markers belong to the data).
qint64 nextMarkerAfterScan(ByteWindow &jpeg, qint64 from)
{
    for (qint64 i = from; i + 1 < jpeg.size(); ++i) {
        // Entropy-coded data is long and has few FF bytes: memchr skips to them.
        i = jpeg.nextFF(i);
        if (i < 0 || i + 1 >= jpeg.size())
            return -1;
        const int next = jpeg.byteAt(i + 1);
        // After FF FF the search moves on by one byte only, so that the second FF can itself be
        // the start of a marker.
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF)
            continue;
        return next < 0 ? -1 : i;
    }
    return -1;
}

/// Walks the primary image's markers and scans from `at`, the end of its header.
qint64 imageEndAfter(ByteWindow &jpeg, qint64 at)
{
    while (at + 1 < jpeg.size()) {
        if (jpeg.byteAt(at) != 0xFF)
            return -1;
        const int marker = jpeg.byteAt(at + 1);
        if (marker < 0)
            return -1;
        if (marker == 0xD9)
            return at + 2;
        // Any number of FF fill bytes may stand before a marker, so this moves on by one byte and
        // not by two.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (isStandalone(marker)) {
            at += 2;
            continue;
        }
        const int high = jpeg.byteAt(at + 2);
        const int low = jpeg.byteAt(at + 3);
        if (high < 0 || low < 0)
            return -1;
        // The length counts its own two bytes but not the marker: FF DA 00 0C moves on by 14
        // bytes, to the first byte of the scan's data.
        at += 2 + (high << 8 | low);
        if (marker == 0xDA) {
            at = nextMarkerAfterScan(jpeg, at);
            if (at < 0)
                return -1;
        }
    }
    return -1;
}

} // namespace

QVector<JpegSegment> headerSegments(const QByteArray &jpeg)
{
    QVector<JpegSegment> segments;
    if (jpeg.size() < 4 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8)
        return segments;
    int at = 2;
    while (at + 4 <= jpeg.size() && byteAt(jpeg, at) == 0xFF) {
        const int marker = byteAt(jpeg, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // The only way out with a list: the header counts as complete once a scan or the end of
        // the image follows.
        if (marker == 0xDA || marker == 0xD9)
            return segments;
        const int size = 2 + (byteAt(jpeg, at + 2) << 8 | byteAt(jpeg, at + 3));
        // Returns nothing rather than the segments so far, because readJpegHeader() takes an empty
        // list as the sign to read more.
        if (at + size > jpeg.size())
            return {};
        segments.append({marker, at, size});
        at += size;
    }
    return {};
}

int primaryImageEnd(const QByteArray &jpeg)
{
    const QVector<JpegSegment> header = headerSegments(jpeg);
    if (header.isEmpty())
        return -1;
    ByteWindow bytes(jpeg);
    return int(imageEndAfter(bytes, header.last().end()));
}

qint64 primaryImageEnd(QFile &file, const QByteArray &head, int windowSize)
{
    const QVector<JpegSegment> header = headerSegments(head);
    if (header.isEmpty())
        return -1;
    ByteWindow bytes(file, windowSize);
    return imageEndAfter(bytes, header.last().end());
}

QByteArray readJpegHeader(QFile &file)
{
    QByteArray head;
    // Tries 64 KiB, 256 KiB, 1 MiB and so on, each time from the start of the file. An empty file
    // skips the loop and gives an empty header.
    for (qint64 want = 64 * 1024; head.size() < file.size(); want *= 4) {
        if (!file.seek(0))
            break;
        head = file.read(want);
        // Fewer bytes than asked for: the whole file, or all that can be read.
        if (head.size() < want || !headerSegments(head).isEmpty())
            break;
    }
    return head;
}

bool hasOptimisedTables(const QByteArray &jpeg)
{
    // The counts per code length of the four example tables that encoders use
    // unless they optimise (ITU T.81, Annex K).
    static const QByteArray standard[] = {
        QByteArray("\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00", 16),
        QByteArray("\x00\x03\x01\x01\x01\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00", 16),
        QByteArray("\x00\x02\x01\x03\x03\x02\x04\x03\x05\x05\x04\x04\x00\x00\x01\x7d", 16),
        QByteArray("\x00\x02\x01\x02\x04\x04\x03\x04\x07\x05\x04\x04\x00\x01\x02\x77", 16)};
    const QVector<JpegSegment> header = headerSegments(jpeg);
    for (const JpegSegment &segment : header) {
        if (segment.marker != 0xC4)
            continue;
        int at = segment.payloadStart();
        // One segment may hold several tables, each made of a byte for class and number, 16
        // counts, and one byte per symbol. The counts of the first standard table add up to 12, so
        // the next table starts 17 + 12 = 29 bytes on.
        while (at + 17 <= segment.end()) {
            const QByteArray counts = jpeg.mid(at + 1, 16);
            if (std::find(std::begin(standard), std::end(standard), counts) == std::end(standard))
                return true;
            int symbols = 0;
            for (char count : counts)
                symbols += uchar(count);
            at += 17 + symbols;
        }
    }
    return false;
}

bool isProgressive(const QByteArray &jpeg)
{
    const QVector<JpegSegment> header = headerSegments(jpeg);
    for (const JpegSegment &segment : header)
        if (segment.marker == 0xC2)
            return true;
    return false;
}

TiffView::TiffView(QByteArray &bytes, int tiffStart, int tiffEnd)
    : data(bytes), base(tiffStart), end(qMin(tiffEnd, bytes.size()))
{
    // A TIFF header takes 8 bytes. Callers must ask isValid() before reading, since reader()
    // starts at `base` without checking it.
    if (base < 0 || base + 8 > end)
        return;
    const QByteArray order = data.mid(base, 2);
    if (order != "II" && order != "MM")
        return;
    big = order == "MM";
    // `big` has to be set before this line, as u16() reads in the order it names. The number 42
    // follows the byte order mark in either order.
    valid = u16(2) == 42;
}

TiffReader TiffView::reader() const
{
    return TiffReader(reinterpret_cast<const unsigned char *>(data.constData()) + base,
                      std::uint64_t(end - base), big);
}

bool TiffView::fits(qint64 offset, qint64 length) const
{
    return offset >= 0 && length >= 0 && reader().fits(quint64(offset), quint64(length));
}

quint16 TiffView::u16(qint64 offset) const
{
    return offset < 0 ? 0 : reader().u16(quint64(offset));
}

quint32 TiffView::u32(qint64 offset) const
{
    return offset < 0 ? 0 : reader().u32(quint64(offset));
}

void TiffView::put16(qint64 offset, quint16 value)
{
    if (!fits(offset, 2))
        return;
    const char high = char(value >> 8);
    const char low = char(value & 0xFF);
    data[int(base + offset)] = big ? high : low;
    data[int(base + offset + 1)] = big ? low : high;
}

void TiffView::put32(qint64 offset, quint32 value)
{
    // put16() orders the bytes within each half, so only the order of the halves is chosen here.
    // In little-endian, 0x11223344 is written as 3344 and then 1122, giving 44 33 22 11.
    put16(offset, quint16(big ? value >> 16 : value & 0xFFFF));
    put16(offset + 2, quint16(big ? value & 0xFFFF : value >> 16));
}

QVector<TiffView::Entry> TiffView::directory(quint32 ifd, quint32 *next) const
{
    QVector<Entry> entries;
    if (next)
        *next = 0;
    if (!fits(ifd, 2))
        return entries;
    const int count = u16(ifd);
    // Each entry takes 12 bytes, and 4 more hold the offset of the next directory. A directory
    // that is cut short gives no entries, and `next` stays 0.
    if (!fits(ifd + 2, 12 * count + 4))
        return entries;
    for (int i = 0; i < count; ++i) {
        const qint64 at = ifd + 2 + 12 * i;
        const quint16 type = u16(at + 2);
        const quint32 count32 = u32(at + 4);
        // Bytes per value for the TIFF types 1 to 12. A higher type has no known size, so its
        // entry is kept with the value offset -1.
        static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
        const qint64 bytes = type < 13 ? qint64(sizes[type]) * count32 : -1;
        // A value of up to 4 bytes sits in the entry itself, a longer one at the offset stored
        // there. Two SHORTs (4 bytes) are inline; three (6 bytes) are pointed to, and that range
        // must fit.
        qint64 valueOffset = at + 8;
        if (bytes < 0)
            valueOffset = -1;
        else if (bytes > 4)
            valueOffset = fits(u32(at + 8), bytes) ? qint64(u32(at + 8)) : -1;
        entries.append({u16(at), type, count32, valueOffset});
    }
    if (next)
        *next = u32(ifd + 2 + 12 * count);
    return entries;
}

qint64 TiffView::number(const Entry &entry) const
{
    // Of an entry with several values, only the first is read.
    if (entry.valueOffset < 0 || entry.count < 1)
        return -1;
    if (entry.type == 3)
        return u16(entry.valueOffset);
    if (entry.type == 4)
        return u32(entry.valueOffset);
    return -1;
}

bool TiffView::setNumber(const Entry &entry, quint32 value)
{
    if (entry.valueOffset < 0 || entry.count < 1)
        return false;
    // The value is written in place and the entry keeps its type, so a SHORT refuses anything
    // above 65535.
    if (entry.type == 3 && value <= 0xFFFF) {
        put16(entry.valueOffset, quint16(value));
        return true;
    }
    if (entry.type == 4) {
        put32(entry.valueOffset, value);
        return true;
    }
    return false;
}

QSize mcuSize(const QByteArray &jpeg)
{
    for (const JpegSegment &segment : headerSegments(jpeg)) {
        const int m = segment.marker;
        // C0 to CF are frame headers, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions). The component count is the segment's tenth byte, hence the least
        // size of 10.
        if (m < 0xC0 || m > 0xCF || m == 0xC4 || m == 0xC8 || m == 0xCC || segment.size < 10)
            continue;
        const int at = segment.payloadStart();
        const int components = uchar(jpeg[at + 5]);
        if (components == 1) // one component: its blocks alone, whatever it claims
            return QSize(8, 8);
        int horizontal = 1, vertical = 1;
        for (int i = 0; i < components && at + 6 + 3 * i + 1 < segment.end(); ++i) {
            // Each component has three bytes, the middle one holding its sampling factors:
            // horizontal in the high four bits, vertical in the low four. If 0x21 is the largest,
            // the block is 16 x 8 pixels.
            const int factors = uchar(jpeg[at + 6 + 3 * i + 1]);
            horizontal = qMax(horizontal, factors >> 4);
            vertical = qMax(vertical, factors & 0x0F);
        }
        return QSize(8 * horizontal, 8 * vertical);
    }
    return QSize();
}

QSize frameSize(const QByteArray &jpeg)
{
    for (const JpegSegment &segment : headerSegments(jpeg)) {
        const int m = segment.marker;
        // The last byte read below is at `start` + 8, so 9 bytes are enough here.
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC && segment.size >= 9) {
            const auto u16 = [&](int at) {
                return int(uchar(jpeg[at])) << 8 | uchar(jpeg[at + 1]);
            };
            // A frame header stores the height before the width, both after one byte of sample
            // precision.
            return QSize(u16(segment.payloadStart() + 3), u16(segment.payloadStart() + 1));
        }
    }
    return QSize();
}
