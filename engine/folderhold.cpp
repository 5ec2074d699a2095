// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/folderhold.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Keeps a folder open so that later work reaches that folder itself and not whatever stands at its
// path. The constructor opens it, remove() and moved() go through the descriptor, and the
// destructor closes it. On Windows, or when the open failed, the descriptor stays -1 and both go
// by the absolute path.
FolderHold::FolderHold(const QString &folder) : path(QFileInfo(folder).absoluteFilePath())
{
#ifndef Q_OS_WIN
    descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

FolderHold::~FolderHold()
{
#ifndef Q_OS_WIN
    if (descriptor >= 0)
        ::close(descriptor);
#endif
}

void FolderHold::remove(const QString &name) const
{
#ifndef Q_OS_WIN
    if (descriptor >= 0) {
        ::unlinkat(descriptor, QFile::encodeName(name).constData(), 0);
        // No second try by path: another folder may stand there by now, with a file of that name.
        return;
    }
#endif
    QFile::remove(path + QLatin1Char('/') + name);
}

bool FolderHold::moved() const
{
#ifndef Q_OS_WIN
    struct stat held;
    struct stat now;
    // Device and inode number together identify the folder, so a new folder at the old path also
    // counts as a move.
    if (descriptor >= 0 && ::fstat(descriptor, &held) == 0)
        return ::stat(QFile::encodeName(path).constData(), &now) != 0 ||
               now.st_dev != held.st_dev || now.st_ino != held.st_ino;
#endif
    return !QFileInfo(path).isDir();
}
