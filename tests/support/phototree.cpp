// SPDX-License-Identifier: GPL-3.0-or-later
#include "phototree.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "jpegchecks.h"
#include "photobuilder.h"

// The parent folders come first because writing the file does not create them. The name is joined
// to the root with a slash, and the full path goes back to the caller.
QString PhotoTree::add(const QString &relativePath, quint16 orientation)
{
    const QString path = rootPath + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // cameraExifSegment(0) would still write a segment without the orientation tag, so 0 passes an
    // empty one instead.
    writeFile(path, encodeJpeg(quarterPattern(32, 16),
                               orientation ? cameraExifSegment(orientation) : QByteArray(), 80));
    return path;
}

QString PhotoTree::addOther(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = rootPath + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFile(path, bytes);
    return path;
}

QMap<QString, QByteArray> PhotoTree::contents() const
{
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so that a stray dot file also shows as a difference between two
    // results.
    QDirIterator it(rootPath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readFile(path));
    }
    return files;
}

quint16 orientationOf(const QString &path)
{
    return exifOf(path).orientation;
}
