// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/photoclaim.h"
#include "metadata/orientation.h"

/// What is kept of a photo that a run changed, so that the change can be
/// taken back: what was done to it, what it was before, and the file that was
/// written (to tell later whether anyone has changed it since).
struct TurnRecord
{
    QString path;        ///< the file itself
    Transform transform; ///< none: it was marked as upright
    quint16 orientationBefore = 0;
    quint16 orientationAfter = 1;
    bool trimmed = false;        ///< edges were cut off: the turn was not exact
    qint64 modifiedBeforeMs = 0; ///< its file time before, ms since the epoch
    PhotoIdentity written;
    quint64 writtenDigest = 0;
    /// Of the image data written and what follows it (imageDataDigest), which
    /// a change of the metadata leaves as it is; 0 in older journals.
    quint64 imageDigest = 0;
    QString keptOriginal;   ///< where its original went, if it was kept
    PhotoIdentity original; ///< the original's file, size and time, to know it again
    /// false: written ahead of the replacement, and never confirmed (the run
    /// was ended in between): `written` is the work file that was to take the
    /// photo's place, its change time moved by the rename.
    bool confirmed = true;
    /// The file an undo wrote ahead to put in the photo's place; an undo ended
    /// before it noted the photo back leaves the photo as this file.
    PhotoIdentity restoredAs;
    quint64 restoredDigest = 0;

    bool isValid() const { return !path.isEmpty(); }
};
