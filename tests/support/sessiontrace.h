// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "engine/runjournal.h"
#include "session/runsession.h"

/// A session driven as the faces drive it, with what it says kept as the plain
/// text the console prints: for the tests of turns and runs, which need no window.
class SessionTrace : public QObject
{
    Q_OBJECT

public:
    SessionTrace();

    RunSession session;

    /// The main and the detailed lines so far, one after another.
    QString mainOutput() const { return mainText; }
    QString detailedOutput() const { return detailedText; }
    /// Turns `path` by `transform` as a turn by hand does, leaving orientation 1,
    /// and waits for the run of one photo to end.
    void turn(const QString &path, const Transform &transform);
    /// Marks `path` as upright, as the preview's button does, and waits for the end.
    void markUpright(const QString &path);
    /// Turns `path` as a photo given alone: by its orientation, with a summary.
    void turnAlone(const QString &path);
    /// Runs over `folder` as the user's run does, and waits for its end.
    void runFolder(const QString &folder);
    /// Takes back the run `id` (only says what it would do when `dry`), and
    /// waits for the end.
    void takeBack(const QString &id, bool dry = false);
    /// What the session's words say of `path`, and the turn they ask for.
    Transform assess(const QString &path, bool progressDot = false, bool fixMirrored = false);

private:
    /// Does `start`, which starts a run, and waits for the run's end.
    void untilTheEnd(const std::function<void()> &start);

    QString mainText;
    QString detailedText;
};

/// The newest run of the journal, or none.
RunJournal::Run newestJournalRun();
