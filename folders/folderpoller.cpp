// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/folderpoller.h"

#include <cstring>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>

// Finds changes by comparing digests, driven by one single-shot timer. add() stores a folder's
// first digest and arms the timer; look() digests every folder again, arms the timer anew and then
// reports those that differ. As each look sets the next delay from its own cost, the interval
// follows the number and size of the folders.
FolderPoller::FolderPoller(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &FolderPoller::look);
}

void FolderPoller::add(const QString &folder)
{
    if (digests.contains(folder))
        return;
    QElapsedTimer cost;
    cost.start();
    digests.insert(folder, digestOf(folder));
    // A running timer is left alone, or adding many folders in a row would keep putting off the
    // look.
    if (!timer.isActive())
        plan(cost.elapsed());
}

void FolderPoller::clear()
{
    digests.clear();
    timer.stop();
}

int FolderPoller::intervalSeconds() const
{
    // Rounds to the nearest second: 3600 ms gives 4. Before the first plan the interval is 0,
    // which gives 1.
    return qMax(1, (timer.interval() + 500) / 1000);
}

void FolderPoller::look()
{
    QElapsedTimer cost;
    cost.start();
    QStringList changedFolders;
    for (auto it = digests.begin(); it != digests.end(); ++it) {
        const quint64 now = digestOf(it.key());
        if (now != it.value()) {
            it.value() = now;
            changedFolders << it.key();
        }
    }
    // Planned before the signals, so that a slot calling clear() really stops the timer; they wait
    // for the loop's end because a slot may also alter `digests`.
    plan(cost.elapsed());
    for (const QString &folder : qAsConst(changedFolders))
        emit changed(folder);
}

void FolderPoller::plan(qint64 lookMs)
{
    // 50 times the cost of a look: at most 2 % of one core.
    timer.start(int(qMax<qint64>(minimumMs, lookMs * 50)));
}

quint64 FolderPoller::digestOf(const QString &folder) const
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    const QDir dir(folder);
    // An empty folder that goes away is a change too.
    if (!dir.exists())
        digest.addData("\0", 1);
    // Sorted by name, so that the order on disk cannot alter the digest; AllDirs lists subfolders
    // whatever the filters say.
    const QFileInfoList entries =
        dir.entryInfoList(filters, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        digest.addData(entry.fileName().toUtf8());
        if (entry.isDir()) {
            digest.addData("/", 1);
            continue;
        }
        // The metadata change time can show a rewrite that kept the size and put the modification
        // time back.
        const qint64 values[] = {entry.size(), entry.lastModified().toMSecsSinceEpoch(),
                                 entry.metadataChangeTime().toMSecsSinceEpoch()};
        digest.addData(reinterpret_cast<const char *>(values), sizeof values);
    }
    quint64 folded = 0;
    std::memcpy(&folded, digest.result().constData(), sizeof folded);
    return folded;
}
