// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/undorun.h"

#include <QMetaObject>

#include "engine/runjournal.h"

UndoRun::UndoRun(const QString &journalFolder, const QString &runId, const RunOptions &runOptions,
                 bool dryRun, QObject *parent)
    : QObject(parent), folder(journalFolder), id(runId), options(runOptions), dry(dryRun)
{
    records = RunJournal::records(folder, id);
    std::reverse(records.begin(), records.end());
    pool.setMaxThreadCount(1);
}

UndoRun::~UndoRun()
{
    stopAsked = true;
    pool.waitForDone();
}

void UndoRun::start()
{
    QMetaObject::invokeMethod(this, &UndoRun::next, Qt::QueuedConnection);
}

void UndoRun::next()
{
    if (stopAsked || at == records.size()) {
        const bool stopped = at < records.size();
        // Taken back whole only when nothing was left: else the photos left are
        // what an undo of this run tries again.
        if (!dry && !stopped && !records.isEmpty() && left == 0)
            RunJournal::markUndone(folder, id);
        emit finished(restored, left, stopped);
        return;
    }
    const TurnRecord record = records[at++];
    pool.start([this, record] {
        const UndoOutcome outcome = undoTurn(record, options, dry);
        QMetaObject::invokeMethod(
            this,
            [this, record, outcome] {
                if (outcome.result == UndoOutcome::Restored)
                    RunJournal::markRestored(folder, id, record.path);
                if (outcome.result == UndoOutcome::Restored ||
                    outcome.result == UndoOutcome::WouldRestore)
                    ++restored;
                else
                    ++left;
                emit undone(record, outcome);
                next();
            },
            Qt::QueuedConnection);
    });
}
