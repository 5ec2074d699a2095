// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/othermedia.h"

#include <QHash>

namespace {

/// Each suffix with its format; an empty format for a video.
const QHash<QString, QString> &kinds()
{
    // Built at the first call and kept. Each call returns this same table, which count() needs: it
    // compares an iterator from one call with the end from another.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> kinds;
        const QString heic = QStringLiteral("HEIC");
        const QString raw = QStringLiteral("RAW");
        for (const char *suffix : {"heic", "heif", "hif"})
            kinds.insert(QLatin1String(suffix), heic);
        kinds.insert(QStringLiteral("avif"), QStringLiteral("AVIF"));
        kinds.insert(QStringLiteral("png"), QStringLiteral("PNG"));
        kinds.insert(QStringLiteral("webp"), QStringLiteral("WebP"));
        kinds.insert(QStringLiteral("tif"), QStringLiteral("TIFF"));
        kinds.insert(QStringLiteral("tiff"), QStringLiteral("TIFF"));
        for (const char *suffix : {"dng", "cr2", "cr3", "nef", "arw", "orf", "rw2", "raf"})
            kinds.insert(QLatin1String(suffix), raw);
        for (const char *suffix : {"mp4", "mov", "m4v", "3gp", "avi", "mkv", "mts", "m2ts", "webm"})
            kinds.insert(QLatin1String(suffix), QString());
        return kinds;
    }();
    return table;
}

} // namespace

// Goes by the text after the last dot, in lower case: "IMG_1.HEIC" gives "heic" and adds one to
// photos["HEIC"], "clip.MOV" gives "mov" and adds one to `videos`. A name without a dot, or with
// nothing after its last dot, changes no count.
bool OtherMedia::count(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const auto kind = kinds().constFind(fileName.mid(dot + 1).toLower());
    if (kind == kinds().cend())
        return false;
    if (kind->isEmpty())
        ++videos;
    else
        ++photos[*kind];
    return true;
}

// Sums by format; a format not yet in `photos` starts from 0. HEIC 2 here and HEIC 3, PNG 1 in
// `more` make HEIC 5, PNG 1.
void OtherMedia::add(const OtherMedia &more)
{
    for (auto format = more.photos.cbegin(); format != more.photos.cend(); ++format)
        photos[format.key()] += format.value();
    videos += more.videos;
}

QStringList otherMediaPatterns()
{
    QStringList patterns;
    // A hash gives its keys in no fixed order, so the patterns have none to rely on.
    const QList<QString> suffixes = kinds().keys();
    for (const QString &suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix;
    return patterns;
}
