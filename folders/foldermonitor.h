// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include "folders/folderpoller.h"

class InotifyWatch;

/// Watches folders for changes a run could act on: photos that arrive, leave or
/// change, and new subfolders. The program's own work files, which come and go
/// in watched folders too, do not count, or a failing photo would start run
/// after run. On Linux it reads the kernel's notifications itself, which say
/// when a photo is complete; folders whose changes no notification reports
/// (network and FUSE file systems), or that cannot be watched, are looked at
/// at intervals instead.
class FolderMonitor : public QObject
{
    Q_OBJECT

public:
    /// Why a folder is looked at at intervals.
    enum class PollReason
    {
        Unseen,        ///< a network or FUSE file system
        NoWatchesLeft, ///< the user's limit of watched folders is reached
        Asked,         ///< setPollInterval
    };

    explicit FolderMonitor(QObject *parent = nullptr);
    ~FolderMonitor() override;
    /// The photo patterns whose files count.
    void setNameFilters(const QStringList &nameFilters);
    /// Looks at every folder at intervals of at least `seconds` (the console's
    /// --poll); 0 waits for notifications where they come.
    void setPollInterval(int seconds);

    /// Watches one folder (once, however often it is added).
    void add(const QString &path);
    /// Watches every folder below `root`, not following links.
    void addBelow(const QString &root);
    void clear();
    /// The folders watched, in the order they were added.
    QStringList paths() const { return watched; }
    QStringList watcherDirectories() const;
    /// The time between two looks at the folders that are looked at, in seconds.
    int pollSeconds() const { return poller.intervalSeconds(); }

signals:
    /// `directory` changed in a way a run could act on.
    void changed(const QString &directory);
    /// The photo at `path` is complete: its writer closed it, or it was moved in.
    void arrived(const QString &path);
    /// Changes were lost: every folder may hold what no event told of.
    void overflowed();
    /// `folder` (the first for its reason) is looked at at intervals.
    void polling(const QString &folder, FolderMonitor::PollReason reason);
    /// `folder` is no longer there (removed, moved away, or its drive unmounted):
    /// it is watched no more.
    void gone(const QString &folder);

private:
    void directoryChanged(const QString &directory);
    void touched(const QString &folder, const QString &name, bool isFolder);
    void poll(const QString &folder, PollReason reason);

    QStringList filters;
    QFileSystemWatcher watcher;
    InotifyWatch *inotify = nullptr;
    FolderPoller poller;
    QStringList watched;
    QSet<int> announced;
    bool pollEverything = false;
    QHash<QString, QStringList> contents; // what each folder Qt's watcher watches last held
};
