// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/turnoutcome.h"
#include "engine/turnrecord.h"
#include "settings/options.h"

/// What came of taking back the change a journal recorded of one photo.
struct UndoOutcome
{
    enum Result
    {
        Restored,     ///< it is as it was before the run
        WouldRestore, ///< a dry run's photo that would be restored
        Missing,      ///< it is no longer there
        Changed,      ///< it was changed since the run: left as it is
        Trimmed,      ///< its edges were cut off and its original was not kept: left
        Failed,       ///< the turn back did not work: left as it is; `turn` says why
    };
    Result result = Failed;
    TurnOutcome turn; ///< the turn back's notes
};

/// The transform that takes `transform` back: a mirror and a turn take
/// themselves back, a turn the turn the other way.
Transform inverseOf(const Transform &transform);

/// Takes back what `record` says a run did to its photo: the inverse lossless
/// turn (only a perfect one), its orientation value and file time as before,
/// with all the care of a turn; only while the photo is the file the run wrote.
/// `dry` says what would be done and changes nothing.
UndoOutcome undoTurn(const TurnRecord &record, RunOptions options, bool dry);
