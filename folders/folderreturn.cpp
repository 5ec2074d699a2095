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
        if (!isBack())
            return;
        timer.stop();
        emit returned(awaited);
    });
}

void FolderReturn::waitFor(const QString &folder, quint64 device)
{
    awaited = folder;
    wentDevice = device;
    beneath = identityOf(folder);
    timer.start(lookIntervalMs);
}

bool FolderReturn::isBack() const
{
    if (!QFileInfo(awaited).isDir())
        return false;
    const PhotoIdentity now = identityOf(awaited);
    const bool stillBeneath = beneath.isValid() && now.isValid() && now.device != wentDevice &&
                              now.device == beneath.device && now.file == beneath.file;
    return !stillBeneath;
}

void FolderReturn::cancel()
{
    timer.stop();
}
