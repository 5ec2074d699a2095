// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/filesystemkind.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

bool changesGoUnseen(const QString &folder)
{
#ifdef Q_OS_LINUX
    struct statfs info;
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE: sshfs, rclone, bindfs and the like
    case 0x5346414FUL: // AFS
    case 0x6B414653UL: // kAFS
    case 0x01021997UL: // 9P
    case 0x00C36400UL: // Ceph
    case 0x73757245UL: // Coda
    case 0x564C0UL:    // NCP
        return true;
    default:
        return false;
    }
#elif defined(Q_OS_WIN)
    const QString root = QDir::toNativeSeparators(QDir(folder).absolutePath()).left(3);
    if (root.startsWith(QLatin1String("\\\\")))
        return true; // a UNC path: a share
    return GetDriveTypeW(reinterpret_cast<const wchar_t *>(root.utf16())) == DRIVE_REMOTE;
#else
    Q_UNUSED(folder)
    return false;
#endif
}
