// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/singlename.h"

#include <QFile>
#include <QStorageInfo>

// Tells from the file system's type, and for "fuseblk" from the device's first bytes, whether a
// file there can have only one name.
bool typeKeepsOneName(const QByteArray &type)
{
    static const char *const oneName[] = {"vfat",  "msdos", "fat",   "fat12",
                                          "fat16", "fat32", "exfat", "umsdos"};
    const QByteArray lower = type.toLower();
    for (const char *name : oneName)
        if (lower == name)
            return true;
    return false;
}

bool keepsOneNameOnly(const QString &path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid())
        return false;
    if (typeKeepsOneName(storage.fileSystemType()))
        return true;
    if (storage.fileSystemType() != "fuseblk")
        return false;
    // exfat-fuse and NTFS-3G both show as "fuseblk"; the boot sector names
    // exFAT at byte 3.
    QFile device(QString::fromLocal8Bit(storage.device()));
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    // Dropping the first three of eleven bytes leaves bytes 3 to 10, the eight compared; a shorter
    // read compares unequal and gives false.
    return device.read(11).mid(3) == "EXFAT   ";
}
