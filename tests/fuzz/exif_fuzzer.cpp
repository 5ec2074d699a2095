// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: the EXIF reader must never read outside the buffer it is given.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "metadata/exifreader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An exact-size copy, so that AddressSanitizer sees every byte past the end.
    std::vector<unsigned char> buffer(data, data + size);
    ExifRecord record;
    const int code =
        parseExif(buffer.empty() ? nullptr : buffer.data(), std::uint32_t(buffer.size()), record);
    if (code == ExifOk && record.orientationOffset != 0 &&
        record.orientationOffset + 2u > buffer.size())
        __builtin_trap(); // the reported place of the value must lie inside the photo
    return 0;
}
