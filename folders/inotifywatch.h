// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

/// The Linux kernel's change notification for folders, read as it comes: it
/// says when a writer closed a file and when a file was renamed into a folder,
/// and when events were lost, which Qt's file system watcher does not. One
/// instance of its own, so that its queue is not shared with Qt's.
class InotifyWatch : public QObject
{
    Q_OBJECT

public:
    explicit InotifyWatch(QObject *parent = nullptr);
    ~InotifyWatch() override;

    bool isValid() const { return descriptor >= 0; }
    /// Watches `folder`: 0, or the system's error number (ENOSPC: the user's
    /// limit of watches is reached).
    int add(const QString &folder);
    void clear();
    /// Handles events as the kernel writes them; the notifier calls it, and
    /// tests feed it events of their own.
    void process(const char *events, qint64 length);

signals:
    /// The file `name` in `folder` is complete: its writer closed it, or it was
    /// renamed into the folder whole.
    void completed(const QString &folder, const QString &name);
    /// Something else changed in `folder`: `name` made, removed, given other
    /// attributes; `isFolder` when `name` is a folder.
    void touched(const QString &folder, const QString &name, bool isFolder);
    /// The kernel's queue overflowed: events were lost.
    void overflowed();
    /// `folder` is watched no more: it was removed, or moved away.
    void gone(const QString &folder);

private:
    void readEvents();

    int descriptor = -1;
    QSocketNotifier *notifier = nullptr;
    QHash<int, QString> folders;
    QHash<QString, int> watches;
    quint32 ownReplacement = 0; ///< the cookie of a rename from one of our work files
};
