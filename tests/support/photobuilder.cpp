// SPDX-License-Identifier: GPL-3.0-or-later
#include "photobuilder.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

// Builds test photos byte by byte, so that a test knows exactly what their metadata holds.
// TiffBuilder collects entries and build() lays them out as a TIFF structure; exifPayload and
// app1Segment wrap that, and encodeJpeg or fakeJpeg puts the segments right behind the JPEG start
// marker. Values are encoded when an entry is made, so an entry belongs in a builder of the same
// byte order. Failures to encode or write end the program through qFatal.
const QRgb quarterColours[4] = {qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220),
                                qRgb(230, 230, 40)};

TiffBuilder &TiffBuilder::add(const TiffEntry &entry)
{
    ifd0.append(entry);
    return *this;
}

TiffBuilder &TiffBuilder::addExif(const TiffEntry &entry)
{
    exif.append(entry);
    return *this;
}

TiffBuilder &TiffBuilder::setThumbnail(const QByteArray &jpeg)
{
    thumbnail = jpeg;
    return *this;
}

QByteArray TiffBuilder::u16(quint16 value) const
{
    QByteArray bytes(2, '\0');
    // 0x0112 becomes 01 12 in big-endian order and 12 01 in little-endian.
    bytes[big ? 0 : 1] = char(value >> 8);
    bytes[big ? 1 : 0] = char(value & 0xFF);
    return bytes;
}

QByteArray TiffBuilder::u32(quint32 value) const
{
    return big ? u16(quint16(value >> 16)) + u16(quint16(value))
               : u16(quint16(value)) + u16(quint16(value >> 16));
}

TiffEntry TiffBuilder::shortEntry(quint16 tag, const QVector<quint16> &values) const
{
    QByteArray bytes;
    for (quint16 value : values)
        bytes += u16(value);
    // The count is of values, not bytes: {6, 1, 1} gives count 3 with 6 bytes.
    return {tag, 3, quint32(values.size()), bytes};
}

TiffEntry TiffBuilder::longEntry(quint16 tag, quint32 value) const
{
    return {tag, 4, 1, u32(value)};
}

TiffEntry TiffBuilder::asciiEntry(quint16 tag, const QByteArray &text) const
{
    QByteArray bytes = text;
    // TIFF counts the closing zero: a date of 19 characters has count 20.
    bytes.append('\0');
    return {tag, 2, quint32(bytes.size()), bytes};
}

TiffEntry TiffBuilder::undefinedEntry(quint16 tag, const QByteArray &bytes) const
{
    return {tag, 7, quint32(bytes.size()), bytes};
}

static quint32 directorySize(int entries)
{
    // A 2-byte entry count, 12 bytes an entry and the 4-byte offset of the next directory: two
    // entries take 30 bytes.
    return quint32(2 + 12 * entries + 4);
}

QByteArray TiffBuilder::directory(QVector<TiffEntry> entries, QByteArray &data, quint32 dataStart,
                                  quint32 next) const
{
    // TIFF wants entries in ascending tag order; the stable sort leaves repeated tags in the order
    // they were added.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TiffEntry &a, const TiffEntry &b) { return a.tag < b.tag; });
    QByteArray bytes = u16(quint16(entries.size()));
    for (const TiffEntry &entry : entries) {
        bytes += u16(entry.tag) + u16(entry.type) + u32(entry.count);
        // Up to 4 bytes sit in the entry itself, padded behind with zeros; a longer value goes to
        // the shared data block and the entry holds its offset from the TIFF header.
        if (entry.value.size() <= 4) {
            bytes += entry.value + QByteArray(4 - entry.value.size(), '\0');
        } else {
            bytes += u32(dataStart + quint32(data.size()));
            data += entry.value;
            // Keeps the next value at an even offset, as TIFF asks: 21 bytes take up 22.
            if (data.size() % 2)
                data += '\0';
        }
    }
    return bytes + u32(next);
}

QByteArray TiffBuilder::build() const
{
    QVector<TiffEntry> first = ifd0;
    // Offsets are needed before anything is written, so the Exif pointer is counted here though it
    // is added below. With three IFD0 entries, pointer included, and two Exif entries, IFD0 takes
    // 42 bytes, the Exif directory starts at 50 and, without a thumbnail, the values at 80.
    const quint32 ifd0Size = directorySize(first.size() + (exif.isEmpty() ? 0 : 1));
    const quint32 exifAt = 8 + ifd0Size;
    const quint32 ifd1At = exifAt + (exif.isEmpty() ? 0 : directorySize(exif.size()));
    const quint32 dataStart = ifd1At + (thumbnail.isEmpty() ? 0 : directorySize(2));
    if (!exif.isEmpty())
        first.append(longEntry(0x8769, exifAt));

    QByteArray data;
    QByteArray tiff = big ? QByteArray("MM") : QByteArray("II");
    tiff += u16(42) + u32(8);
    // The directories must be appended in the order their offsets assume; data grows from one to
    // the next, so Exif values follow those of IFD0.
    tiff += directory(first, data, dataStart, thumbnail.isEmpty() ? 0 : ifd1At);
    if (!exif.isEmpty())
        tiff += directory(exif, data, dataStart);
    if (!thumbnail.isEmpty()) {
        // Directories first, then the values; the thumbnail goes after all of them.
        QByteArray ignored;
        // Right only after the directories above have put their values into data, since the
        // thumbnail follows the last of them.
        const quint32 thumbnailAt = dataStart + quint32(data.size());
        tiff += directory(
            {longEntry(0x0201, thumbnailAt), longEntry(0x0202, quint32(thumbnail.size()))}, ignored,
            dataStart);
        return tiff + data + thumbnail;
    }
    return tiff + data;
}

static QByteArray appSegment(char marker, const QByteArray &payload)
{
    // The length field counts itself but not the marker, and has two bytes, so a payload may have
    // 65533 bytes at most.
    const int length = payload.size() + 2;
    return QByteArray(1, '\xFF') + marker + char(length >> 8) + char(length & 0xFF) + payload;
}

QByteArray app1Segment(const QByteArray &payload)
{
    return appSegment('\xE1', payload);
}

QByteArray exifPayload(const QByteArray &tiff)
{
    // The explicit size keeps the two zero bytes, at which a plain C string would end.
    return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray fakeJpeg(const QByteArray &segments)
{
    // Start marker, segments and end marker without image data: enough for header readers, but
    // nothing to decode.
    return QByteArray("\xFF\xD8", 2) + segments + QByteArray("\xFF\xD9", 2);
}

QByteArray encodeJpeg(const QImage &image, const QByteArray &segments, int quality)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        qFatal("cannot encode a JPEG: %s", qPrintable(writer.errorString()));
    // The segments go behind the 2-byte start marker, ahead of everything the encoder wrote.
    return jpeg.left(2) + segments + jpeg.mid(2);
}

QImage quarterPattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = width / 2;
    const int h = height / 2;
    // Four different colours show up any turn or mirroring; with an odd size the right and lower
    // parts get the extra pixel, so a width of 17 splits into 8 and 9.
    painter.fillRect(0, 0, w, h, QColor(quarterColours[0]));
    painter.fillRect(w, 0, width - w, h, QColor(quarterColours[1]));
    painter.fillRect(0, h, w, height - h, QColor(quarterColours[2]));
    painter.fillRect(w, h, width - w, height - h, QColor(quarterColours[3]));
    return image;
}

QByteArray cameraExifSegment(quint16 orientation, const QByteArray &dateTime, bool bigEndian)
{
    TiffBuilder tiff(bigEndian);
    tiff.add(tiff.asciiEntry(0x010F, "Korvello Test Camera"));
    if (orientation)
        tiff.add(tiff.shortEntry(0x0112, {orientation}));
    if (!dateTime.isEmpty())
        tiff.addExif(tiff.asciiEntry(0x9003, dateTime));
    // A recognisable pattern (3, 10, 17 and so on) that is too long for its entry, so it lies in
    // the data block and is reached by offset.
    QByteArray makerNote;
    for (int i = 0; i < 64; ++i)
        makerNote += char(i * 7 + 3);
    tiff.addExif(tiff.undefinedEntry(0x927C, makerNote));
    return app1Segment(exifPayload(tiff.build()));
}

QByteArray brokenSubDirectorySegment(quint16 orientation)
{
    TiffBuilder tiff;
    // The pointer is 38, header plus a directory of two entries, which is exactly where the
    // structure ends because both values fit their entries. The FF FF appended there reads as a
    // directory of 65535 entries with nothing behind it.
    tiff.add(tiff.shortEntry(0x0112, {orientation})).add(tiff.longEntry(0x8769, 8 + 2 + 24 + 4));
    return app1Segment(exifPayload(tiff.build() + QByteArray("\xFF\xFF", 2)));
}

QByteArray xmpSegment(const QByteArray &body)
{
    // The identifier is 28 characters and its closing zero. The body continues the open
    // rdf:Description tag, so it must bring any attributes and the closing bracket itself.
    return app1Segment(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                       "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                       "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                       "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                       "<rdf:Description rdf:about='' xmlns:tiff='http://ns.adobe.com/tiff/1.0/'" +
                       body + "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void writeScript(const QString &path, const QByteArray &body)
{
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    // Adds the owner's execute bit to the permissions the file has, so that it can be started as a
    // program.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers cannot tell it from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Where a multi-picture file's TIFF header starts, and where its table of two
// images follows the index directory of three entries.
static int multiPictureHeader(const QByteArray &file)
{
    return file.indexOf(QByteArray("MPF\0", 4)) + 4;
}

static int multiPictureTable(int header)
{
    // Header 8, entry count 2, three entries 36 and next offset 4 put the table 50 bytes on; it is
    // the first value in the data block, as the two other values fit their entries.
    return header + 8 + 2 + 3 * 12 + 4;
}

QByteArray multiPictureFile(const QImage &primary, const QImage &attached)
{
    TiffBuilder mp;
    // The table of two 16-byte records starts as zeros, because the sizes are known only once both
    // images are encoded.
    mp.add(mp.undefinedEntry(0xB000, "0100"))
        .add(mp.longEntry(0xB001, 2))
        .add(mp.undefinedEntry(0xB002, QByteArray(32, '\0')));
    QByteArray file =
        encodeJpeg(primary, cameraExifSegment(6) +
                                appSegment('\xE2', "MPF" + QByteArray(1, '\0') + mp.build()));
    const QByteArray second = encodeJpeg(attached);
    const int header = multiPictureHeader(file);
    const int table = multiPictureTable(header);
    const int primarySize = file.size();
    // Each record has its size at byte 4 and its offset at byte 8. Replacing 4 bytes with 4 keeps
    // the file's length, so primarySize stays true. The second offset counts from the header: with
    // a primary of 1000 bytes and the header at 200 it is 800.
    file.replace(table + 4, 4, mp.u32(quint32(primarySize)));
    file.replace(table + 16 + 4, 4, mp.u32(quint32(second.size())));
    file.replace(table + 16 + 8, 4, mp.u32(quint32(primarySize - header)));
    return file + second;
}

QByteArray attachedImageOf(const QByteArray &file)
{
    const int header = multiPictureHeader(file);
    const int table = multiPictureTable(header);
    // Little-endian, which must agree with the builder in multiPictureFile.
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    // Adding the header back turns the stored offset into a file position: 200 + 800 gives 1000,
    // where the second image begins.
    return file.mid(header + int(u32(table + 16 + 8)), int(u32(table + 16 + 4)));
}
