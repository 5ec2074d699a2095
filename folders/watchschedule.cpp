// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/watchschedule.h"

namespace {

// Also the longest a first change waits while no run is going: later changes leave a timer with
// this much or less to go alone, so a steady stream cannot put the run off.
constexpr int gatherMs = 1000;
// Photos that arrive complete together (a copy of several) still make one run.
constexpr int arrivalGatherMs = 50;

} // namespace

WatchSchedule::WatchSchedule(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &WatchSchedule::runDue);
}

bool WatchSchedule::noticeChange()
{
    if (running) {
        changedDuringRun = true;
        return true;
    }
    // A wait for settling photos with 5000 ms left is cut to 1000; one with 400 left stays.
    if (timer.isActive() && timer.remainingTime() <= gatherMs)
        return true;
    timer.start(gatherMs);
    return false;
}

void WatchSchedule::noticeArrival()
{
    if (running) {
        changedDuringRun = true;
        arrivedDuringRun = true;
        return;
    }
    if (!timer.isActive() || timer.remainingTime() > arrivalGatherMs)
        timer.start(arrivalGatherMs);
}

void WatchSchedule::runStarted()
{
    running = true;
    timer.stop();
}

bool WatchSchedule::runEnded(qint64 settling)
{
    running = false;
    // Changes met during the run come before `settling`, whose wait is then not started.
    if (changedDuringRun) {
        changedDuringRun = false;
        timer.start(arrivedDuringRun ? arrivalGatherMs : gatherMs);
        arrivedDuringRun = false;
        return true;
    }
    if (settling >= 0)
        timer.start(int(settling) + 100);
    return false;
}

void WatchSchedule::cancel()
{
    // `running` stays as it is: a run that is going still ends through runEnded().
    timer.stop();
    changedDuringRun = false;
    arrivedDuringRun = false;
}
