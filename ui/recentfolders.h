#pragma once

#include <QStringList>

/// The recent-folder list after `path` was made current: `path` (native
/// separators) at the head, no other entry equal to it (case-sensitive), at
/// most `max` entries.
QStringList updatedRecentFolders(QStringList list, const QString &path, int max);
