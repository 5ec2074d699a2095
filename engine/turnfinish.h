// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/completion.h"
#include "engine/phototurner.h"
#include "engine/turnoutcome.h"
#include "settings/options.h"

struct JpegtranVerdict;
struct TurnJob;

/// Why the turned copy of `photo` could not be made whole: a full disk when
/// less is free beside the photo than the photo's own size, which its copy
/// needs again; `otherwise` when there is room.
TurnNote::Reason notMadeWhole(const QString &photo, TurnNote::Reason otherwise);

/// What follows a good jpegtran run: the work file made complete, the
/// orientation value and the file time, the photo's own properties, the check
/// that the photo is unchanged, and its replacement; or the photo left as it
/// was, with the reason.
class TurnFinisher
{
public:
    TurnFinisher(const RunOptions &options, const JpegTurner &turner, const WriteAhead &writeAhead);

    /// Finishes the turn jpegtran judged by `verdict`; the outcome says how it ended.
    void keep(TurnJob &job, const JpegtranVerdict &verdict, TurnOutcome &outcome) const;

private:
    /// The work file made whole and put in the photo's place; the reason when not.
    TurnNote::Reason makeAndReplace(TurnJob &job, TurnOutcome &outcome) const;
    /// What the journal keeps of the photo `job` turns, whose turned file is `written`.
    static TurnRecord recordOf(const TurnJob &job, const QString &written);
    bool resetOrientation(const TurnJob &job, TurnOutcome &outcome) const;
    /// The file time the request or the options ask for; true when it was set.
    bool setFileTime(const TurnJob &job, TurnOutcome &outcome) const;
    /// The file time from the photo's date; true when it was set.
    bool setTimeFromPhotoDate(const TurnJob &job, TurnOutcome &outcome) const;
    /// The trailer's size, or -1 when the work file could not be made complete.
    qint64 completeWorkFile(const TurnJob &job, TurnOutcome &outcome) const;
    TurnNote::Reason finishWorkFile(const TurnJob &job, const QString &work) const;
    /// `timeSet`: the turned copy carries the photo's date as its file time.
    TurnNote::Reason restoreFromCopy(TurnJob &job, bool timeSet) const;
    /// Puts `work` in the place of the photo; when originals are kept, the
    /// original goes to the trash first, and comes out again if the photo is
    /// not replaced after all.
    TurnNote::Reason replaceKeeping(TurnJob &job, const QString &work,
                                    TurnNote::Reason otherwise) const;

    const RunOptions &options;
    const JpegTurner &turner;
    const WriteAhead &writeAhead;
};
