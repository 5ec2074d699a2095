// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// The description Windows' Recycle Bin keeps of a recycled file (its $I file)
/// with the place it came from changed to `originalPath`, a native path, so
/// that Explorer's Restore puts it there. Both layouts Windows writes: version 1
/// (Vista to 8: a fixed field of 260 characters) and version 2 (10 and later:
/// the length, then the place). Empty when `description` is neither, or
/// `originalPath` does not fit.
QByteArray recycleBinInfoNaming(const QByteArray &description, const QString &originalPath);

/// A desktop trash's description (`.trashinfo`, where Wine recycles into) of a
/// file recycled under a second name, naming instead `fileName` in the same
/// folder: the name a file manager shows and restores to. Empty when it holds
/// no place.
QByteArray trashInfoNaming(const QByteArray &description, const QString &fileName);
