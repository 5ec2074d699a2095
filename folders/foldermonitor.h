#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>

/// Watches folders for changes a run could act on: photos that arrive, leave or
/// change, and new subfolders. The program's own work files, which come and go
/// in watched folders too, do not count, or a failing photo would start run
/// after run.
class FolderMonitor : public QObject
{
    Q_OBJECT

public:
    explicit FolderMonitor(QObject *parent = nullptr);
    /// The photo patterns whose files count.
    void setNameFilters(const QStringList &nameFilters) { filters = nameFilters; }

    /// Watches one folder (once, however often it is added).
    void add(const QString &path);
    /// Watches every folder below `root`, not following links.
    void addBelow(const QString &root);
    void clear();
    /// The folders watched, in the order they were added.
    QStringList paths() const { return watched; }
    QStringList watcherDirectories() const { return watcher.directories(); }

signals:
    /// `directory` changed in a way a run could act on.
    void changed(const QString &directory);

private:
    void directoryChanged(const QString &directory);

    QStringList filters;
    QFileSystemWatcher watcher;
    QStringList watched;
    QHash<QString, QStringList> contents; // what each watched folder last held
};
