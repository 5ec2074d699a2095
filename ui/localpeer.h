// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLocalSocket;

/// The folder a local socket of this user's may live in: the runtime folder
/// (`XDG_RUNTIME_DIR`), else a folder of the user's own in the temporary
/// folder, made with no access for others. Each is used only while it is a
/// real folder (no link), owned by the user, that no one else may enter; empty
/// when there is none. On Windows pipes have no folder: empty, and Qt's pipe
/// names are used as they are.
QString privateSocketFolder();

/// Whether the process at the other end of `socket`, a connected local socket,
/// runs as this user (on Linux its credentials, on Windows its token's user).
bool peerIsThisUser(const QLocalSocket &socket);
