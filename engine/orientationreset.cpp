#include "engine/orientationreset.h"

#include <QFile>

#include "metadata/exifreader.h"

namespace {

bool readRecord(QFile &file, ExifRecord &record)
{
    file.seek(0);
    const QByteArray bytes = file.readAll();
    return parseExif(reinterpret_cast<const unsigned char *>(bytes.constData()),
                     quint32(bytes.size()), record) == ExifOk &&
           record.orientationOffset != 0;
}

QByteArray encoded(quint16 value, bool bigEndian)
{
    const char high = char(value >> 8);
    const char low = char(value & 0xFF);
    return bigEndian ? QByteArray{1, high} + low : QByteArray{1, low} + high;
}

} // namespace

OrientationReset resetOrientationInPlace(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return OrientationReset::Failed;
    ExifRecord found;
    if (!readRecord(file, found))
        return OrientationReset::NoValue;
    if (found.orientation == 1)
        return OrientationReset::Done;

    // Write only over the bytes that still hold the value just read.
    file.seek(found.orientationOffset);
    if (file.read(2) != encoded(found.orientation, found.bigEndian))
        return OrientationReset::Failed;
    file.seek(found.orientationOffset);
    if (file.write(encoded(1, found.bigEndian)) != 2 || !file.flush())
        return OrientationReset::Failed;

    ExifRecord after;
    return readRecord(file, after) && after.orientation == 1 ? OrientationReset::Done
                                                             : OrientationReset::Failed;
}
