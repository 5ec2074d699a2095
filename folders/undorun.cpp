// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/undorun.h"

#include <algorithm>

#include <QFileInfo>
#include <QMetaObject>

#include "engine/debris.h"
#include "engine/runjournal.h"

// Takes back the turns one journalled run recorded, or only those of a single photo, one record at
// a time. A queued call to `next` hands a record to the one-thread pool, the worker queues
// `settle` back to this object's thread, and `settle` counts the outcome and calls `next` again.
// The chain ends in `finished` when the records run out or a stop was asked for.
UndoRun::UndoRun(const QString &journalFolder, const QString &runId, const RunOptions &runOptions,
                 bool dryRun, const QString &onlyPhoto, QObject *parent)
    : QObject(parent), folder(journalFolder), id(runId), options(runOptions), dry(dryRun),
      wholeRun(onlyPhoto.isEmpty())
{
    records = RunJournal::records(folder, id);
    if (!wholeRun)
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&onlyPhoto](const TurnRecord &record) {
                                         return record.path != onlyPhoto;
                                     }),
                      records.end());
    std::reverse(records.begin(), records.end());
    pool.setMaxThreadCount(1);
}

UndoRun::~UndoRun()
{
    // The worker uses this object's members, so it must end before they are destroyed; a `settle`
    // it queued is dropped with the object.
    stopAsked = true;
    pool.waitForDone();
}

void UndoRun::start()
{
    // Queued, so that even with no records `finished` comes after `start` has returned.
    QMetaObject::invokeMethod(this, &UndoRun::next, Qt::QueuedConnection);
}

void UndoRun::next()
{
    if (stopAsked || at == records.size()) {
        // A stop asked for during the last record is no stop: with three records `at` is 3 by
        // then.
        const bool stopped = at < records.size();
        // Taken back whole only when nothing was left: else the photos left are
        // what an undo of this run tries again.
        const bool nothingLeft =
            left == 0 && (wholeRun || RunJournal::records(folder, id).isEmpty());
        if (!dry && !stopped && !records.isEmpty() && nothingLeft &&
            !RunJournal::markUndone(folder, id))
            noteJournalFailure();
        emit finished(restored, left, stopped);
        return;
    }
    const TurnRecord record = records[at++];
    const QString photoFolder = QFileInfo(record.path).absolutePath();
    // Decided here, not in the worker, so that only this object's thread touches the set.
    const bool clean = !dry && !cleanedFolders.contains(photoFolder);
    cleanedFolders.insert(photoFolder);
    pool.start([this, record, clean, photoFolder] {
        if (clean)
            removeStaleWorkFiles(photoFolder);
        const auto noteAhead = [this, &record](const TurnRecord &back) {
            return RunJournal::markRestoring(folder, id, record.path, back.written,
                                             back.writtenDigest);
        };
        const UndoOutcome outcome = undoTurn(record, options, dry, noteAhead);
        QMetaObject::invokeMethod(
            this, [this, record, outcome] { settle(record, outcome); }, Qt::QueuedConnection);
    });
}

void UndoRun::settle(const TurnRecord &record, const UndoOutcome &outcome)
{
    const bool back = outcome.isBack();
    const bool notNoted =
        std::any_of(outcome.turn.notes.begin(), outcome.turn.notes.end(),
                    [](const TurnNote &note) { return note.reason == TurnNote::NotJournalled; });
    // When the turn's notes already tell of a journal failure, `markRestored` is not tried.
    if (notNoted || (back && !dry && !RunJournal::markRestored(folder, id, record.path)))
        noteJournalFailure();
    if (back)
        ++restored;
    else
        ++left;
    emit undone(record, outcome);
    next();
}

void UndoRun::noteJournalFailure()
{
    // However many writes fail, the signal is emitted once.
    if (!journalFailed)
        emit journalNotWritten();
    journalFailed = true;
}
