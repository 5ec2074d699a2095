// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/orientationreset.h"

#include <QFile>

#include "metadata/exifreader.h"
#include "metadata/photofile.h"

namespace {

// Overwrites a photo's orientation entries where they stand and reads the file again to confirm
// it. A first parse supplies each entry's value, its offset and the byte order; the bytes on disk
// must still match before they are replaced. A file whose EXIF is missing, damaged or without an
// orientation gives NoValue and is not written to.
bool readRecord(const QString &path, ExifRecord &record)
{
    PhotoFile photo(path);
    bool intact = false;
    return photo.isOpen() && photo.readExif(record, intact) == ExifOk && intact &&
           record.orientationOffset != 0;
}

QByteArray encoded(quint16 value, bool bigEndian)
{
    const char high = char(value >> 8);
    const char low = char(value & 0xFF);
    // QByteArray{1, c} is one byte of c, so 6 becomes 00 06 in big-endian order and 06 00
    // otherwise.
    return bigEndian ? QByteArray{1, high} + low : QByteArray{1, low} + high;
}

} // namespace

OrientationReset resetOrientationInPlace(const QString &path, quint16 value)
{
    ExifRecord found;
    if (!readRecord(path, found))
        return OrientationReset::NoValue;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return OrientationReset::Failed;
    // Every entry, so that a reader that takes another one than ours agrees.
    for (int entry = 0; entry < found.orientationEntries; ++entry) {
        if (found.entryValues[entry] == value)
            continue;
        // Write only over the bytes that still hold the value just read.
        file.seek(found.entryOffsets[entry]);
        if (file.read(2) != encoded(found.entryValues[entry], found.bigEndian))
            return OrientationReset::Failed;
        // The read moved the position two bytes on.
        file.seek(found.entryOffsets[entry]);
        if (file.write(encoded(value, found.bigEndian)) != 2)
            return OrientationReset::Failed;
    }
    // Writes are buffered, so a full disk may show only here.
    if (!file.flush())
        return OrientationReset::Failed;
    file.close();

    ExifRecord after;
    if (!readRecord(path, after) || after.orientationEntries != found.orientationEntries)
        return OrientationReset::Failed;
    for (int entry = 0; entry < after.orientationEntries; ++entry)
        if (after.entryValues[entry] != value)
            return OrientationReset::Failed;
    return OrientationReset::Done;
}
