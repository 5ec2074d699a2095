// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include "engine/runjournal.h"
#include "engine/turnundo.h"
#include "session/runlinesink.h"

/// The words of a run's journal and of taking a run back, the same for both
/// faces.
class UndoWords
{
    Q_DECLARE_TR_FUNCTIONS(Tiltmend)

public:
    explicit UndoWords(RunLineSink &output) : sink(output) {}

    /// The journal of the run cannot be written (said once a run): it goes on.
    void journalNotWritten(const QString &why);
    /// The journal of run `id` cannot note what its undo did.
    void undoNotNoted(const QString &id);
    /// The run `id` that just ended can be taken back: how, with the window's
    /// link or the console's command.
    void undoable(const QString &id, bool console);
    /// An undo of run `id`, which changed `photos` photos.
    void undoHeader(const QString &id, int photos);
    /// What became of a photo an undo came to; the text is returned too.
    QString undone(const QString &path, const UndoOutcome &outcome);
    void undoSummary(int restored, int left, bool stopped, bool wasDry);
    /// The recent runs, a line each, for --runs.
    static QString runList(const QVector<RunJournal::Run> &runs);

private:
    void write(const RunLine &line) { sink.add(line); }

    RunLineSink &sink;
};
