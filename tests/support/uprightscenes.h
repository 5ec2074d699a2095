// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include "metadata/orientation.h"

/// A scene with a clear top and bottom, as a person sees it: sky, a sun at
/// the upper left, a tree at the right, ground below.
QImage uprightScene(int width, int height);

/// How a photo of a scene was made and what happened to it since.
struct SceneFile
{
    enum Thumbnail
    {
        None,
        AsStored,    ///< the camera's: the image as stored
        Upright,     ///< a program's: the scene upright
        Black,       ///< blank
        Grey,        ///< blank, not black
        Tiny,        ///< 40×30
        Cropped,     ///< 16:9 from the middle of the stored image
        Letterboxed, ///< 160×120 with dark bars, for an image of another shape
        Progressive, ///< the camera's, coded progressively
    };
    quint16 value = 6;
    QSize scene = QSize(320, 240); ///< the scene as it stands upright
    Thumbnail thumbnail = AsStored;
    /// The image data turned since by a program that left value and
    /// thumbnail (jpegtran -copy all), as the value asks.
    bool turnedSince = false;
    /// EXIF pixel dimensions that name the stored frame sideways.
    bool sidewaysDimensions = false;
    /// What an XMP packet's description holds after its namespaces (its
    /// attributes, then its closing ">" and elements); no packet when empty.
    QByteArray xmp;
};

/// The photo file `how` describes: the scene stored as a camera stores it for
/// the value (sideways for 6), with EXIF and its thumbnail.
QByteArray sceneFile(const SceneFile &how);
