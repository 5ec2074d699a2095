// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// The date a photo was taken, as `exiv2 -T` reads it for the file time.
struct PhotoDate
{
    enum Kind
    {
        Found,     ///< `seconds` holds the time
        NoDate,    ///< the photo has no date
        NotADate,  ///< `text` is there but is no date exiv2 would take
        Undecided, ///< our reader cannot tell: exiv2 must decide
    };
    Kind kind = Undecided;
    qint64 seconds = 0; ///< since the epoch
    QString text;       ///< as the photo holds it
};

/// Reads the date of the photo at `path` with our EXIF reader.
PhotoDate readPhotoDate(const QString &path);

/// Reads `text` as exiv2 does: "YYYY:MM:DD HH:MM:SS" (or with dashes in the
/// date; anything after the 19th character is ignored), each number as
/// strtol takes it, out-of-range fields carried over as mktime does, in local
/// time. False when exiv2 would refuse it, and for a year, month or day of 0
/// (a camera's clock that was never set), which exiv2 takes.
bool exifDateToSeconds(const QByteArray &text, qint64 *seconds);
