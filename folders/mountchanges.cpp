// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/mountchanges.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

MountChanges::MountChanges(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    // The kernel marks its mount table as exceptional once for each change;
    // reading it to its end takes the mark away.
    table = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (table < 0)
        return;
    notifier = new QSocketNotifier(table, QSocketNotifier::Exception, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[4096];
        ::lseek(table, 0, SEEK_SET);
        while (::read(table, buffer, sizeof buffer) > 0) {
        }
        emit changed();
    });
#endif
}

MountChanges::~MountChanges()
{
#ifdef Q_OS_LINUX
    delete notifier;
    if (table >= 0)
        ::close(table);
#endif
}
