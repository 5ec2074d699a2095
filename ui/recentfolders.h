// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/// The recent-folder list after `path` was made current: `path` (native
/// separators) at the head, no other entry equal to it (case-sensitive), at
/// most `max` entries.
QStringList updatedRecentFolders(QStringList list, const QString &path, int max);

/// Where choosing a folder starts: the current folder, the last one used; else
/// the user's Pictures; else the home folder.
QString browseStart(const QString &current);
