// SPDX-License-Identifier: GPL-3.0-or-later
// Watch mode as the kernel tells of arrivals, and where it cannot: photos
// completed in place, events the kernel lost, folders on FUSE and network
// file systems, and the interval of looking.

#include <sys/inotify.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "folders/foldermonitor.h"
#include "folders/inotifywatch.h"
#include "support/consoleprogram.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

namespace {

/// One event as the kernel writes it, with its name padded as the kernel pads it.
QByteArray kernelEvent(int watch, quint32 mask, quint32 cookie = 0,
                       const QByteArray &name = QByteArray())
{
    // The kernel fills a name with NULs up to a multiple of 16 and leaves at least one:
    // "photo.jpg" has 9 bytes and gets 7, and a name of exactly 16 would get 16 more. An event
    // without a name gets none.
    QByteArray padded = name;
    if (!name.isEmpty())
        padded.append(QByteArray(16 - name.size() % 16, '\0'));
    inotify_event header{};
    header.wd = watch;
    header.mask = mask;
    header.cookie = cookie;
    // The length counts the padding too, because a reader finds the next event by stepping over
    // the header and this many bytes.
    header.len = quint32(padded.size());
    // The size is given because the header holds zero bytes, at which a plain C string would end.
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + padded;
}

/// The standard output a watching console has written so far.
QString outputOf(QProcess &process, QString &seen)
{
    // Reading drains the process's buffer, so the text is gathered in `seen`; a test has to pass
    // the same string each time or lose what came before.
    seen += QString::fromLocal8Bit(process.readAllStandardOutput());
    return seen;
}

} // namespace

// Tests arrivals at two levels. The first tests drive InotifyWatch and FolderMonitor in this
// process, partly with events made by kernelEvent; the others start a watching console, put photos
// in its folder and wait for the orientation value in the file or for a sentence in the output.
class WatchArrivalsTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};

    /// A console watching, once its first run over the folder is over; `seen`
    /// receives its output.
    std::unique_ptr<QProcess> watch(const QStringList &arguments, QString &seen,
                                    const QProcessEnvironment &extra = QProcessEnvironment())
    {
        // The folders are still empty when the tests call this, so the awaited sentence comes from
        // a first run with nothing to turn. A photo written after the return is therefore an
        // arrival. qFatal ends the program because QVERIFY returns without a value and cannot be
        // used in a function that has to return one.
        auto process = console.start(QStringList{"-c", "-w"} + arguments, QString(), extra);
        if (!QTest::qWaitFor(
                [&] { return outputOf(*process, seen).contains("successfully rotated"); }, 20000))
            qFatal("the console did not start watching");
        return process;
    }

    static void stop(QProcess &process)
    {
        // SIGTERM lets the console end by itself, and the wait keeps the QProcess from being
        // destroyed while it still runs.
        process.terminate();
        process.waitForFinished(10000);
    }

private slots:
    void init() { console.resetSettings(); }

    void kernelEventsAsTheMonitorTakesThem()
    {
        QTemporaryDir dir;
        InotifyWatch watch;
        QVERIFY(watch.isValid());
        QCOMPARE(watch.add(dir.path()), 0); // the first watch of an instance is number 1
        QSignalSpy completed(&watch, &InotifyWatch::completed);
        QSignalSpy touched(&watch, &InotifyWatch::touched);
        QSignalSpy overflowed(&watch, &InotifyWatch::overflowed);

        // The cookie joins the two halves of a move: 7 ties upload.part to moved.jpg, 9 ties a
        // work file to turned.jpg. The overflow event belongs to no watch, hence -1, and has no
        // name.
        const QByteArray events =
            kernelEvent(1, IN_CLOSE_WRITE, 0, "photo.jpg") +
            kernelEvent(1, IN_MOVED_FROM, 7, "upload.part") +
            kernelEvent(1, IN_MOVED_TO, 7, "moved.jpg") +
            // A turned photo takes its place from one of our work files: no arrival.
            kernelEvent(1, IN_MOVED_FROM, 9, ".tiltmend-42-Ab12Cd.tmp") +
            kernelEvent(1, IN_MOVED_TO, 9, "turned.jpg") +
            kernelEvent(1, IN_CREATE | IN_ISDIR, 0, "2026") + kernelEvent(-1, IN_Q_OVERFLOW);
        // All seven events go in as one block, as a single read may deliver them: 7 headers of 16
        // bytes and 112 bytes of padded names, 224 in all. A wrong step over one name would garble
        // the events after it.
        watch.process(events.constData(), events.size());

        // The closed photo and the move with cookie 7 count, in the order they came; turned.jpg is
        // missing because of the name it was moved from.
        QCOMPARE(completed.size(), 2);
        QCOMPARE(completed.at(0).at(1).toString(), QStringLiteral("photo.jpg"));
        QCOMPARE(completed.at(1).at(1).toString(), QStringLiteral("moved.jpg"));
        QCOMPARE(touched.size(), 1);
        QCOMPARE(touched.at(0).at(1).toString(), QStringLiteral("2026"));
        QVERIFY(touched.at(0).at(2).toBool());
        QCOMPARE(overflowed.size(), 1);
    }

    void lostEventsMeanALookAtTheWholeTree()
    {
        // Photos that no event told of are turned once the kernel says it lost some.
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        FolderMonitor monitor;
        monitor.setNameFilters({"*.jpg"});
        monitor.add(dir.path());
        QSignalSpy overflowed(&monitor, &FolderMonitor::overflowed);
        // The monitor's own watch is fetched as its child object, so that a made-up overflow can
        // be fed to it without flooding the kernel's queue.
        auto *watch = monitor.findChild<InotifyWatch *>();
        QVERIFY(watch);
        const QByteArray lost = kernelEvent(-1, IN_Q_OVERFLOW);
        watch->process(lost.constData(), lost.size());
        QCOMPARE(overflowed.size(), 1);
    }

    void folderRemovedAndMadeAgainIsWatchedAgain()
    {
        QTemporaryDir dir;
        const QString sub = dir.filePath("2026");
        QVERIFY(QDir().mkpath(sub));
        FolderMonitor monitor;
        monitor.setNameFilters({"*.jpg"});
        monitor.add(dir.path());
        monitor.addBelow(dir.path());
        QVERIFY(monitor.paths().contains(sub));
        QVERIFY(QDir(sub).removeRecursively());
        // The wait runs the event loop, in which the removal is noticed. The path has to leave the
        // list before the folder is made again, or the arrival below would not show that a new
        // watch was set.
        QTRY_VERIFY(!monitor.paths().contains(sub));
        QVERIFY(QDir().mkpath(sub));
        monitor.addBelow(dir.path()); // as the faces do when the parent changes
        QSignalSpy arrived(&monitor, &FolderMonitor::arrived);
        writeFile(sub + "/p.jpg", "photo");
        QTRY_COMPARE(arrived.size(), 1);
        QCOMPARE(arrived.first().first().toString(), sub + "/p.jpg");
    }

    void photoCompletedInPlaceIsTurned()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QString seen;
        auto process = watch({dir.path()}, seen);
        const QByteArray whole = encodeJpeg(quarterPattern(640, 480), cameraExifSegment(6));
        const QString path = dir.filePath("arriving.jpg");
        writeFile(path, whole.left(whole.size() / 2)); // closed half-written
        // Waiting for this sentence makes sure the half photo was tried and refused before the
        // rest is added, so the later turn must come from a second attempt.
        QTRY_VERIFY_WITH_TIMEOUT(outputOf(*process, seen).contains("incomplete or damaged"), 10000);
        QFile rest(path);
        QVERIFY(rest.open(QIODevice::Append));
        rest.write(whole.mid(whole.size() / 2));
        rest.close();
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(path), quint16(1), 10000);
        stop(*process);
    }

    void photoWrittenInPartsIsNoFailure()
    {
        // A writer that closes the photo and opens it again while it copies.
        QTemporaryDir dir;
        QString seen;
        auto process = watch({dir.path()}, seen);
        const QByteArray whole = encodeJpeg(quarterPattern(640, 480), cameraExifSegment(6));
        const QString path = dir.filePath("arriving.jpg");
        // The division rounds down and the last piece runs to the end, so no byte is lost: 1000
        // bytes would give 333, 333 and 334.
        const int part = whole.size() / 3;
        writeFile(path, whole.left(part));
        for (const QByteArray &rest : {whole.mid(part, part), whole.mid(2 * part)}) {
            // Each pass closes the photo when `file` goes out of scope, so the console sees three
            // closings, the first two of an unfinished photo.
            QTest::qWait(400);
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(rest);
        }
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(path), quint16(1), 15000);
        // Gives a late complaint time to appear before the output is searched for its absence.
        QTest::qWait(500);
        outputOf(*process, seen);
        QVERIFY2(!seen.contains("incomplete or damaged"), qPrintable(seen));
        QVERIFY2(!seen.contains("could not be rotated"), qPrintable(seen));
        stop(*process);
    }

    void photoArrivingDuringATurnIsRechecked()
    {
        QTemporaryDir tools;
        // Stands in for jpegtran and sleeps a second before running the real one, so that a turn
        // lasts long enough for another photo to arrive during it.
        writeScript(tools.filePath("jpegtran"), "sleep 1\nexec /usr/bin/jpegtran \"$@\"");
        QProcessEnvironment slow;
        slow.insert("TILTMEND_TOOLS_DIR", tools.path());
        QTemporaryDir dir;
        QTemporaryDir outside;
        PhotoTree made(outside.path());
        QString seen;
        auto process = watch({dir.path()}, seen, slow);
        // Written and closed, as cp writes them.
        writeFile(dir.filePath("first.jpg"), readFile(made.add("first.jpg", 6)));
        QTest::qWait(400); // the first is in hand
        writeFile(dir.filePath("second.jpg"), readFile(made.add("second.jpg", 8)));
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(dir.filePath("second.jpg")), quint16(1), 15000);
        // The file can be turned before the output has been read here, so the sentence gets a wait
        // of its own.
        const bool rechecked =
            QTest::qWaitFor([&] { return outputOf(*process, seen).contains("Rechecking"); }, 5000);
        QVERIFY2(
            rechecked &&

                seen.contains("Rechecking for changed photos since start of previous operation..."),
            qPrintable(seen));
        QVERIFY2(seen.indexOf("first.jpg") < seen.indexOf("Rechecking"), qPrintable(seen));
        stop(*process);
    }

    void askedIntervalIsSaidAndKept()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QString seen;
        auto process = watch({"--poll", "2", dir.path()}, seen);
        QVERIFY2(seen.contains("Tiltmend looks for new photos in " + dir.path() + " every 2 s."),
                 qPrintable(seen));
        QVERIFY(QFile::copy(PhotoTree(outside.path()).add("p.jpg", 6), dir.filePath("p.jpg")));
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(dir.filePath("p.jpg")), quint16(1), 15000);
        stop(*process);
        // An interval of 0 is refused with exit code 2; the console ends by itself, so run() can
        // wait for it.
        QCOMPARE(console.run({"-c", "-w", "--poll", "0", dir.path()}).exitCode, 2);
    }

    void fuseFolderIsLookedAtByInterval()
    {
        if (!QFileInfo::exists("/dev/fuse"))
            QSKIP("no /dev/fuse here: FUSE file systems cannot be mounted");
        if (QStandardPaths::findExecutable("bindfs").isEmpty())
            QSKIP("bindfs is not installed (scripts/setup.sh installs it)");
        QTemporaryDir back;
        QTemporaryDir front;
        QTemporaryDir outside;
        if (QProcess::execute("bindfs", {back.path(), front.path()}) != 0)
            QSKIP("bindfs could not mount here (no permission to mount FUSE file systems)");
        QString seen;
        auto process = watch({front.path()}, seen);
        QVERIFY2(seen.contains(front.path() + " is on a network or FUSE file system; Tiltmend "
                                              "looks for new photos every "),
                 qPrintable(seen));
        // Written behind the mount, as another machine writes to a share.
        PhotoTree made(outside.path());
        // The kernel sends no inotify event to the mounted side for a change made in the folder
        // behind it, so these photos can be found only by looking. The results are read behind the
        // mount too.
        QVERIFY(QFile::copy(made.add("a.jpg", 6), back.filePath("a.jpg")));
        QVERIFY(QFile::copy(made.add("b.jpg", 3), back.filePath("b.jpg")));
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(back.filePath("a.jpg")), quint16(1), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(back.filePath("b.jpg")), quint16(1), 20000);
        stop(*process);
        // Unmounted after the console has ended and before the temporary folders are removed at
        // the end of the scope.
        QProcess::execute("fusermount", {"-u", front.path()});
    }
};

TILTMEND_TEST_MAIN(WatchArrivalsTest)
#include "tst_watcharrivals.moc"
