// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/folderwatch.h"

#include <QFileInfo>

#include "folders/runentries.h"

FolderWatch::FolderWatch(QObject *parent) : QObject(parent)
{
    monitor.setNameFilters(photoNamePatterns());
    connect(&monitor, &FolderMonitor::changed, this, &FolderWatch::changed);
    connect(&monitor, &FolderMonitor::arrived, this, [this](const QString &path) {
        if (!on)
            return;
        gate.completed(path);
        schedule.noticeArrival();
    });
    // The system lost changes: the watched tree is looked at whole.
    connect(&monitor, &FolderMonitor::overflowed, this, [this] { changed(root); });
    connect(&monitor, &FolderMonitor::gone, this, [this](const QString &folder) {
        if (folder == root)
            rootGone();
    });
    connect(&folderReturn, &FolderReturn::returned, this, [this] {
        if (!on)
            return;
        emit back(root);
        rewatch();
        changed(root); // what came with it is looked at
    });
    connect(&monitor, &FolderMonitor::polling, this,
            [this](const QString &folder, FolderMonitor::PollReason reason) {
                emit polling(folder, reason, monitor.pollSeconds());
            });
    connect(&schedule, &WatchSchedule::runDue, this, &FolderWatch::runDue);
    connect(&mounts, &MountChanges::changed, this, &FolderWatch::mountsChanged);
}

void FolderWatch::rewatch()
{
    folderReturn.cancel();
    monitor.clear();
    if (!root.isEmpty())
        watchFolder(root);
}

void FolderWatch::watchFolder(const QString &path)
{
    if (path == root)
        rootPlace = identityOf(root);
    if (on)
        monitor.addBelow(root);
    monitor.add(path);
}

void FolderWatch::mountsChanged()
{
    if (!on || root.isEmpty() || folderReturn.isWaiting())
        return;
    const PhotoIdentity now = identityOf(root);
    if (!now.isValid() || (now.device == rootPlace.device && now.file == rootPlace.file))
        return;
    // Its file system went, and shows the folder beneath.
    if (now.device == identityOf(QFileInfo(root).absolutePath()).device) {
        rootGone();
        return;
    }
    emit covered(root);
    rewatch();
    changed(root); // what the file system holds is looked at
}

void FolderWatch::forgetJudgements()
{
    gate.forgetJudgements();
    changed(root);
}

void FolderWatch::changed(const QString &directory)
{
    if (!on)
        return;
    if (!QFileInfo(root).isDir()) {
        rootGone(); // as a folder looked at at intervals tells of it
        return;
    }
    // Apps make a folder per day: new folders are watched too.
    monitor.addBelow(directory);
    if (schedule.noticeChange())
        emit changeWaits();
}

void FolderWatch::rootGone()
{
    // Once, however many of its folders tell of it.
    if (!on || folderReturn.isWaiting())
        return;
    monitor.clear();
    schedule.cancel();
    emit gone(root);
    folderReturn.waitFor(root, rootPlace.device);
}

void FolderWatch::pauseForRun()
{
    if (pauseDuringRuns && !monitor.paths().isEmpty()) {
        monitor.clear();
        paused = true;
    }
}

void FolderWatch::resumeAfterRun()
{
    if (!paused)
        return;
    paused = false;
    rewatch();
}

bool FolderWatch::end()
{
    const bool due = on && schedule.isDue();
    on = false;
    schedule.cancel();
    folderReturn.cancel();
    return due;
}
