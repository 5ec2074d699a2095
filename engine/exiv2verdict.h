// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/toolrunner.h"

/// What came of `exiv2 -T`, which sets a file's time from its EXIF date.
enum class FileTimeVerdict
{
    Set,
    NoTimestamp, ///< it ran, but found no date to set
    Failed,
    NotStarted,
};

FileTimeVerdict judgeFileTime(const ToolResult &result);

/// Whether `exiv2 -M "set Exif.Image.Orientation ..."` set the value.
bool judgeOrientationSet(const ToolResult &result);
