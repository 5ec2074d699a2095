// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

/// What the EXIF reader found.
struct ExifRecord
{
    /// First value of the Orientation tag (0x0112) of IFD0; 0 when missing or unreadable.
    std::uint16_t orientation = 0;
    /// Buffer offset of the two bytes that hold that value (0 when there is none),
    /// so that the value can be rewritten in place.
    std::uint32_t orientationOffset = 0;
    /// The TIFF structure is big-endian ("MM").
    bool bigEndian = false;
    /// IFD0 has an Orientation entry that is not one or more SHORT values (a
    /// LONG, say), which the reader does not take as the orientation.
    bool orientationUnusual = false;
    /// Every Orientation entry of IFD0 (some files hold the tag more than once;
    /// `orientation` is the last): its value and the offset of its two bytes.
    static constexpr int maxOrientationEntries = 4;
    int orientationEntries = 0;
    std::uint16_t entryValues[maxOrientationEntries] = {};
    std::uint32_t entryOffsets[maxOrientationEntries] = {};
    /// The date the photo was taken, as exiv2 picks it: the first
    /// DateTimeOriginal (0x9003) of the Exif sub-directory, else the first
    /// DateTime (0x0132) of IFD0. Buffer offset and length of its text, up to
    /// its first NUL; `dateOffset` is 0 when the photo has neither tag.
    std::uint32_t dateOffset = 0;
    std::uint32_t dateLength = 0;
    /// The tag picked is there, but not as ASCII text the reader can reach.
    bool dateUnusual = false;
};

/// Result codes of parseExif.
enum ExifResult : int
{
    ExifOk = 0,
    ExifNotJpeg = 1982,
    ExifNoSegment = 1983,
    ExifUnknownByteOrder = 1984,
    ExifCorrupt = 1985,
};

/// Reads the orientation value from a JPEG file held in memory. Never reads
/// outside buffer[0, length), whatever the bytes; keeps no state between calls.
int parseExif(const unsigned char *buffer, std::uint32_t length, ExifRecord &record);

/// The parts of a JPEG file that were read: its first `available` bytes, and
/// the bytes from `tailStart` to its end; `length` is the whole file's.
struct ExifBytes
{
    const unsigned char *head = nullptr;
    std::uint32_t available = 0;
    const unsigned char *tail = nullptr;
    std::uint32_t tailStart = 0;
    std::uint32_t length = 0;
};

/// parseExif() over the parts of a file that were read: the same result as
/// over the whole file, or ExifNeedsMore when the reader would have looked at
/// a byte between the two parts (the whole file is needed then). Offsets in
/// the record are the file's; the date's text lies within the head.
constexpr int ExifNeedsMore = -1;
int parseExifParts(const ExifBytes &bytes, ExifRecord &record);
