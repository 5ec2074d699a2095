// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Whether changes to `folder` can happen without this machine's kernel seeing
/// them, so that no change notification comes: a network share (NFS, SMB/CIFS,
/// sshfs and other FUSE file systems, AFS, 9P, Ceph) or, on Windows, a remote
/// drive. Such a folder is watched by looking at it at intervals.
bool changesGoUnseen(const QString &folder);
