// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

/// Builds photo trees for the folder tests: every photo is a small JPEG with
/// EXIF carrying the given orientation (0: no EXIF at all).
class PhotoTree
{
public:
    explicit PhotoTree(const QString &root) : rootPath(root) {}

    /// Writes a photo at `relativePath` (folders are made as needed); returns its full path.
    QString add(const QString &relativePath, quint16 orientation);
    /// Writes a file that is no photo.
    QString addOther(const QString &relativePath, const QByteArray &bytes);
    /// Every file below the root with its bytes, for "nothing changed" checks.
    QMap<QString, QByteArray> contents() const;

    QString root() const { return rootPath; }

private:
    QString rootPath;
};

/// The EXIF orientation of the photo at `path` (0 when it has none).
quint16 orientationOf(const QString &path);
