// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// Where the freedesktop.org thumbnail cache under `cacheHome` keeps
/// thumbnails of the file at `path`: one name, MD5 of its URI, in each size's
/// folder and in each thumbnailer's folder of failures.
QStringList thumbnailPaths(const QString &cacheHome, const QString &path);

/// Tells the system's viewers that the photo at `path` changed, so that no
/// thumbnail of it as it was stays in view: the thumbnail cache's entries go
/// (a turned photo may keep its old file time, by which viewers tell a stale
/// thumbnail), and on Windows the shell is told.
void forgetThumbnails(const QString &path);
