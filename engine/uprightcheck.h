// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "metadata/assessment.h"
#include "metadata/orientation.h"

/// What a photo's header tells of how its pixels stand, without decoding them.
struct UprightEvidence
{
    QSize frame;                ///< the image's stored size
    QByteArray thumbnail;       ///< the EXIF thumbnail, a JPEG; empty when none
    QSize thumbnailFrame;       ///< its stored size
    QSize pixelDimensions;      ///< EXIF PixelXDimension × PixelYDimension; invalid when absent
    quint16 xmpOrientation = 0; ///< XMP tiff:Orientation; 0 when absent or none of 1 to 8
    QSize xmpFrame;             ///< XMP tiff:ImageWidth × tiff:ImageLength; invalid when absent
};

/// Reads the evidence from `head`, the start of a JPEG up to its image data.
UprightEvidence readUprightEvidence(const QByteArray &head);

/// What the evidence in a photo says of the turn its orientation value asks for.
struct UprightFinding
{
    enum Kind
    {
        FollowValue,      ///< no evidence against the value (or none clear): turn
        AlreadyUpright,   ///< the pixels were turned after the thumbnail was made: leave
        TurnedDimensions, ///< the pixels stand as the EXIF dimensions say they did not: leave
        XmpUpright, ///< the XMP orientation says upright, where the EXIF value was left: leave
        ThumbnailUpright, ///< turn, but the thumbnail shows the turned image already
    };
    Kind kind = FollowValue;
    bool decoded = false; ///< the image and its thumbnail were decoded to decide
};

/// Whether the photo at `path` needs `upright` (the turn its value asks for)
/// after all. See the comment at the top of uprightcheck.cpp.
UprightFinding checkUpright(const QString &path, const Transform &upright);

/// Weighs the evidence for a photo whose `assessment` asks for a turn (with
/// `fixMirrored`, a mirror too): one that stands upright already becomes
/// LooksUpright; one whose thumbnail is upright already is marked so.
void weighUprightEvidence(Assessment &assessment, const QString &path, bool fixMirrored);

/// The turn a mark as upright gives the thumbnail of the photo at `path`,
/// whose value is `value`: the value's, when the thumbnail still shows the
/// image as it stood before it was turned; none otherwise.
Transform thumbnailTurnForMark(const QString &path, quint16 value);

/// The same for evidence already read, decoding the image at `path` only when
/// the header leaves a doubt.
UprightFinding checkUpright(const UprightEvidence &evidence, const QString &path,
                            const Transform &upright);
