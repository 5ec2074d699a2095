// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

enum class OrientationReset
{
    Done,    ///< the value now reads as asked
    NoValue, ///< the file has no orientation value of its own to overwrite
    Failed,  ///< the value could not be written or did not read back
};

/// Sets the EXIF orientation value of IFD0 to `value` (1 unless a turn by hand
/// keeps a mirror) by overwriting its two bytes in place, so that nothing else
/// in the file moves or changes.
OrientationReset resetOrientationInPlace(const QString &path, quint16 value = 1);
