// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QString>
#include <QVector>

class QJsonObject;

#include "engine/turnrecord.h"

/// The journal of one run that changed photos: a file of JSON lines in the
/// journal folder, the run's own line first, then for each photo a line written
/// ahead of its replacement and one that confirms it, so that a run killed at
/// any moment leaves what it did. Nothing is written until the first photo; the
/// newest `keptRuns` are kept. Safe to use from several threads.
class RunJournal
{
public:
    static constexpr int keptRuns = 100;

    /// A journal in `folder` of a run over `about` (a folder, or a photo).
    RunJournal(const QString &folder, const QString &about, bool originalsKept = false);

    /// Notes what is about to be done to one photo, before it is replaced (its
    /// `written` is the work file); false, and errorText() says why, when the
    /// journal cannot be written.
    bool writeAhead(const TurnRecord &record);
    /// Confirms what was done to one photo, now replaced.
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
    /// The same for every run of `folder`, the newest run first.
    static QVector<TurnRecord> allRecords(const QString &folder);
    /// Notes the file an undo is about to put in the place of the photo at
    /// `path` of run `id` (`written`, with its digest), before it does.
    static bool markRestoring(const QString &folder, const QString &id, const QString &path,
                              const PhotoIdentity &written, quint64 digest);
    /// Notes that an undo brought the photo at `path` of run `id` back.
    static bool markRestored(const QString &folder, const QString &id, const QString &path);
    /// Notes that run `id` was taken back whole.
    static bool markUndone(const QString &folder, const QString &id);

private:
    bool open();
    bool write(const QJsonObject &line);
    bool writeLine(const QJsonObject &line);

    QString folder;
    QString about;
    QString runId;
    QString error;
    QFile file;
    QMutex mutex;
    bool originalsKept;
    bool failed = false;
};
