#include "folders/watchschedule.h"

namespace {

constexpr int gatherMs = 1000;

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
    if (timer.isActive() && timer.remainingTime() <= gatherMs)
        return true;
    timer.start(gatherMs);
    return false;
}

void WatchSchedule::runStarted()
{
    running = true;
    timer.stop();
}

void WatchSchedule::runEnded(qint64 settling)
{
    running = false;
    if (changedDuringRun) {
        changedDuringRun = false;
        timer.start(gatherMs);
    } else if (settling >= 0) {
        timer.start(int(settling) + 100);
    }
}

void WatchSchedule::cancel()
{
    timer.stop();
    changedDuringRun = false;
}
