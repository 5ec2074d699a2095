// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exiv2verdict.h"

// Turns the outcome of an exiv2 run into a verdict, going by how the run ended and, for the file
// time, also by what it printed.
FileTimeVerdict judgeFileTime(const ToolResult &result)
{
    // Asked first, to tell a tool that did not start from one that ran and failed.
    if (result.state == ToolResult::NotStarted)
        return FileTimeVerdict::NotStarted;
    if (!result.succeeded())
        return FileTimeVerdict::Failed;
    // Some versions say so and still end with 0.
    return toolText(result.standardOutput).contains(QLatin1String("contains no Exif timestamp"))
               ? FileTimeVerdict::NoTimestamp
               : FileTimeVerdict::Set;
}

bool judgeOrientationSet(const ToolResult &result)
{
    return result.succeeded();
}
