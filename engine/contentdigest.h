// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPair>
#include <QString>

/// A fast digest of the bytes of the file at `path`, read through `openFile` (a
/// descriptor) without moving its position where there is one, on Windows by
/// its path; 0 when it could not be read. Only the bytes from `from` on count.
quint64 contentDigest(const QString &path, qintptr openFile, qint64 from = 0);

/// contentDigest() of the whole file and of its bytes from `split` on, read once.
QPair<quint64, quint64> contentDigests(const QString &path, qintptr openFile, qint64 split);
