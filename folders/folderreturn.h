// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

/// Waits for a watched folder that went away (removed, or the share it was on
/// unmounted) to be there again, looking for it at intervals: no notification
/// tells of a folder that is made again or of a share mounted again.
class FolderReturn : public QObject
{
    Q_OBJECT

public:
    explicit FolderReturn(QObject *parent = nullptr);

    void waitFor(const QString &folder);
    void cancel();
    bool isWaiting() const { return timer.isActive(); }

signals:
    /// The folder is there again; the wait is over.
    void returned(const QString &folder);

private:
    QTimer timer;
    QString awaited;
};
