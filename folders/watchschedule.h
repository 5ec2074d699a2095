// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

/// When the watcher's next run is due: a second after the first change seen
/// (so that photos copied together make one run), after a run that is going
/// when changes come in, and when photos that were still arriving may have
/// settled. Never while a run is going.
class WatchSchedule : public QObject
{
    Q_OBJECT

public:
    explicit WatchSchedule(QObject *parent = nullptr);

    /// A change a run could act on was seen. Returns whether a run was already
    /// due or going, so that it waits for that one.
    bool noticeChange();
    /// A photo is complete: the run is due at once, or after the run that is going.
    void noticeArrival();
    void runStarted();
    /// `settling`: ms until a photo that was still arriving may be taken; -1 for none.
    /// Returns whether changes came in during the run, so that the next run
    /// rechecks the folder for them.
    bool runEnded(qint64 settling);
    void cancel();
    /// Whether changes wait for a run: one is due, or a run that is going met them.
    bool isDue() const { return timer.isActive() || changedDuringRun || arrivedDuringRun; }

signals:
    void runDue();

private:
    QTimer timer;
    bool running = false;
    bool changedDuringRun = false;
    bool arrivedDuringRun = false;
};
