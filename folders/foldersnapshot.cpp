// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/foldersnapshot.h"

#include <QDateTime>
#include <QDir>

// Lists a directory's subfolders and matching files as tagged lines, sorted by name so that
// unchanged contents compare equal; a directory that cannot be read gives an empty list.
QStringList folderSnapshot(const QString &directory, const QStringList &nameFilters)
{
    QStringList snapshot;
    const QDir dir(directory);
    const QFileInfoList subfolders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A subfolder counts by name alone, so changes inside it do not alter this list.
    for (const QFileInfo &info : subfolders)
        snapshot << QStringLiteral("d ") + info.fileName();
    const QFileInfoList photos = dir.entryInfoList(nameFilters, QDir::Files, QDir::Name);
    for (const QFileInfo &info : photos)
        snapshot << QStringLiteral("f %1 %2 %3")
                        .arg(info.fileName())
                        .arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch());
    return snapshot;
}
