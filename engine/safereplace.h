#pragma once

#include <QString>

/// Creates an empty, uniquely named file in the folder of `photo` for a turned
/// copy to be written to, so that the photo itself is only ever replaced whole.
/// Returns its path, or an empty string when the folder takes no new file.
QString createWorkFileBeside(const QString &photo);

/// Whether `path` holds a whole JPEG: a start marker at the beginning and an end
/// marker just before the `trailerSize` bytes that were appended after it.
bool isCompleteJpeg(const QString &path, qint64 trailerSize = 0);

/// Replaces `target` by `source` in one atomic rename (`source` already carries
/// what `target` had: see carryFileProperties). Both must be in the same
/// folder. On failure `source` is removed and `target` is left as it was;
/// `inUse` tells whether another program holding `target` open was the cause.
bool replaceAtomically(const QString &source, const QString &target, bool *inUse = nullptr);
