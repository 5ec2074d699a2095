// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "metadata/sketch.h"

/// What Qt's image reader makes of a photo's header (its size and the turn its
/// metadata asks for; the image is not decoded): the second opinion for photos
/// our EXIF reader cannot decide, and for a turned photo without an orientation
/// value.
struct ImageReading
{
    bool read = false;        ///< the reader could read the header
    int transformation = 0;   ///< QImageIOHandler::Transformations
    QString format;           ///< what it is, as the reader names it ("jpeg", "png"), when read
    bool unsupported = false; ///< not read: it is in no format the reader knows
    /// Why not, when not; empty when the reader gives no reason (it says
    /// "Unknown error" for a photo that is cut short or damaged).
    QString error;
};

/// Reads `path` with the image reader the program was given (useImageReader()),
/// or else with the one in the module beside the program, loaded on first use:
/// a console that never needs it never loads Qt Gui.
/// `openFile`, when not -1, is the photo's open descriptor, read instead of the
/// path on Unix: the path may name another file by now, or one that blocks.
ImageReading readImage(const QString &path, qintptr openFile = -1);

using ImageReader = ImageReading (*)(const QString &path, qintptr openFile);
/// The image reader for readImage(), for a program that links Qt Gui anyway.
void useImageReader(ImageReader reader);

/// The entry point of the image reader module.
using ImageReaderEntry = void (*)(const QString &path, qintptr openFile, ImageReading *reading);
inline constexpr char imageReaderEntryName[] = "tiltmend_read_image_header";

/// Decodes the JPEG `bytes`, or the file at `path` when they are empty, to a
/// sketch about `side` pixels on its long side, scaled while it is decoded
/// (an eighth of the photo costs little more than reading its data); null
/// when it cannot be read. With the image reader readImage() uses.
Sketch sketchImage(const QString &path, const QByteArray &bytes, int side);

using ImageSketcher = Sketch (*)(const QString &path, const QByteArray &bytes, int side);
/// The sketcher for sketchImage(), for a program that links Qt Gui anyway.
void useImageSketcher(ImageSketcher sketcher);

/// The module's entry point for sketches.
using ImageSketchEntry = void (*)(const QString &path, const QByteArray &bytes, int side,
                                  Sketch *sketch);
inline constexpr char imageSketchEntryName[] = "tiltmend_sketch_image";
