// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/folderreturn.h"

#include <QFileInfo>

namespace {

// Often enough that a share mounted again is watched within moments, seldom
// enough to cost nothing while it stays away for days.
constexpr int lookIntervalMs = 2000;

} // namespace

FolderReturn::FolderReturn(QObject *parent) : QObject(parent)
{
    connect(&timer, &QTimer::timeout, this, [this] {
        if (!QFileInfo(awaited).isDir())
            return;
        timer.stop();
        emit returned(awaited);
    });
}

void FolderReturn::waitFor(const QString &folder)
{
    awaited = folder;
    timer.start(lookIntervalMs);
}

void FolderReturn::cancel()
{
    timer.stop();
}
