// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Where the parts of the Linux program lie, from the folder of the program
/// itself: beside it in a build, and in libexec/tiltmend when installed (the
/// packaging puts them there). Looked for in this order.
inline constexpr const char *programPartsFolders[] = {"", "/../libexec/tiltmend"};
