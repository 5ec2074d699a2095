// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "folders/arrivalgate.h"
#include "folders/foldermonitor.h"
#include "folders/folderreturn.h"
#include "folders/mountchanges.h"
#include "folders/watchschedule.h"

/// The watch of one folder and the folders below it: what changes there, when
/// the next run is due, which photos have arrived whole, and the folder itself
/// going away and coming back. It says when a run is due; the runs are its
/// owner's.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);

    /// The folder watched.
    void setRoot(const QString &path) { root = path; }
    /// While off, changes are no one's business, also those a user's run makes.
    void setOn(bool watch) { on = watch; }
    bool isOn() const { return on; }
    void setPollSeconds(int seconds) { monitor.setPollInterval(seconds); }
    /// The folder's watches are taken down during a run the user starts, so
    /// that its own turns do not wake the watch.
    void setPauseDuringRuns(bool pause) { pauseDuringRuns = pause; }

    /// Watches the folder (and, while on, the folders below it) afresh.
    void rewatch();
    /// Watches `path`, and the folders below the root while on.
    void watchFolder(const QString &path);
    /// Settings were changed: photos judged under the old ones are judged again.
    void forgetJudgements();
    QStringList paths() const { return monitor.paths(); }
    QStringList watcherDirectories() const { return monitor.watcherDirectories(); }

    /// The gate a run of the watch takes photos through; none while off.
    ArrivalGate *runGate() { return on ? &gate : nullptr; }
    const ArrivalGate &judged() const { return gate; }
    /// Around a run the user starts.
    void pauseForRun();
    void resumeAfterRun();
    /// Around every run.
    void runStarted() { schedule.runStarted(); }
    /// `settling`: ms until a photo still arriving may be taken; -1 for none.
    /// Returns whether changes came in during the run.
    bool runEnded(qint64 settling) { return schedule.runEnded(settling); }
    /// Ends the watch for good; returns whether changes were waiting for a run.
    bool end();
    /// A change a run could act on was seen in `directory`.
    void changed(const QString &directory);

signals:
    void runDue();
    /// A change waits for a run already due or going.
    void changeWaits();
    void gone(const QString &folder);
    void back(const QString &folder);
    /// Another file system was mounted over the folder: it is watched now.
    void covered(const QString &folder);
    void polling(const QString &folder, FolderMonitor::PollReason reason, int seconds);

private:
    void rootGone();
    /// A file system was mounted or unmounted somewhere: the folder may be
    /// covered by one, or may have lost the one it was.
    void mountsChanged();

    QString root;
    bool on = false;
    bool pauseDuringRuns = false;
    bool paused = false;
    ArrivalGate gate;
    FolderMonitor monitor;
    FolderReturn folderReturn;
    WatchSchedule schedule;
    MountChanges mounts;
    PhotoIdentity rootPlace; ///< the folder watched: its file system and its own number there
};
