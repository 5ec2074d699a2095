// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QLocalSocket>

#include "ui/localpeer.h"

namespace {

/// The user a process runs as, as its token's SID; empty when it cannot be asked.
QByteArray userOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return QByteArray();
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(int(size), '\0');
    QByteArray sid;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto *user = reinterpret_cast<const TOKEN_USER *>(buffer.constData());
        sid = QByteArray(static_cast<const char *>(user->User.Sid),
                         int(GetLengthSid(user->User.Sid)));
    }
    CloseHandle(token);
    return sid;
}

} // namespace

QString privateSocketFolder()
{
    return QString();
}

bool peerIsThisUser(const QLocalSocket &socket)
{
    const HANDLE pipe = reinterpret_cast<HANDLE>(socket.socketDescriptor());
    // The pipe's other end: its server when this end connected, else its client.
    ULONG pid = 0;
    if (!GetNamedPipeServerProcessId(pipe, &pid) || pid == GetCurrentProcessId())
        if (!GetNamedPipeClientProcessId(pipe, &pid))
            return false;
    const HANDLE peer = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!peer)
        return false;
    const QByteArray theirs = userOf(peer);
    CloseHandle(peer);
    return !theirs.isEmpty() && theirs == userOf(GetCurrentProcess());
}
