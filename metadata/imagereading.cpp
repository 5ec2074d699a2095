// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/imagereading.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "settings/programparts.h"

namespace {

// Answers header and sketch requests through a function the program has registered, or else
// through an entry point resolved from the module. The registered pointers are atomic and looked
// at on each call, so registering one later still takes effect. The module lookups sit in
// function-local statics and so run once per process, on the first call that finds nothing
// registered.
std::atomic<ImageReader> given{nullptr};
std::atomic<ImageSketcher> givenSketcher{nullptr};

/// The module's entry point `name`, looked for where the program's parts lie;
/// null when it is in none of those folders.
QFunctionPointer loadModule(const char *name, QString *error)
{
    const QString folder = QCoreApplication::applicationDirPath();
    for (const char *parts : programPartsFolders) {
        QLibrary module(QDir::cleanPath(folder + QLatin1String(parts) +
                                        QStringLiteral("/tiltmend-imagereader")));
        // A failure in one folder only moves the search on, and `error` is left with the message
        // of the last folder tried.
        if (const QFunctionPointer entry = module.resolve(name))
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
    // Declared before `entry`, whose one-time initialiser writes to it. A failed load is not tried
    // again: each later call returns this same text.
    static QString loadError;
    static const auto entry =
        reinterpret_cast<ImageReaderEntry>(loadModule(imageReaderEntryName, &loadError));
    ImageReading reading;
    if (entry)
        entry(path, openFile, &reading);
    else
        reading.error = loadError;
    return reading;
}

void useImageSketcher(ImageSketcher sketcher)
{
    givenSketcher = sketcher;
}

Sketch sketchImage(const QString &path, const QByteArray &bytes, int side)
{
    if (const ImageSketcher sketcher = givenSketcher)
        return sketcher(path, bytes, side);
    static QString loadError;
    static const auto entry =
        reinterpret_cast<ImageSketchEntry>(loadModule(imageSketchEntryName, &loadError));
    // Stays default-constructed when the module gave no entry point; the load message is not
    // passed on.
    Sketch sketch;
    if (entry)
        entry(path, bytes, side, &sketch);
    return sketch;
}
