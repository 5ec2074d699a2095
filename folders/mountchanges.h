// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

/// Tells when a file system is mounted or unmounted anywhere on the machine:
/// no notification of a watched folder tells that another file system now
/// covers it. Linux only; elsewhere it never tells.
class MountChanges : public QObject
{
    Q_OBJECT

public:
    explicit MountChanges(QObject *parent = nullptr);
    ~MountChanges() override;

signals:
    void changed();

private:
    int table = -1;
    QSocketNotifier *notifier = nullptr;
};
