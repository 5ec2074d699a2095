// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/foldermonitor.h"

#include <cerrno>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "folders/filesystemkind.h"
#include "folders/foldersnapshot.h"
#ifdef Q_OS_LINUX
#include "folders/inotifywatch.h"
#endif

// Brings several ways of noticing changes together behind one set of signals. add() picks the way
// for each folder: the poller if everything is polled or the file system hides changes, else
// inotify where it works, else Qt's watcher, whose bare notices are checked against a stored
// snapshot. `watched` lists the folders whichever way was picked. Filters and poll interval belong
// before the first add(), which takes the snapshots and makes the choice with them.
FolderMonitor::FolderMonitor(QObject *parent) : QObject(parent)
{
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this,
            &FolderMonitor::directoryChanged);
    connect(&poller, &FolderPoller::changed, this, &FolderMonitor::changed);
#ifdef Q_OS_LINUX
    inotify = new InotifyWatch(this);
    if (!inotify->isValid()) {
        // With the pointer null, add() and clear() fall through to Qt's watcher.
        delete inotify;
        inotify = nullptr;
        return;
    }
    connect(inotify, &InotifyWatch::completed, this,
            [this](const QString &folder, const QString &name) {
                if (QDir::match(filters, name))
                    emit arrived(folder + QLatin1Char('/') + name);
            });
    connect(inotify, &InotifyWatch::touched, this, &FolderMonitor::touched);
    connect(inotify, &InotifyWatch::overflowed, this, &FolderMonitor::overflowed);
    // A folder removed and made again is watched again when it is found again.
    connect(inotify, &InotifyWatch::gone, this, [this](const QString &folder) {
        // Without this, add() would take the folder for one already watched and return early.
        watched.removeAll(folder);
        emit gone(folder);
    });
#endif
}

FolderMonitor::~FolderMonitor() = default;

void FolderMonitor::setNameFilters(const QStringList &nameFilters)
{
    filters = nameFilters;
    poller.setNameFilters(nameFilters);
}

void FolderMonitor::setPollInterval(int seconds)
{
    pollEverything = seconds > 0;
    // At 0 the poller keeps its own minimum, which still serves the folders that must be polled.
    if (pollEverything)
        poller.setMinimumInterval(seconds * 1000);
}

void FolderMonitor::add(const QString &path)
{
    if (watched.contains(path))
        return;
    watched.append(path);
    if (pollEverything) {
        poll(path, PollReason::Asked);
        return;
    }
    if (changesGoUnseen(path)) {
        poll(path, PollReason::Unseen);
        return;
    }
#ifdef Q_OS_LINUX
    if (inotify) {
        const int error = inotify->add(path);
        // ENOSPC is the kernel's answer at the watch limit; this folder goes to the poller while
        // earlier ones keep their watches.
        if (error == ENOSPC)
            poll(path, PollReason::NoWatchesLeft);
        return;
    }
#endif
    watcher.addPath(path);
    // The state directoryChanged() compares with, so that a notice which leaves the snapshot the
    // same is not passed on.
    contents.insert(path, folderSnapshot(path, filters));
}

void FolderMonitor::poll(const QString &folder, PollReason reason)
{
    poller.add(folder);
    // One signal per reason until clear(): three folders on a share announce once, and a later
    // folder beyond the watch limit announces once more.
    if (!announced.contains(int(reason))) {
        announced.insert(int(reason));
        emit polling(folder, reason);
    }
}

void FolderMonitor::addBelow(const QString &root)
{
    // `root` itself is not added, and hidden folders are left out, as QDir::Hidden is not asked
    // for.
    QDirIterator subfolders(root, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext())
        add(subfolders.next());
}

void FolderMonitor::clear()
{
    // Qt prints a warning when removePaths is given an empty list.
    if (!watcher.directories().isEmpty())
        watcher.removePaths(watcher.directories());
#ifdef Q_OS_LINUX
    if (inotify)
        inotify->clear();
#endif
    poller.clear();
    watched.clear();
    contents.clear();
    // Reasons are announced afresh for the next set of folders; filters and poll interval stay.
    announced.clear();
}

QStringList FolderMonitor::watcherDirectories() const
{
    QStringList folders = watcher.directories();
    for (const QString &folder : watched)
        if (!folders.contains(folder) && !poller.contains(folder))
            folders << folder; // watched by our own notification reader
    return folders;
}

void FolderMonitor::touched(const QString &folder, const QString &name, bool isFolder)
{
    // Work files and other names are no business of a run; a folder's own
    // removal or move is not either.
    if (name.isEmpty() || (!isFolder && !QDir::match(filters, name)))
        return;
    emit changed(folder);
}

void FolderMonitor::directoryChanged(const QString &directory)
{
    if (!QFileInfo::exists(directory)) {
        watched.removeAll(directory);
        contents.remove(directory);
        emit gone(directory);
        return;
    }
    const QStringList now = folderSnapshot(directory, filters);
    if (contents.value(directory) == now)
        return;
    contents.insert(directory, now);
    emit changed(directory);
}
