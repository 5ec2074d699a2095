// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

/// Creates an empty, uniquely named file in the folder of `photo` for a turned
/// copy to be written to, so that the photo itself is only ever replaced whole.
/// Returns its path, or an empty string when the folder takes no new file.
QString createWorkFileBeside(const QString &photo);

/// Whether `path` holds a whole JPEG: a start marker at the beginning and an end
/// marker just before the `trailerSize` bytes that were appended after it.
bool isCompleteJpeg(const QString &path, qint64 trailerSize = 0);

enum class Replacement
{
    Done,
    Failed,
    InUse,         ///< another program holds `target` open
    TargetChanged, ///< `targetUnchanged` said no
};

/// Replaces `target` by `source` in one atomic rename (`source` already carries
/// what `target` had: see carryFileProperties). Both must be in the same
/// folder. Unless it is done, `source` is removed and `target` is left as it
/// was. `targetUnchanged` is asked just before the rename; a `target` it finds
/// changed is left as it is now. On Windows, where no open file can be replaced,
/// a program that holds `target` open for a moment is waited for, and
/// `targetUnchanged` asked before each new attempt.
Replacement replaceAtomically(const QString &source, const QString &target,
                              const std::function<bool()> &targetUnchanged);

/// The same, but `source` is left where it is unless it took the place of `target`.
Replacement moveOver(const QString &source, const QString &target,
                     const std::function<bool()> &targetUnchanged);
