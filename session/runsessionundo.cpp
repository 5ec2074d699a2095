// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back a run the journal holds.

#include <QFileInfo>

#include "engine/toolrunner.h"
#include "folders/watcherdescriptors.h"
#include "session/log.h"
#include "session/runsession.h"

// Takes back a journalled run, or one photo of it, through an UndoRun whose signals drive the
// rest: a photo's outcome goes to reportUndone() for its lines and its result, and the finished
// signal clears `undo`, adds to the counts and announces the end. The signals are connected before
// start(), so that no result is missed.
void RunSession::undoRun(const QString &id, const QString &photo)
{
    if (isRunning())
        return;
    look.stop();
    letToolsRun();
    undo = new UndoRun(RunJournal::defaultFolder(), id, runOptions(), dry_, photo, this);
    runWords.setDryRun(dry_);
    undoWords.undoHeader(id, undo->photoCount());
    if (dry_)
        runFrame.dryRunNotice();
    runTimer.start();
    connect(undo, &UndoRun::undone, this, &RunSession::reportUndone);
    connect(undo, &UndoRun::journalNotWritten, this, [this, id] {
        undoWords.undoNotNoted(id);
        ++failed;
    });
    connect(undo, &UndoRun::finished, this, [this](int restored, int left, bool stopped) {
        // The object is still emitting this signal, so it is deleted later; `undo` is cleared
        // before runEnding, so that isRunning() no longer counts it for the slots.
        undo->deleteLater();
        undo = nullptr;
        emit runEnding();
        failed += left;
        undoWords.undoSummary(restored, left, stopped, dry_);
        RunSummary summary;
        summary.total = summary.found = restored + left;
        // A dry run with 3 restorable photos and 1 left gives total 4, turned 0, failed 1.
        summary.turned = dry_ ? 0 : restored;
        summary.failed = left;
        summary.stopped = stopped;
        emit runFinished(summary, false);
    });
    emit runStarted(false);
    undo->start();
}

void RunSession::reportUndone(const TurnRecord &record, const UndoOutcome &outcome)
{
    if (outcome.result == UndoOutcome::Failed)
        for (const TurnNote &note : outcome.turn.notes)
            if (note.kind == TurnNote::NotRotated || note.kind == TurnNote::Busy)
                say(note);
    const QString text = undoWords.undone(record.path, outcome);
    const bool back = outcome.isBack();
    if (!back)
        noteFailure(text, record.path);
    emit photoResult(
        {record.path,
         back ? (dry_ ? PhotoResult::WouldTurn : PhotoResult::Turned) : PhotoResult::Refused,
         text});
}
