// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/consoleface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include "session/startupoptions.h"

ConsoleFace::ConsoleFace(const ConsoleTask &consoleTask, QObject *parent)
    : QObject(parent), task(consoleTask), output(consoleTask.verbose)
{
    session.setForConsole(true);
    session.setDryRun(task.dryRun);
    session.setJobs(task.jobs);
    session.setAlwaysFixMirrored(task.fixMirrored);
    session.setAlwaysPerfect(task.perfect);
    session.setAlwaysKeepOriginals(task.keepOriginals);
    session.setTurnAnyway(task.turnAnyway);
    session.setPollSeconds(task.pollSeconds);
    // With summaryOnly, the session's lines are dropped until runEnding sets inSummary; the
    // closing lines then pass.
    connect(&session, &RunSession::line, this, [this](const RunLine &line) {
        if (!task.summaryOnly || inSummary)
            output.add(line);
    });
    // Writes straight to output, past the filter above, which would drop a problem line while the
    // run is still going.
    if (task.summaryOnly)
        connect(&session, &RunSession::photoResult, this, [this](const PhotoResult &result) {
            if (result.isProblem())
                output.add(
                    RunLine::plain(QStringLiteral("%1: %2: %3")
                                       .arg(shownPath(result.path), resultKindText(result.kind),
                                            result.oneLineReason())));
        });
    // A watch can run again, so the filter has to close again after the previous run's summary.
    connect(&session, &RunSession::runStarted, this, [this] { inSummary = false; });
    connect(&session, &RunSession::advanced, this,
            [this](int looked, int expected, qint64 elapsedMs) {
                output.showProgress(RunFrame::progressText(looked, expected, elapsedMs));
            });
    connect(&session, &RunSession::runEnding, this, [this] {
        // Cleared first, because add() would redraw a remaining progress line after each closing
        // line.
        output.showProgress(QString());
        inSummary = true;
    });
    connect(&session, &RunSession::runFinished, this, [this] {
        if (task.watch && !stopped) {
            // Ready once the folder is watched and what was there is looked at.
            if (readySaid)
                notifier.status(serviceStatus());
            else
                notifier.ready(serviceStatus());
            readySaid = true;
        }
        // Photos are marked one at a time: each runFinished takes the next, and the one that finds
        // the list empty quits unless a watch goes on.
        if (!stopped && !toMark.isEmpty())
            session.markUpright(toMark.takeFirst());
        else if (stopped || !task.watch)
            QCoreApplication::quit();
    });
}

// The first filled field decides what is done: undoRun, then markUpright, then chosen, then path.
int ConsoleFace::exec()
{
    const QFileInfo target(task.path);
    if (!task.undoRun.isEmpty()) {
        if (!stopped)
            session.undoRun(task.undoRun);
    } else if (!task.markUpright.isEmpty()) {
        toMark = task.markUpright;
        if (!stopped)
            session.markUpright(toMark.takeFirst());
    } else if (!task.chosen.isEmpty()) {
        session.setFolder(commonFolder(task.chosen));
        if (!stopped)
            session.runSelection(task.chosen);
    } else if (target.isDir()) {
        const QString folder = QDir::toNativeSeparators(target.absoluteFilePath());
        session.setFolder(folder);
        if (task.watch) {
            session.setWatching(true);
            session.rewatch();
            session.frame().watching(folder);
        }
        if (!stopped)
            session.runFolder();
    } else if (!stopped) {
        // A photo given alone is a run of one photo; it is not watched.
        session.turnPhoto(task.path, Transform(), 1, true);
    }
    // After an early stop() no run was started, and its quit() came before there was a loop to
    // end, so exec() would wait with no run to finish it.
    if (!stopped)
        QCoreApplication::exec();
    output.finish();
    const int code = session.exitCode();
    // A signal alone does not change the exit code: SIGINT (2) with photos left unchecked gives
    // 130, while a watch stopped with nothing unchecked and code 0 returns 0.
    if (stopSignal != 0 && (session.uncheckedCount() > 0 || code != 0 || !toMark.isEmpty()))
        return 128 + stopSignal;
    return code;
}

QString ConsoleFace::serviceStatus() const
{
    // One arg() call fills all four places, so a folder name containing %2 is not itself replaced.
    return QCoreApplication::translate("ConsoleFace", "Watching %1: %2, %3, last %4")
        .arg(QDir::toNativeSeparators(session.folder()),
             QCoreApplication::translate("ConsoleFace", "%n turned", "", session.turnedCount()),
             QCoreApplication::translate("ConsoleFace", "%n could not be turned", "",
                                         session.failedCount()),
             QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

void ConsoleFace::reload()
{
    // Settings are read from their file for each run: the next one has them.
    if (!readySaid) {
        session.reloadSettings();
        return; // ready is said once the first look is done
    }
    notifier.reloading();
    session.reloadSettings();
    notifier.ready(serviceStatus());
}

void ConsoleFace::stop(int signal)
{
    notifier.stopping();
    // Set before the session is stopped, so that runFinished quits instead of marking the next
    // photo or reporting ready.
    stopped = true;
    stopSignal = signal;
    session.endWatch();
    // An idle session has no runFinished coming to end the loop, so it is ended here.
    if (session.isRunning())
        session.stop(); // the loop ends once the photos in hand are done
    else
        QCoreApplication::quit();
}
