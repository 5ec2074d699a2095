// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/// The files of a tree that a run leaves alone for what they are: photos in
/// other formats (a phone's HEIC photos) and videos, counted by their names so
/// that a folder is not taken for done when they are in it.
struct OtherMedia
{
    QMap<QString, int> photos; ///< by format: "HEIC", "PNG", …
    int videos = 0;

    bool isEmpty() const { return photos.isEmpty() && videos == 0; }
    /// Counts `fileName` when it names other media; false when it does not.
    bool count(const QString &fileName);
    void add(const OtherMedia &more);
};

/// The name patterns of other media, for a walk that counts them beside the photos.
QStringList otherMediaPatterns();
