// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

/// Which folders a run over a tree may take photos from: those that lie within
/// the tree as it is now, asked once a folder (a folder swapped for a link
/// during the run leads out of it). A run over one photo takes its folder.
class TreeBounds
{
public:
    /// `root` is the tree's folder; empty for a run over one photo.
    /// `clearDebris`: the first time a folder is taken, the work files of
    /// killed runs in it are removed.
    explicit TreeBounds(const QString &root = QString(), bool clearDebris = false);

    /// Whether the photos of `folder` (an entry's) may be taken.
    bool takes(const QString &folder);

private:
    bool anyFolder = true; ///< a run over one photo
    QString canonicalRoot;
    bool clearDebris = false;
    QHash<QString, bool> met; ///< folders met, and whether they lie within the tree
};
