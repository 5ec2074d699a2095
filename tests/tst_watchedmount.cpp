// SPDX-License-Identifier: GPL-3.0-or-later
// A watched folder that is a mount point, or that a file system is mounted
// over: the watch follows the file system the user sees there.

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "support/consoleprogram.h"
#include "support/diskimagemount.h"
#include "support/phototree.h"
#include "support/testapp.h"

// Mounts and unmounts a disk image at a folder that a console is watching, and checks that the
// watch notices and still turns photos there. Each test follows the console's sentences in order,
// then copies a photo in and waits for its orientation value to become 1. The output is peeked at
// and never consumed, so each look sees it from the start, up to 1 MiB. Both tests are skipped
// where nothing can be mounted.
class WatchedMountTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};

    /// The console watching `folder`, once it says so.
    std::unique_ptr<QProcess> watch(const QString &folder)
    {
        auto process = console.start({"--console", "-w", folder});
        QElapsedTimer waited;
        waited.start();
        // Gives up after 10 s without failing, so the tests check for the sentence themselves.
        // qWait runs the event loop, which brings the output in.
        while (!process->peek(1 << 20).contains("Watching for changes in") &&
               waited.elapsed() < 10000)
            QTest::qWait(50);
        return process;
    }
    static QString output(QProcess &process) { return QString::fromUtf8(process.peek(1 << 20)); }
    /// A photo with orientation 6 written into `folder` is turned by the watch.
    static bool turnsAnArrival(const QString &folder, const QString &name)
    {
        QTemporaryDir outside;
        // Made outside the watched folder, so that just the finished copy arrives there.
        const QString photo = PhotoTree(outside.path()).add(name, 6);
        const QString arrived = folder + "/" + name;
        if (!QFile::copy(photo, arrived))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 15000) {
            if (orientationOf(arrived) == 1)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

private slots:
    void init() { console.resetSettings(); }

    void mountPointUnmountedAndMountedAgain()
    {
        DiskImageMount disk(DiskImageMount::Kind::Ext4);
        if (!disk.mounted())
            QSKIP(qPrintable("nothing can be mounted here: " + disk.whyNot()));
        auto process = watch(disk.path());
        QVERIFY(output(*process).contains("Watching for changes in"));
        QVERIFY(disk.unmount());
        QTRY_VERIFY_WITH_TIMEOUT(output(*process).contains(" is gone"), 10000);
        // The empty folder beneath is not the folder that went.
        QTest::qWait(3000);
        // The output keeps all earlier text, so the sentence must be absent here for its
        // appearance after the second mount to mean anything.
        QVERIFY2(!output(*process).contains(" is back; Tiltmend watches it again"),
                 qPrintable(output(*process)));
        QVERIFY(disk.mountAgain());
        QTRY_VERIFY_WITH_TIMEOUT(output(*process).contains(" is back; Tiltmend watches it again"),
                                 10000);
        QVERIFY2(turnsAnArrival(disk.path(), "after.jpg"), qPrintable(output(*process)));
        process->kill();
        process->waitForFinished();
    }

    void fileSystemMountedOverTheWatchedFolder()
    {
        DiskImageMount disk(DiskImageMount::Kind::Ext4);
        if (!disk.mounted())
            QSKIP(qPrintable("nothing can be mounted here: " + disk.whyNot()));
        // The image is needed unmounted at first: the watch has to begin on the plain folder and
        // be covered later.
        QVERIFY(disk.unmount());
        QTemporaryDir folder;
        auto process = watch(folder.path());
        QVERIFY(output(*process).contains("Watching for changes in"));
        QVERIFY(disk.mountAgain(folder.path()));
        QTRY_VERIFY_WITH_TIMEOUT(output(*process).contains("A file system was mounted on"), 10000);
        // The mount hides the folder beneath, so the photo lands on the disk, where a watch on the
        // old folder would not see it.
        QVERIFY2(turnsAnArrival(folder.path(), "on-the-disk.jpg"), qPrintable(output(*process)));
        process->kill();
        process->waitForFinished();
        // `folder` is destroyed before `disk`, so the image has to be off it before the folder is
        // removed.
        QVERIFY(disk.unmount());
    }
};

TILTMEND_TEST_MAIN(WatchedMountTest)
#include "tst_watchedmount.moc"
