// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Holds a folder open, so that a file a turn left in it can be removed even
/// after the folder was moved or renamed, and so that such a move shows. Where
/// folders cannot be held (Windows, which keeps a folder with open files from
/// moving anyway), it goes by the folder's path.
class FolderHold
{
public:
    explicit FolderHold(const QString &folder);
    ~FolderHold();
    FolderHold(const FolderHold &) = delete;
    FolderHold &operator=(const FolderHold &) = delete;

    /// Removes the file `name` from the held folder, wherever it is now; a
    /// name that is not there is left alone.
    void remove(const QString &name) const;
    /// Whether the folder is no longer at the path it was held by.
    bool moved() const;

private:
    QString path;
    int descriptor = -1;
};
