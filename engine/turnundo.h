// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/phototurner.h"
#include "engine/turnoutcome.h"
#include "engine/turnrecord.h"
#include "settings/options.h"

/// What came of taking back the change a journal recorded of one photo.
struct UndoOutcome
{
    enum Result
    {
        Restored,     ///< it is as it was before the run
        WasBack,      ///< it was as before the run already (an undo ended before noting it)
        WouldRestore, ///< a dry run's photo that would be restored
        Missing,      ///< it is no longer there
        Changed,      ///< it was changed since the run: left as it is
        Trimmed,      ///< its edges were cut off and its original was not kept: left
        Failed,       ///< the turn back did not work: left as it is; `turn` says why
    };
    Result result = Failed;
    bool fromTrash = false; ///< Restored: its original came back from the trash
    TurnOutcome turn;       ///< the turn back's notes

    /// Whether the photo is (or, in a dry run, would be) as before the run.
    bool isBack() const
    {
        return result == Restored || result == WasBack || result == WouldRestore;
    }
};

/// The transform that takes `transform` back: a mirror and a turn take
/// themselves back, a turn the turn the other way.
Transform inverseOf(const Transform &transform);

/// Takes back what `record` says a run did to its photo: the inverse lossless
/// turn (only a perfect one), its orientation value and file time as before,
/// with all the care of a turn; only while the photo is the file the run wrote.
/// `dry` says what would be done and changes nothing. A file turned back is
/// told to `writeAhead` before it replaces the photo.
UndoOutcome undoTurn(const TurnRecord &record, RunOptions options, bool dry,
                     const WriteAhead &writeAhead = WriteAhead());

/// Whether an undo can bring the photo of `record` back exactly, as far as the
/// journal and the trash tell: not a photo the run trimmed whose original is
/// not in the trash (whether it was changed since is seen only when it is tried).
bool canComeBack(const TurnRecord &record);

/// Whether the photo `now` is as `record` says it was before the run: its
/// original file itself (back from the trash, or never replaced), or the file
/// an undo wrote to bring it back.
bool isBackAsBefore(const TurnRecord &record, const PhotoIdentity &now, quint64 digest);

/// Whether the photo `now` is the file the run wrote: to the change time when
/// the run confirmed it, and but for it when it was ended before (the rename
/// moves the change time).
bool isWrittenByTheRun(const TurnRecord &record, const PhotoIdentity &now, quint64 digest);
