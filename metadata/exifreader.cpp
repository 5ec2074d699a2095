// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/exifreader.h"

#include "metadata/tiffreader.h"

namespace {

constexpr std::uint16_t orientationTag = 0x0112;
constexpr std::uint16_t exifPointerTag = 0x8769;
constexpr std::uint16_t gpsPointerTag = 0x8825;
constexpr std::uint16_t dateTimeOriginalTag = 0x9003;
constexpr std::uint16_t dateTimeTag = 0x0132;
constexpr std::uint16_t typeAscii = 2;
constexpr std::uint16_t typeShort = 3;
constexpr std::uint32_t tiffHeaderOffset = 6; // after "Exif\0\0"
constexpr std::uint32_t noPosition = 0xFFFFFFFFu;

using Offset = std::uint64_t;

/// The bytes of the file as far as they were read; a look at one that was
/// not read is remembered, and reads as 0.
class FileBytes
{
public:
    explicit FileBytes(const ExifBytes &read) : parts(read) {}

    std::uint32_t length() const { return parts.length; }
    unsigned char at(Offset i) const
    {
        if (i < parts.available)
            return parts.head[i];
        if (i >= parts.tailStart && i < parts.length)
            return parts.tail[i - parts.tailStart];
        missed = true;
        return 0;
    }
    /// The read part from `start` on, for the TIFF reader.
    TiffReader readerFrom(std::uint32_t start) const
    {
        return TiffReader(parts.head + start,
                          start < parts.available ? parts.available - start : 0);
    }
    bool missedAny() const { return missed; }
    void miss() const { missed = true; }

private:
    ExifBytes parts;
    mutable bool missed = false;
};

/// An EXIF payload: "Exif\0\0", then its TIFF structure, which reaches (as far
/// as bounds go) to `end`. Its numbers are read by the TIFF
/// reader over the bytes that were read.
class Payload
{
public:
    Payload(const FileBytes &file, std::uint32_t start, std::uint32_t end)
        : bytes(file), reader(file.readerFrom(start)), length(end - start)
    {
    }

    std::uint32_t size() const { return length; }
    bool fits(Offset offset, Offset count) const { return offset + count <= length; }
    void setBigEndian(bool big) { reader.setBigEndian(big); }

    std::uint16_t u16(std::uint32_t at) const
    {
        if (!reader.fits(at, 2))
            bytes.miss();
        return reader.u16(at);
    }
    std::uint32_t u32(std::uint32_t at) const
    {
        if (!reader.fits(at, 4))
            bytes.miss();
        return reader.u32(at);
    }

private:
    const FileBytes &bytes;
    TiffReader reader;
    std::uint32_t length;
};

/// Size of one value of a decoded type, 0 for types whose values are not decoded.
Offset valueSize(std::uint16_t type)
{
    switch (type) {
    case 1: // BYTE
    case 2: // ASCII
        return 1;
    case 3: // SHORT
        return 2;
    case 4: // LONG
        return 4;
    case 5: // RATIONAL
        return 8;
    default:
        return 0;
    }
}

/// Payload position of an entry's values, or noPosition when they are not
/// decoded or would run past the payload.
std::uint32_t valuePosition(const Payload &payload, std::uint32_t entry)
{
    const std::uint16_t type = payload.u16(entry + 2);
    const Offset bytes = valueSize(type) * payload.u32(entry + 4);
    if (valueSize(type) == 0)
        return noPosition;
    if (bytes <= 4)
        return entry + 8;
    const Offset at = Offset(payload.u32(entry + 8)) + tiffHeaderOffset;
    return payload.fits(at, bytes) ? std::uint32_t(at) : noPosition;
}

/// Whether a sub-directory at payload position `at` is whole; positions past
/// the payload are skipped, as cameras leave stale pointers.
bool subDirectoryIntact(const Payload &payload, std::uint32_t at)
{
    if (at == noPosition || !payload.fits(at, 4))
        return true;
    const std::uint16_t count = payload.u16(at);
    return payload.fits(Offset(at) + 6, Offset(12) * count);
}

/// The position of the first entry with `tag` among `count` whole entries
/// from `first`, or noPosition.
std::uint32_t findEntry(const Payload &payload, Offset first, std::uint16_t count,
                        std::uint16_t tag)
{
    for (Offset n = 0; n < count; ++n)
        if (payload.u16(std::uint32_t(first + 12 * n)) == tag)
            return std::uint32_t(first + 12 * n);
    return noPosition;
}

/// Records the text of a date entry, up to its first NUL.
void takeDate(const Payload &payload, const FileBytes &file, std::uint32_t entry,
              std::uint32_t payloadStart, ExifRecord &record)
{
    const std::uint32_t at =
        payload.u16(entry + 2) == typeAscii ? valuePosition(payload, entry) : noPosition;
    if (at == noPosition) {
        record.dateUnusual = true;
        return;
    }
    const std::uint32_t count = payload.u32(entry + 4);
    std::uint32_t length = 0;
    while (length < count && file.at(Offset(payloadStart) + at + length) != 0)
        ++length;
    record.dateOffset = payloadStart + at;
    record.dateLength = length;
}

bool isEndOfImage(const FileBytes &file, std::uint32_t length)
{
    return file.at(length - 2) == 0xFF && file.at(length - 1) == 0xD9;
}

int parse(const FileBytes &file, ExifRecord &record)
{
    std::uint32_t length = file.length();
    if (length < 4 || file.at(0) != 0xFF || file.at(1) != 0xD8)
        return ExifNotJpeg;

    // Anything after the last end-of-image marker is not part of the photo.
    while (!isEndOfImage(file, length)) {
        if (--length == 2 || file.missedAny())
            return ExifNotJpeg;
    }

    record = ExifRecord();

    std::uint32_t marker = length - 1;
    for (std::uint32_t i = 0; i + 1 < length && !file.missedAny(); ++i) {
        if (file.at(i) == 0xFF && file.at(i + 1) == 0xE1) {
            marker = i;
            break;
        }
    }
    if (Offset(marker) + 4 > length)
        return ExifNoSegment;

    const std::uint32_t segmentLength =
        std::uint32_t(file.at(marker + 2) << 8 | file.at(marker + 3));
    if (Offset(marker) + 2 + segmentLength > length || segmentLength < 16)
        return ExifCorrupt;

    const std::uint32_t payloadStart = marker + 4;
    // The payload reaches to the last end marker, as far as bounds go.
    Payload payload(file, payloadStart, length);
    const auto byte = [&](std::uint32_t i) { return file.at(Offset(payloadStart) + i); };
    if (payload.size() < 6 || byte(0) != 'E' || byte(1) != 'x' || byte(2) != 'i' ||
        byte(3) != 'f' || byte(4) != 0 || byte(5) != 0)
        return ExifNoSegment;

    if (payload.size() <= 13)
        return ExifCorrupt;
    if (byte(6) == 'I' && byte(7) == 'I')
        payload.setBigEndian(false);
    else if (byte(6) == 'M' && byte(7) == 'M')
        payload.setBigEndian(true);
    else
        return ExifUnknownByteOrder;
    if (payload.u16(8) != 42)
        return ExifCorrupt;
    record.bigEndian = byte(6) == 'M';

    const Offset ifd0 = payload.u32(10);
    if (!(ifd0 + 6 < payload.size()) || !payload.fits(ifd0, 8))
        return ExifCorrupt;
    const std::uint16_t entries = payload.u16(std::uint32_t(ifd0 + 6));
    if (!payload.fits(ifd0 + 12, Offset(12) * entries))
        return ExifCorrupt;

    std::uint32_t exifDirectory = noPosition;
    std::uint32_t gpsDirectory = noPosition;
    for (std::uint32_t n = 0; n < entries; ++n) {
        const std::uint32_t entry = std::uint32_t(ifd0 + 8 + 12 * Offset(n));
        const std::uint16_t tag = payload.u16(entry);
        if (tag == exifPointerTag || tag == gpsPointerTag) {
            const Offset at = Offset(payload.u32(entry + 8)) + tiffHeaderOffset;
            const std::uint32_t position = at < noPosition ? std::uint32_t(at) : noPosition;
            (tag == exifPointerTag ? exifDirectory : gpsDirectory) = position;
            continue;
        }
        if (tag != orientationTag)
            continue;
        const std::uint32_t at = payload.u16(entry + 2) == typeShort && payload.u32(entry + 4) != 0
                                     ? valuePosition(payload, entry)
                                     : noPosition;
        if (at == noPosition) {
            record.orientationUnusual = true;
            continue;
        }
        record.orientation = payload.u16(at);
        record.orientationOffset = payloadStart + at;
        if (record.orientationEntries < ExifRecord::maxOrientationEntries) {
            record.entryValues[record.orientationEntries] = record.orientation;
            record.entryOffsets[record.orientationEntries] = record.orientationOffset;
            ++record.orientationEntries;
        }
    }

    if (!subDirectoryIntact(payload, exifDirectory) || !subDirectoryIntact(payload, gpsDirectory))
        return ExifCorrupt;

    std::uint32_t dateEntry = noPosition;
    if (exifDirectory != noPosition && payload.fits(exifDirectory, 4))
        dateEntry = findEntry(payload, Offset(exifDirectory) + 2, payload.u16(exifDirectory),
                              dateTimeOriginalTag);
    if (dateEntry == noPosition)
        dateEntry = findEntry(payload, ifd0 + 8, entries, dateTimeTag);
    if (dateEntry != noPosition)
        takeDate(payload, file, dateEntry, payloadStart, record);
    return ExifOk;
}

} // namespace

int parseExif(const unsigned char *buffer, std::uint32_t length, ExifRecord &record)
{
    if (!buffer)
        return ExifNotJpeg;
    return parse(FileBytes(ExifBytes{buffer, length, nullptr, length, length}), record);
}

int parseExifParts(const ExifBytes &bytes, ExifRecord &record)
{
    const FileBytes file(bytes);
    const int code = parse(file, record);
    if (!file.missedAny())
        return code;
    record = ExifRecord();
    return ExifNeedsMore;
}
