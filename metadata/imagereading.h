#pragma once

#include <QString>

/// What Qt's image reader makes of a photo: the second opinion for photos our
/// EXIF reader cannot decide, and for a turned photo without an orientation value.
struct ImageReading
{
    enum Depth
    {
        Header, ///< whether the reader can read it, and the turn its metadata asks for
        Whole,  ///< the image decoded whole as well
    };
    bool read = false;      ///< the reader could read it, as deep as asked
    int transformation = 0; ///< QImageIOHandler::Transformations
    QString error;          ///< why not, when not
};

/// Reads `path` with the image reader the program was given (useImageReader()),
/// or else with the one in the module beside the program, loaded on first use:
/// a console that never needs it never loads Qt Gui.
ImageReading readImage(const QString &path, ImageReading::Depth depth);

using ImageReader = ImageReading (*)(const QString &path, ImageReading::Depth depth);
/// The image reader for readImage(), for a program that links Qt Gui anyway.
void useImageReader(ImageReader reader);

/// The entry point of the image reader module.
using ImageReaderEntry = void (*)(const QString &path, int depth, ImageReading *reading);
inline constexpr char imageReaderEntryName[] = "tiltmend_read_image";
