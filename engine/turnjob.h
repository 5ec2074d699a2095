// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QString>

#include "engine/completion.h"
#include "engine/photoclaim.h"
#include "engine/phototurner.h"
#include "engine/trash.h"

/// Everything one turn carries from step to step, from the turner to the
/// finisher (private to the engine).
struct TurnJob
{
    TurnRequest request;
    std::shared_ptr<PhotoClaim> claim;
    QString photo;  ///< the real file
    QString source; ///< what jpegtran reads: the photo, or the plain-named copy
    QString work;   ///< what jpegtran writes
    bool onCopy = false;
    bool trimmed = false;
    quint64 writtenDigest = 0; ///< of the turned file, taken before it replaced the photo
    quint64 imageDigest = 0;   ///< of its image data and what follows it
    bool planned = false;
    CompletionPlan plan;
    /// Its original, kept in the trash when that is asked for; and why it could not be.
    TrashEntry kept;
    QString notKept;
    /// Trimmed, with originals not asked to be kept, and none could be: turned all
    /// the same, but no undo brings it back exactly.
    bool notUndoable = false;
};
