// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

/// An exFAT file system as a camera's card holds one: an image file on a loop
/// device, mounted with exfat-fuse. Needs root, loop devices and FUSE; where
/// the machine has none of them, mounted() is false and whyNot() says why.
class ExfatMount
{
public:
    ExfatMount();
    ~ExfatMount();
    ExfatMount(const ExfatMount &) = delete;
    ExfatMount &operator=(const ExfatMount &) = delete;

    bool mounted() const { return isMounted; }
    QString whyNot() const { return reason; }
    /// The mounted file system's root.
    QString path() const { return place.filePath(QStringLiteral("card")); }

private:
    /// Runs `program`; false, with the reason kept, when it fails.
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    QTemporaryDir place;
    QString device;
    QString reason;
    bool isMounted = false;
};
