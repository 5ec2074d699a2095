// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDateTime;

/// What replacing a photo by a turned copy would lose, and so forbids.
enum class ReplacementBar
{
    None,
    HardLinks,    ///< other names would keep the unturned photo
    ReadOnly,     ///< its owner may not write it
    ForeignOwner, ///< the copy could not be given its owner and group
};

/// Whether the photo at `path` may be replaced by a turned copy.
ReplacementBar replacementBar(const QString &path);

/// Gives the work file `to` what the photo `from` carries besides its bytes:
/// owner and group, permission bits (without set-user/group-ID), extended
/// attributes and ACLs. Its times stay the work file's own: a turned photo is a
/// changed file, and thumbnail caches and backups go by its time. False when
/// any of it could not be kept.
bool carryFileProperties(const QString &from, const QString &to);

/// Sets the access and the modification time of the file at `path` to `time`
/// in one call (some file systems, exfat-fuse among them, set a time left out
/// to now) and reads the modification time back: false unless it is `time`,
/// within the two seconds FAT keeps.
bool setFileTimes(const QString &path, const QDateTime &time);
