// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/thumbnailcache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

// Works out the names a file's cached thumbnails would have and removes them, or notifies the
// shell on Windows. The paths in the size folders are built without checking that anything is
// there.
QStringList thumbnailPaths(const QString &cacheHome, const QString &path)
{
    // The hash is taken over the encoded bytes of the absolute URI, so any difference in path or
    // escaping gives another name.
    const QByteArray uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded(QUrl::FullyEncoded);
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png");
    const QDir thumbnails(cacheHome + QStringLiteral("/thumbnails"));
    QStringList paths;
    for (const char *size : {"normal", "large", "x-large", "xx-large"})
        paths << thumbnails.filePath(QLatin1String(size) + QLatin1Char('/') + name);
    // These folders are named by the programs that failed, so they are read from disk; without a
    // "fail" folder the list is empty.
    const QStringList failed = QDir(thumbnails.filePath(QStringLiteral("fail")))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thumbnailer : failed)
        paths << thumbnails.filePath(QStringLiteral("fail/") + thumbnailer + QLatin1Char('/') +
                                     name);
    return paths;
}

void forgetThumbnails(const QString &path)
{
#ifdef Q_OS_WIN
    SHChangeNotify(SHCNE_UPDATEITEM, SHCNF_PATHW | SHCNF_FLUSHNOWAIT,
                   reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                   nullptr);
#else
    // As the Thumbnail Managing Standard asks of a program that changes a file.
    const QString cacheHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Removing a thumbnail that does not exist merely fails, and the result is ignored.
    for (const QString &thumbnail : thumbnailPaths(cacheHome, path))
        QFile::remove(thumbnail);
#endif
}
