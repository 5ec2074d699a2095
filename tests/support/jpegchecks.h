// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include "metadata/exifreader.h"

/// The pixels of a JPEG as they are stored, without the turn its orientation
/// asks a viewer for.
QImage storedPixels(const QString &path);
QImage storedPixelsOf(const QByteArray &jpeg);
/// What the real jpegtran writes for `input` with `arguments`.
QByteArray jpegtranOutput(const QStringList &arguments, const QByteArray &input);

/// The largest difference of one colour channel between two images; 256 when
/// their sizes differ.
int maxDifference(const QImage &a, const QImage &b);

/// Whether every colour channel of `a` and `b` differs by less than `below`.
bool closeTo(QRgb a, QRgb b, int below);

/// The EXIF of a photo as our reader finds it.
ExifRecord exifOf(const QString &path);

/// The files of a folder, hidden and special ones (fifos, sockets) included, by name.
QStringList filesIn(const QString &folder);

/// The first APP1 segment of a JPEG, with its start offset in the file.
QByteArray app1Of(const QByteArray &jpeg, int *start = nullptr);

/// The sizes an EXIF segment states: IFD0's ImageWidth and ImageLength, the
/// Exif sub-directory's PixelXDimension and PixelYDimension; -1 where missing.
struct Dimensions
{
    qint64 width = -1, height = -1, pixelX = -1, pixelY = -1;
};
Dimensions dimensionsOf(const QByteArray &jpeg);

/// The EXIF thumbnail of a JPEG, empty when it has none.
QByteArray thumbnailOf(const QByteArray &jpeg);
