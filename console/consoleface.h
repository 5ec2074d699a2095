// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include "console/consoleoutput.h"
#include "console/servicenotifier.h"
#include "session/runsession.h"

/// What the console is asked to do.
struct ConsoleTask
{
    QString path; ///< a folder, or a single photo
    bool watch = false;
    bool dryRun = false;
    bool verbose = false;
    int jobs = 0;               ///< 0 follows the preference
    int pollSeconds = 0;        ///< with `watch`: look every so many seconds instead of waiting
    bool fixMirrored = false;   ///< also for this run, whatever the preference says
    bool perfect = false;       ///< -f: only perfect turns, for this run too
    bool keepOriginals = false; ///< originals kept in the trash, for this run too
    bool turnAnyway = false;    ///< photos that look upright already turned by their value
    bool summaryOnly = false;   ///< only the photos with a problem, a line each, and the summary
    QStringList markUpright;    ///< photos to mark as upright, one after another, instead
    QStringList chosen;         ///< several photos and folders, turned as one run, instead
    QString undoRun;            ///< the journal's run to take back, instead
};

/// The console face: runs over a folder (and watches it), or turns one photo,
/// printing what the session says as plain text. Needs no window.
class ConsoleFace : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleFace(const ConsoleTask &task, QObject *parent = nullptr);

    /// Does the work; returns the exit code once it is done (for a watch, once
    /// stopped).
    int exec();
    /// Ends the work after the photos in hand, for the signal `signal` (SIGINT,
    /// SIGTERM); a run that did not come to all its photos exits with 128 +
    /// `signal`, as shells do.
    void stop(int signal);
    /// Reads the settings again (SIGHUP): the watch goes on, and the photos it
    /// left are looked at again under them.
    void reload();

private:
    /// What a watch has done, for a service manager's status.
    QString serviceStatus() const;

    ConsoleTask task;
    ConsoleOutput output;
    RunSession session;
    bool stopped = false;
    bool inSummary = false; ///< the lines that close a run are coming
    QStringList toMark;     ///< photos still to be marked as upright
    int stopSignal = 0;
    ServiceNotifier notifier;
    bool readySaid = false;
};
