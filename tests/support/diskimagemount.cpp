// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/diskimagemount.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// Gives a test a file system inside a 64 MiB image file: the image is formatted, attached to a
// loop device and mounted on the card folder. Each step is an external tool started by run(),
// which keeps the reason of the latest failure, and a failed step leaves isMounted false. The
// destructor goes backwards, unmounting before it detaches the device.
DiskImageMount::DiskImageMount(Kind fileSystem) : kind(fileSystem)
{
    QFile image(place.filePath(QStringLiteral("card.img")));
    if (!image.open(QIODevice::WriteOnly) || !image.resize(64 << 20)) {
        reason = QStringLiteral("no room for the card's image");
        return;
    }
    image.close();
    QDir(place.path()).mkdir(QStringLiteral("card"));
    const bool exfat = kind == Kind::ExFat;
    if (!(exfat ? run(QStringLiteral("mkfs.exfat"), {image.fileName()})
                : run(QStringLiteral("mkfs.ext4"),
                      {QStringLiteral("-q"), QStringLiteral("-F"), image.fileName()})) ||
        !run(QStringLiteral("losetup"),
             {QStringLiteral("-f"), QStringLiteral("--show"), image.fileName()}, &device))
        return;
    // losetup prints the device name with a line break, which would spoil the arguments of mount.
    device = device.trimmed();
    isMounted = mountAgain();
}

bool DiskImageMount::unmount()
{
    // When nothing is mounted umount is not run and the answer is true; when umount fails
    // isMounted stays true, and the destructor tries once more.
    isMounted = isMounted && !run(QStringLiteral("umount"), {mountedAt});
    return !isMounted;
}

bool DiskImageMount::mountAgain(const QString &at)
{
    mountedAt = at.isEmpty() ? path() : at;
    isMounted = kind == Kind::ExFat ? run(QStringLiteral("mount.exfat-fuse"), {device, mountedAt})
                                    : run(QStringLiteral("mount"), {device, mountedAt});
    return isMounted;
}

DiskImageMount::~DiskImageMount()
{
    if (isMounted)
        run(QStringLiteral("umount"), {mountedAt});
    // The loop device outlives an unmount, so it is detached even when mounting failed.
    if (!device.isEmpty())
        run(QStringLiteral("losetup"), {QStringLiteral("-d"), device});
}

bool DiskImageMount::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started, runs past 20 seconds, crashes or exits with another code
    // than 0 counts as failed.
    const bool done = process.waitForFinished(20000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!done)
        reason = QStringLiteral("%1 %2: %3")
                     .arg(program, arguments.join(QLatin1Char(' ')),
                          process.errorString() + QLatin1Char(' ') +
                              QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return done;
}
