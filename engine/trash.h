// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

/// A photo's original kept in the trash: the file and its description (as the
/// freedesktop.org trash layout has them, the file in the trash's `files`
/// folder and its description in `info`; in Windows' Recycle Bin, $R… and $I…
/// side by side).
struct TrashEntry
{
    QString file;
    QString info;

    bool isValid() const { return !file.isEmpty(); }
    /// The entry whose file is `file` (a path a journal kept).
    static TrashEntry of(const QString &file);
};

/// Keeps the file at `path` in the trash of its own file system without moving
/// it: the file is linked into the trash, so that it stays at `path` too until
/// it is replaced (on Linux its description is written first, never over
/// another's; on Windows a second name is recycled). An invalid entry, and
/// `why`, when no trash can take it (another file system than the home's
/// without a trash of its own that may be made, a drive without a Recycle Bin,
/// a file system without hard links).
TrashEntry keepInTrash(const QString &path, QString *why);

/// Why no original can be kept on a drive without hard links.
QString noSecondNameWords();

/// Takes back an entry whose file was not replaced after all.
void dropFromTrash(const TrashEntry &entry);

/// Removes from the trash a second name of the photo at `path` that a run
/// ended before the photo was replaced left there: an entry that names the
/// photo and is the very same file (nothing is lost with it). True when it
/// removed one. On Windows such a name is a work file beside the photo,
/// removed as debris: nothing to do.
bool dropLeftoverSecondName(const QString &path);

/// Puts the kept original back at `path` in one step, replacing what is there
/// (on Windows waiting a moment for a program that holds it, as long as
/// `pathUnchanged` says yes), and removes its description; false when that
/// cannot be done.
bool restoreFromTrash(const TrashEntry &entry, const QString &path,
                      const std::function<bool()> &pathUnchanged);
