#include "folders/foldermonitor.h"

#include <QDirIterator>

#include "folders/foldersnapshot.h"

FolderMonitor::FolderMonitor(QObject *parent) : QObject(parent)
{
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this,
            &FolderMonitor::directoryChanged);
}

void FolderMonitor::add(const QString &path)
{
    if (watched.contains(path))
        return;
    watched.append(path);
    watcher.addPath(path);
    contents.insert(path, folderSnapshot(path, filters));
}

void FolderMonitor::addBelow(const QString &root)
{
    QDirIterator subfolders(root, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext())
        add(subfolders.next());
}

void FolderMonitor::clear()
{
    if (!watched.isEmpty())
        watcher.removePaths(watched);
    watched.clear();
    contents.clear();
}

void FolderMonitor::directoryChanged(const QString &directory)
{
    const QStringList now = folderSnapshot(directory, filters);
    if (contents.value(directory) == now)
        return;
    contents.insert(directory, now);
    emit changed(directory);
}
