// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

/// Answers `--help`, `--version` and `--manual-page`, refuses an unknown
/// option, and says that the window needs a display when there is none, all
/// without a display (on Windows the windowed program leaves that to Qt): the
/// exit code when the command line was answered so, nothing when the program
/// is to start.
std::optional<int> answerWithoutWindow(int argc, char **argv);

/// Replaces this process with the window program, found where the program's
/// parts lie (Linux, where the program that runs the console does not link
/// the window). Returns only when none starts.
int startWindowProgram(int argc, char **argv);
