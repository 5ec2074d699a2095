// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Where the image data of the JPEG at `path` begins; -1 when it has no whole header.
qint64 imageDataStart(const QString &path);

/// A digest of the image data of the JPEG at `path` and of whatever follows
/// it: what a change of its metadata alone leaves as it is. 0 when it cannot
/// be read.
quint64 imageDataDigest(const QString &path);

/// Whether the photo at `path`, whose orientation value is `value`, holds the
/// very image data a run set upright when its value was `value` (the runs'
/// journals in `journalFolder` tell): so its value was put back since, and its
/// pixels stand upright already. Safe to ask from any thread.
bool setUprightBefore(const QString &path, quint16 value, const QString &journalFolder);
