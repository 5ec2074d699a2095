// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QVector>

#include "engine/turnrecord.h"

/// The journal of one run that changed photos: a file of JSON lines in the
/// journal folder, the run's own line first, then a line a photo, each written
/// as the photo is done, so that a run that is killed half way leaves what it
/// did. Nothing is written until the first photo; the newest `keptRuns` are kept.
class RunJournal
{
public:
    static constexpr int keptRuns = 100;

    /// A journal in `folder` of a run over `about` (a folder, or a photo).
    RunJournal(const QString &folder, const QString &about, bool originalsKept = false);

    /// Adds what was done to one photo; false, and errorText() says why, when
    /// the journal cannot be written.
    bool add(const TurnRecord &record);
    QString id() const { return runId; }
    /// Whether it holds a photo, and so is a run that can be taken back.
    bool hasPhotos() const { return file.isOpen() && !failed; }
    QString errorText() const { return error; }

    /// Where the journals live: `$XDG_STATE_HOME/tiltmend` (`~/.local/state/tiltmend`),
    /// on Windows the local application data folder's `Tiltmend\journal`.
    static QString defaultFolder();

    /// A run as the list of recent runs shows it.
    struct Run
    {
        QString id;
        QDateTime started;
        QString about;
        int photos = 0;
        bool originalsKept = false;
        bool undone = false; ///< every photo of it is back
        int restored = 0;    ///< photos an undo brought back so far
    };
    /// The runs of `folder` that changed photos, newest first.
    static QVector<Run> runs(const QString &folder);
    /// The photos of run `id` not brought back yet, in the order they were done.
    static QVector<TurnRecord> records(const QString &folder, const QString &id);
    /// Notes that an undo brought the photo at `path` of run `id` back.
    static bool markRestored(const QString &folder, const QString &id, const QString &path);
    /// Notes that run `id` was taken back whole.
    static bool markUndone(const QString &folder, const QString &id);

private:
    bool open();

    QString folder;
    QString about;
    QString runId;
    QString error;
    QFile file;
    bool originalsKept;
    bool failed = false;
};
