#pragma once

#include <QString>

enum class OrientationReset
{
    Done,    ///< the value now reads 1
    NoValue, ///< the file has no orientation value of its own to overwrite
    Failed,  ///< the value could not be written or did not read back as 1
};

/// Sets the EXIF orientation value of IFD0 to 1 by overwriting its two bytes in
/// place, so that nothing else in the file moves or changes.
OrientationReset resetOrientationInPlace(const QString &path);
