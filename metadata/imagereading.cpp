#include "metadata/imagereading.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

std::atomic<ImageReader> given{nullptr};

/// The module's entry point, looked for beside the program (a build) and in
/// libexec/tiltmend (an install); null when it is in neither.
ImageReaderEntry loadModule(QString *error)
{
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {folder + QStringLiteral("/tiltmend-imagereader"),
          folder + QStringLiteral("/../libexec/tiltmend/tiltmend-imagereader")}) {
        QLibrary module(QDir::cleanPath(candidate));
        if (auto entry = reinterpret_cast<ImageReaderEntry>(module.resolve(imageReaderEntryName)))
            return entry; // the module stays loaded: nothing unloads it
        *error = module.errorString();
    }
    return nullptr;
}

} // namespace

void useImageReader(ImageReader reader)
{
    given = reader;
}

ImageReading readImage(const QString &path, ImageReading::Depth depth)
{
    if (const ImageReader reader = given)
        return reader(path, depth);
    static QString loadError;
    static const ImageReaderEntry entry = loadModule(&loadError);
    ImageReading reading;
    if (entry)
        entry(path, int(depth), &reading);
    else
        reading.error = loadError;
    return reading;
}
