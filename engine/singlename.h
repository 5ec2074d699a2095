// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// Whether a file system of the type `type` (as QStorageInfo names it, in any
/// case) keeps one name a file: FAT and exFAT have no hard links.
bool typeKeepsOneName(const QByteArray &type);

/// Whether the file system that holds `path` is known to keep one name a file,
/// so that no original on it can be kept in a trash by a second name. Only
/// reads: a FUSE file system is told by its device's boot sector where that
/// may be read. False when unknown.
bool keepsOneNameOnly(const QString &path);
