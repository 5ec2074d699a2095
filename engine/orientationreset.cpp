#include "engine/orientationreset.h"

#include <QFile>

#include "metadata/exifreader.h"
#include "metadata/photofile.h"

namespace {

bool readRecord(const QString &path, ExifRecord &record)
{
    const PhotoFile photo(path);
    bool intact = false;
    return photo.isOpen() && photo.readExif(record, intact) == ExifOk && intact &&
           record.orientationOffset != 0;
}

QByteArray encoded(quint16 value, bool bigEndian)
{
    const char high = char(value >> 8);
    const char low = char(value & 0xFF);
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
    if (found.orientation == value)
        return OrientationReset::Done;

    // Write only over the bytes that still hold the value just read.
    file.seek(found.orientationOffset);
    if (file.read(2) != encoded(found.orientation, found.bigEndian))
        return OrientationReset::Failed;
    file.seek(found.orientationOffset);
    if (file.write(encoded(value, found.bigEndian)) != 2 || !file.flush())
        return OrientationReset::Failed;

    file.close();
    ExifRecord after;
    return readRecord(path, after) && after.orientation == value ? OrientationReset::Done
                                                                 : OrientationReset::Failed;
}
