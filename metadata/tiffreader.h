// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

/// Reads the numbers of a TIFF structure (EXIF is one) in the byte order its
/// header names. Every read is checked against the bytes it was given: one
/// outside reads as 0. Offsets are checked in 64 bits, so that a huge offset
/// or count cannot wrap around and pass a check.
class TiffReader
{
public:
    TiffReader(const unsigned char *bytes, std::uint64_t size, bool bigEndian = false)
        : data(bytes), length(size), big(bigEndian)
    {
    }

    std::uint64_t size() const { return length; }
    void setBigEndian(bool bigEndian) { big = bigEndian; }
    bool fits(std::uint64_t offset, std::uint64_t count) const
    {
        return offset <= length && count <= length - offset;
    }

    std::uint16_t u16(std::uint64_t at) const
    {
        if (!fits(at, 2))
            return 0;
        return big ? std::uint16_t(data[at] << 8 | data[at + 1])
                   : std::uint16_t(data[at + 1] << 8 | data[at]);
    }
    std::uint32_t u32(std::uint64_t at) const
    {
        if (!fits(at, 4))
            return 0;
        return big ? std::uint32_t(u16(at)) << 16 | u16(at + 2)
                   : std::uint32_t(u16(at + 2)) << 16 | u16(at);
    }

private:
    const unsigned char *data;
    std::uint64_t length;
    bool big;
};
