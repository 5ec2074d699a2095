// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/turnedbefore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include "engine/contentdigest.h"
#include "engine/jpegstructure.h"
#include "engine/runjournal.h"

namespace {

// Tells whether a photo's pixels already stand upright although its orientation value asks for a
// turn, by comparing its image data with what a run recorded. setUprightBefore() looks the path up
// in one index shared by all threads, which rereads the journals when their names or sizes change,
// and digests the photo only if the recorded value matches. Records with digest 0 are not indexed,
// so an unreadable photo matches nothing.
struct SetUpright
{
    quint16 valueBefore = 0;
    quint64 imageDigest = 0;
};

/// The photos the journals name, by path, as the newest run left each; read
/// again only when the journals changed.
class JournalIndex
{
public:
    bool find(const QString &folder, const QString &path, SetUpright *found)
    {
        QMutexLocker lock(&mutex);
        // Taken before the read: a journal that grows meanwhile differs from the stored signature,
        // so the next call reads again.
        const QString seen = signatureOf(folder);
        if (seen != signature || folder != indexed) {
            read(folder);
            signature = seen;
            indexed = folder;
        }
        const auto it = photos.constFind(path);
        if (it == photos.constEnd())
            return false;
        *found = *it;
        return true;
    }

private:
    static QString signatureOf(const QString &folder)
    {
        // A journal a.jsonl growing from 120 to 180 bytes changes its line from "a.jsonl 120" to
        // "a.jsonl 180".
        QString signature;
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
        for (const QFileInfo &file : files)
            signature += file.fileName() + QLatin1Char(' ') + QString::number(file.size()) +
                         QLatin1Char('\n');
        return signature;
    }

    void read(const QString &folder)
    {
        photos.clear();
        // Newest first: the newest run that changed a photo is what it is now.
        for (const TurnRecord &record : RunJournal::allRecords(folder))
            if (record.imageDigest != 0 && !photos.contains(record.path))
                photos.insert(record.path, {record.orientationBefore, record.imageDigest});
    }

    // Held through all of find(), rereading included, so no thread sees photos half filled.
    QMutex mutex;
    QString indexed;
    QString signature;
    QHash<QString, SetUpright> photos;
};

} // namespace

qint64 imageDataStart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QVector<JpegSegment> header = headerSegments(readJpegHeader(file));
    return header.isEmpty() ? -1 : header.last().end(); // the first scan
}

quint64 imageDataDigest(const QString &path)
{
    const qint64 start = imageDataStart(path);
    return start < 0 ? 0 : contentDigest(path, -1, start);
}

bool setUprightBefore(const QString &path, quint16 value, const QString &journalFolder)
{
    static JournalIndex index;
    SetUpright before;
    // Values 0 and 1 return here before any journal is looked at.
    if (value <= 1 || !index.find(journalFolder, QFileInfo(path).absoluteFilePath(), &before) ||
        before.valueBefore != value)
        return false;
    return imageDataDigest(path) == before.imageDigest;
}
