// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QVector>

#include "engine/turnundo.h"

/// Takes back one run the journal holds: its photos one after another, the
/// last done first, each on a worker thread; the run is noted as taken back
/// once all its photos were come to. A dry run says what would be restored.
/// With `onlyPhoto`, that photo of the run alone; the run is taken back once
/// none of it is left.
class UndoRun : public QObject
{
    Q_OBJECT

public:
    UndoRun(const QString &journalFolder, const QString &runId, const RunOptions &options, bool dry,
            const QString &onlyPhoto = QString(), QObject *parent = nullptr);
    ~UndoRun() override;

    /// Starts; `finished` follows, also for a run the journal does not hold.
    void start();
    /// Ends after the photo in hand.
    void stop() { stopAsked = true; }
    int photoCount() const { return records.size(); }

signals:
    void undone(const TurnRecord &record, const UndoOutcome &outcome);
    /// The journal could not note what the undo did (said once an undo).
    void journalNotWritten();
    void finished(int restored, int left, bool stopped);

private:
    void next();
    void settle(const TurnRecord &record, const UndoOutcome &outcome);
    void noteJournalFailure();

    QString folder;
    QString id;
    RunOptions options;
    bool dry;
    bool wholeRun;
    QVector<TurnRecord> records;
    int at = 0;
    int restored = 0;
    int left = 0;
    bool stopAsked = false;
    bool journalFailed = false;
    QSet<QString> cleanedFolders; ///< where the work files of an ended undo or run were removed
    QThreadPool pool;
};
