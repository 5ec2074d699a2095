// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/safereplace.h"

// Works from the path's text alone, so neither file need exist.
TrashEntry TrashEntry::of(const QString &file)
{
    const QFileInfo kept(file);
#ifdef Q_OS_WIN
    // Windows' Recycle Bin keeps a file as $R… and its description as $I… beside it.
    if (kept.fileName().startsWith(QLatin1String("$R")) &&
        kept.path().contains(QLatin1String("/$Recycle.Bin/"), Qt::CaseInsensitive))
        return {file, kept.dir().filePath(QStringLiteral("$I") + kept.fileName().mid(2))};
#endif
    // Trash/files/a.jpg gives Trash/files/../info/a.jpg.trashinfo, the ".." left in for the file
    // system to resolve.
    return {file, kept.dir().filePath(QStringLiteral("../info/") + kept.fileName() +
                                      QStringLiteral(".trashinfo"))};
}

QString noSecondNameWords()
{
    return QCoreApplication::translate("Trash",
                                       "its drive keeps no second name for a file (no hard links)");
}

void dropFromTrash(const TrashEntry &entry)
{
    if (!entry.isValid())
        return;
    // Only the trash's name for the file goes: keepInTrash() made it a hard link, so the photo's
    // data stays under its own name.
    QFile::remove(entry.file);
    QFile::remove(entry.info);
}

bool restoreFromTrash(const TrashEntry &entry, const QString &path,
                      const std::function<bool()> &pathUnchanged)
{
    // The description goes only after the move is done, so a failed restore leaves it in place.
    if (moveOver(entry.file, path, pathUnchanged) != Replacement::Done)
        return false;
    QFile::remove(entry.info);
    return true;
}
