#include "metadata/qtimagereader.h"

#include <QImageReader>

ImageReading readImageWithQt(const QString &path, ImageReading::Depth depth)
{
    ImageReading reading;
    QImageReader reader(path);
    reading.read = depth == ImageReading::Whole ? !reader.read().isNull() : reader.canRead();
    if (reading.read)
        reading.transformation = int(reader.transformation());
    else
        reading.error = reader.errorString();
    return reading;
}
