// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/imagereading.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "settings/programparts.h"

namespace {

std::atomic<ImageReader> given{nullptr};

/// The module's entry point, looked for where the program's parts lie; null
/// when it is in none of those folders.
ImageReaderEntry loadModule(QString *error)
{
    const QString folder = QCoreApplication::applicationDirPath();
    for (const char *parts : programPartsFolders) {
        QLibrary module(QDir::cleanPath(folder + QLatin1String(parts) +
                                        QStringLiteral("/tiltmend-imagereader")));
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

ImageReading readImage(const QString &path, qintptr openFile)
{
    if (const ImageReader reader = given)
        return reader(path, openFile);
    static QString loadError;
    static const ImageReaderEntry entry = loadModule(&loadError);
    ImageReading reading;
    if (entry)
        entry(path, openFile, &reading);
    else
        reading.error = loadError;
    return reading;
}
