// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/runentries.h"

#include <QDirIterator>
#include <QThread>

#include "folders/arrivalgate.h"
#include "folders/othermedia.h"

// Walks a folder's whole tree by name to tell how much work lies in it, and settles how many
// photos are handled at once. The two counts take their name filters from the caller.
QStringList photoNamePatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jfif"),
            QStringLiteral("*.jpe")};
}

int countRunEntries(const QString &folder, const QStringList &nameFilters,
                    const std::atomic<bool> &cancel, bool withHidden, OtherMedia *others)
{
    QDirIterator names(folder, others ? nameFilters + otherMediaPatterns() : nameFilters,
                       runEntries | (withHidden ? QDir::Hidden : QDir::Filters()),
                       QDirIterator::Subdirectories);
    int count = 0;
    while (names.hasNext()) {
        if (cancel)
            return -1;
        names.next();
        // The folder test must come before count(), which adds to `others` as it answers: a folder
        // named "trip.heic" is an entry, not a photo in another format.
        if (!others || names.fileInfo().isDir() || !others->count(names.fileName()))
            ++count;
    }
    return count;
}

int countUnjudgedPhotos(const QString &folder, const QStringList &nameFilters,
                        const ArrivalGate &gate)
{
    int count = 0;
    QDirIterator names(folder, nameFilters, QDir::Files | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (names.hasNext())
        count += gate.isJudged(names.next()) ? 0 : 1;
    return count;
}

int photosAtOnce(int fixed, bool severalAtOnce)
{
    if (fixed > 0)
        return fixed;
    // At least 1, whatever number of threads Qt reports.
    return severalAtOnce ? qMax(1, QThread::idealThreadCount()) : 1;
}
