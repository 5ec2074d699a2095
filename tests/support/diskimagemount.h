// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

/// A file system of its own for a test: an image file on a loop device. exFAT,
/// as a camera's card holds one, is mounted with exfat-fuse; ext4 as a second
/// disk is. Needs root, loop devices (and FUSE for exFAT); where the machine
/// has none of them, mounted() is false and whyNot() says why.
class DiskImageMount
{
public:
    enum class Kind
    {
        ExFat,
        Ext4,
    };
    explicit DiskImageMount(Kind kind = Kind::ExFat);
    ~DiskImageMount();
    DiskImageMount(const DiskImageMount &) = delete;
    DiskImageMount &operator=(const DiskImageMount &) = delete;

    bool mounted() const { return isMounted; }
    QString whyNot() const { return reason; }
    /// The mounted file system's root.
    QString path() const { return place.filePath(QStringLiteral("card")); }
    /// Unmounts it, and mounts it again, at `at` (its own place when empty);
    /// false, with whyNot() saying why, when that fails.
    bool unmount();
    bool mountAgain(const QString &at = QString());

private:
    /// Runs `program`; false, with the reason kept, when it fails.
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    QTemporaryDir place;
    QString device;
    QString reason;
    QString mountedAt;
    Kind kind;
    bool isMounted = false;
};
