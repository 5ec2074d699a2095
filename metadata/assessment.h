// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "metadata/orientation.h"

/// How far one photo must be turned, and what the faces say about it.
struct Assessment
{
    enum Kind
    {
        Turn,         ///< turn by `angle`; 0 for an upright photo
        Mirrored,     ///< `value` asks for a mirror (`description`): reported, left
        UnknownValue, ///< `value` is none of the eight
        UnusualForm,  ///< the orientation is stored in a form the program does not change
        Unreadable,   ///< `error` says why
        ChangedWhileRead,
        ReaderFailed,   ///< the image reader could not read it either: `error`, if it said
        NotJpeg,        ///< another kind of image (`format`, when known), or none at all
        ReaderMirrored, ///< the image reader says it is mirrored (`description`)
        /// `value` asks for a turn (`angle`), but the pixels stand upright
        /// already, as `uprightBy` shows: left as it is
        LooksUpright,
    };
    enum UprightBy
    {
        ByThumbnail,  ///< the thumbnail shows the image as it stood before it was turned
        ByDimensions, ///< the EXIF pixel dimensions name the image's size sideways
        ByXmp,        ///< the XMP orientation says upright; the EXIF value was left
        ByJournal,    ///< a run set it upright, and its old value was put back since
    };
    Kind kind = Turn;
    int angle = 0;
    /// The orientation value as viewers read it (ours, else the image reader's); 0 for none.
    quint16 value = 0;
    /// The EXIF reader gave up and the image reader decided: the reader's code
    /// (0 for a missing value), or -1 when there is no code to show.
    int exifCode = -1;
    /// The EXIF value found when it is none of 1 to 8 and the image reader
    /// decided instead (9 is undefined); 0 otherwise.
    quint16 invalidValue = 0;
    bool fellBack = false;
    QString error;
    QString format; ///< NotJpeg: the image's format in capitals ("PNG"); empty when unknown
    const char *description = nullptr; ///< translatable in the context "Tiltmend"
    /// Reading the photo waited for the disk: it was not in memory.
    bool readFromDisk = false;
    UprightBy uprightBy = ByThumbnail; ///< LooksUpright: what showed it
    /// The thumbnail shows the image upright already: a turn leaves it as it is.
    bool thumbnailUpright = false;
};

/// Whether the assessment itself means the photo cannot be turned: it could
/// not be read, is no JPEG photo, changed while it was read, or keeps its
/// orientation in a form the program does not change.
bool cannotBeTurned(const Assessment &assessment);

/// What the assessed photo needs to stand upright: its turn, or, when
/// `fixMirrored`, the mirror and turn of a mirrored value; none otherwise.
Transform transformFor(const Assessment &assessment, bool fixMirrored);

/// Reads the photo at `path` with our EXIF reader, and with the image reader
/// where ours finds no usable value, and decides.
Assessment assessPhoto(const QString &path);
/// The same for a photo that is open already: `openFile` is its descriptor on
/// systems that read at an offset of one (elsewhere the photo is opened again),
/// `size` its size when the caller has just asked the system for it.
Assessment assessPhoto(const QString &path, qintptr openFile, qint64 size = -1);
