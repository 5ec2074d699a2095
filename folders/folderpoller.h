// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

/// Watches folders by looking at them at intervals, for folders whose changes
/// no notification reports. Each look compares a digest of what each folder
/// holds (subfolders, photos with size and times), so that it keeps a few bytes
/// a folder, not a list of its photos. The interval grows with the time a look
/// takes, so that looking costs at most about 2 % of one core.
class FolderPoller : public QObject
{
    Q_OBJECT

public:
    explicit FolderPoller(QObject *parent = nullptr);

    void setNameFilters(const QStringList &nameFilters) { filters = nameFilters; }
    /// The shortest time between two looks.
    void setMinimumInterval(int ms) { minimumMs = ms; }
    void add(const QString &folder);
    void clear();
    bool isEmpty() const { return digests.isEmpty(); }
    bool contains(const QString &folder) const { return digests.contains(folder); }
    /// The time between two looks now, in whole seconds.
    int intervalSeconds() const;

signals:
    /// `folder` holds other photos or subfolders than at the last look.
    void changed(const QString &folder);

private:
    void look();
    quint64 digestOf(const QString &folder) const;
    void plan(qint64 lookMs);

    QStringList filters;
    QHash<QString, quint64> digests;
    QTimer timer;
    int minimumMs = 3000;
};
