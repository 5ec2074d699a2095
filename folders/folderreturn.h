// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "engine/photoclaim.h"

/// Waits for a watched folder that went away (removed, or the share it was on
/// unmounted) to be there again, looking for it at intervals: no notification
/// tells of a folder that is made again or of a share mounted again. A folder
/// that was a mount point is back only when a file system covers the empty
/// folder beneath it again, not when that folder shows.
class FolderReturn : public QObject
{
    Q_OBJECT

public:
    explicit FolderReturn(QObject *parent = nullptr);

    /// Waits for `folder`, which was on the file system `device`.
    void waitFor(const QString &folder, quint64 device);
    void cancel();
    bool isWaiting() const { return timer.isActive(); }

signals:
    /// The folder is there again; the wait is over.
    void returned(const QString &folder);

private:
    bool isBack() const;

    QTimer timer;
    QString awaited;
    quint64 wentDevice = 0;
    PhotoIdentity beneath; ///< what showed at its place when it went, if anything
};
