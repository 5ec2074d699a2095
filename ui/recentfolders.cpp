// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recentfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Puts the folder just used at the head of the recent list, and finds where browsing starts.
QStringList updatedRecentFolders(QStringList list, const QString &path, int max)
{
    // Converted before the comparison, as the entries are kept in native form: on Windows C:/a and
    // C:\a would otherwise both be listed.
    const QString native = QDir::toNativeSeparators(path);
    list.removeAll(native);
    list.prepend(native);
    while (list.size() > max)
        list.removeLast();
    return list;
}

QString browseStart(const QString &current)
{
    if (!current.isEmpty() && QFileInfo(current).isDir())
        return current;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}
