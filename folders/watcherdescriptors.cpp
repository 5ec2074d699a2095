#include "folders/watcherdescriptors.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#endif

void makeWatcherDescriptorsNonBlocking()
{
#ifdef Q_OS_LINUX
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QStringList entries =
        descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        char target[64] = {};
        const QByteArray link = QFile::encodeName(descriptors.filePath(entry));
        if (::readlink(link.constData(), target, sizeof target - 1) <= 0 ||
            qstrcmp(target, "anon_inode:inotify") != 0)
            continue;
        const int fd = entry.toInt();
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
#endif
}
