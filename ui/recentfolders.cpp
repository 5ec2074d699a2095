#include "ui/recentfolders.h"

#include <QDir>

QStringList updatedRecentFolders(QStringList list, const QString &path, int max)
{
    const QString native = QDir::toNativeSeparators(path);
    list.removeAll(native);
    list.prepend(native);
    while (list.size() > max)
        list.removeLast();
    return list;
}
