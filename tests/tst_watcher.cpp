// SPDX-License-Identifier: GPL-3.0-or-later
// Folder watching with real file-system notifications and the real tools.

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "settings/settingskeys.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/probe.h"
#include "support/testapp.h"

namespace {

// Text of the line that marks a change the watcher noticed. Tests look for it to see whether a run
// was started, and count it to see how many were.
const QString detected = QStringLiteral("Possible folder content change detected");

} // namespace

// Opens a window on a temporary folder, changes that folder from outside the window, and reads the
// outcome from the window's two outputs and the orientation stored in the files. Notifications
// arrive through the event loop, so expected results are polled with the QTRY macros, while fixed
// waits cover the cases where nothing may happen. A test prepares folders, tool scripts and
// environment first and then calls watch(), because the window must find them in place. The window
// and folders are shared members, rebuilt in init() for each test.
class WatcherTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> watched;
    // Kept apart from the watched folder so that building photos here causes no notification
    // there.
    std::unique_ptr<QTemporaryDir> outside;
    std::unique_ptr<PhotoTree> incoming;
    // Declared last, so it is destroyed before the folders it works on.
    std::unique_ptr<Tiltmend> window;

    // The toggle state goes in when the window is made and the folder is set afterwards, so
    // choosing the folder is what begins the watching. Photos already in the folder were there
    // before watching and are not arrivals.
    void watch(bool on)
    {
        window = makeWindow(on);
        window->setCurrentFolder(watched->path());
        window->show();
    }

    /// Photos made outside the watched folder, then copied in at once.
    QStringList copyIn(int count, quint16 orientation, const QString &subfolder = QString())
    {
        QStringList copied;
        for (int i = 0; i < count; ++i) {
            // The second photo of orientation 6 ends up as 1-in6-1.jpg. Names depend only on index
            // and orientation, so two calls with the same orientation and subfolder would collide,
            // and QFile::copy does not overwrite an existing file.
            const QString name = QString("in%1-%2.jpg").arg(orientation).arg(copied.size() + i * 0);
            const QString source = incoming->add(QString("%1-%2").arg(i).arg(name), orientation);
            // A subfolder needs its trailing slash, as in "sub/deeper/", and must already exist,
            // since copying creates no folders.
            const QString target = watched->path() + "/" + subfolder + QFileInfo(source).fileName();
            QFile::copy(source, target);
            copied << target;
        }
        return copied;
    }

private slots:
    void init()
    {
        clearStores();
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        watched = std::make_unique<QTemporaryDir>();
        outside = std::make_unique<QTemporaryDir>();
        incoming = std::make_unique<PhotoTree>(outside->path());
        // Drops a value inherited from the shell that started the suite, so that only tests which
        // set the variable use replacement tools.
        qunsetenv("TILTMEND_TOOLS_DIR");
    }

    void cleanup()
    {
        // The window goes now, not in the next init(), where replacing the temporary folder would
        // delete it under a window still watching. Cleanup also runs after a failed check, so the
        // tools variable cannot leak into the next test.
        window.reset();
        qunsetenv("TILTMEND_TOOLS_DIR");
    }

    void toggleOffStartsNothing()
    {
        watch(false);
        // The folder is recorded even with the toggle off; what must not follow is a run.
        QCOMPARE(TiltmendProbe::watchedPaths(*window), QStringList{watched->path()});
        const QStringList photos = copyIn(2, 6);
        // Well past the delay of about a second that a watcher run waits, so a run wrongly started
        // would have shown itself.
        QTest::qWait(2500);
        QVERIFY(!detailedOutput(*window).contains(detected));
        QCOMPARE(orientationOf(photos.first()), quint16(6));
    }

    void photosCopiedAtOnceStartOneRun()
    {
        watch(true);
        QVERIFY(mainOutput(*window).contains("Watching for changes in " + watched->path()));
        QElapsedTimer sinceCopy;
        sinceCopy.start();
        const QStringList photos = copyIn(5, 6);
        QTRY_VERIFY_WITH_TIMEOUT(detailedOutput(*window).contains(detected), 5000);
        // The clock started before the first copy, so copying time counts too. The limit of 900 ms
        // stays a little under the full second to allow for timer tolerance.
        QVERIFY2(sinceCopy.elapsed() >= 900, "the run must wait a second for more photos");
        for (const QString &photo : photos)
            QTRY_COMPARE_WITH_TIMEOUT(orientationOf(photo), quint16(1), 10000);
        // The photos are replaced on a worker thread; their lines follow.
        QTRY_COMPARE(occurrences(mainOutput(*window), "Rotating 90°"), 5);
        // A watcher run writes no header and no summary.
        QVERIFY(!mainOutput(*window).contains("Scanning folder contents"));
        QVERIFY(!mainOutput(*window).contains("successfully rotated"));
    }

    void subfoldersAreWatchedWhenTheToggleWasOn()
    {
        QDir(watched->path()).mkpath("sub/deeper");
        watch(true);
        // The folder itself, sub and sub/deeper make three.
        QCOMPARE(TiltmendProbe::watchedPaths(*window).size(), 3);
        const QStringList photos = copyIn(1, 8, "sub/deeper/");
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(photos.first()), quint16(1), 10000);
    }

    void photoArrivingDuringARunIsTurnedByTheRecheck()
    {
        // A slow jpegtran keeps the first run busy long enough.
        QTemporaryDir tools;
        // After the pause, exec replaces the shell with the real tool, which gets the same
        // arguments and whose exit code becomes the script's own.
        writeScript(tools.filePath("jpegtran"), "sleep 0.5\nexec /usr/bin/jpegtran \"$@\"");
        qputenv("TILTMEND_TOOLS_DIR", tools.path().toLocal8Bit());
        watch(true);
        copyIn(6, 6);
        // The first such line proves the run has begun, so the photo copied next arrives in the
        // middle of it.
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains("Rotating 90°"), 5000);
        const QString late = incoming->add("late.jpg", 3);
        QFile::copy(late, watched->filePath("late.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(watched->filePath("late.jpg")), quint16(1), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->runInProgress(), 10000);
        // Six photos from the first run plus the late one. The text stops before the angle because
        // orientation 3 needs a half turn, which "Rotating 90°" would not match. Counting waits
        // until no run is in progress, and a photo turned twice would make the number too high.
        QCOMPARE(occurrences(mainOutput(*window), "Rotating "), 7);
    }

    void photoWrittenInChunksIsTurnedOnlyWhenWhole()
    {
        watch(true);
        QImage noise(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y,
                               qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + 5 * y) % 256));
        // Noise compresses badly, which gives the file enough bytes to be split into parts that
        // matter.
        const QByteArray whole = encodeJpeg(noise, cameraExifSegment(6));
        const QString path = watched->filePath("arriving.jpg");
        QFile writer(path);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        // An upload: four parts with pauses shorter than the settle time, the
        // file held open all along as a copying program holds it.
        const int part = whole.size() / 4 + 1;
        // Adding 1 to the quarter keeps the loop at four parts: 100001 bytes give parts of 25001,
        // three in full and a last one of 24998, where mid() stops at the end.
        for (int at = 0; at < whole.size(); at += part) {
            writer.write(whole.mid(at, part));
            // Without the flush, bytes could stay in QFile's buffer and the folder would show no
            // growth between the pauses.
            writer.flush();
            // qWait keeps the event loop running, so the window receives the notifications for the
            // part just written.
            QTest::qWait(1500);
        }
        writer.close();
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(path), quint16(1), 15000);
        QTRY_VERIFY(!window->runInProgress());
        const QString output = mainOutput(*window);
        QVERIFY2(!output.contains("Not rotated") && !output.contains("Warning"),
                 qPrintable(output));
        // An attempt on a partial file would have left a warning or a second line.
        QCOMPARE(occurrences(output, "Rotating 90°"), 1);
        // The turned photo is the whole photo, turned.
        QCOMPARE(storedPixels(path).size(), QSize(480, 640));
        QCOMPARE(window->failedCount(), 0);
    }

    void photoInASubfolderMadeAfterWatchingBegan()
    {
        watch(true);
        // Lets the watching get under way, so that the subfolder counts as made later.
        QTest::qWait(300);
        QDir(watched->path()).mkpath("2026-12-13");
        QTest::qWait(2500); // the new folder alone wakes the watcher, which finds nothing
        const QStringList photos = copyIn(1, 6, "2026-12-13/");
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(photos.first()), quint16(1), 10000);
    }

    void failedResetIsNotTriedAgainUntilThePhotoChanges()
    {
        QTemporaryDir tools;
        // Stands in for exiv2 and fails on every call, so the orientation cannot be reset.
        writeScript(tools.filePath("exiv2"), "exit 1");
        qputenv("TILTMEND_TOOLS_DIR", tools.path().toLocal8Bit());
        watch(true);
        const QByteArray photo = encodeJpeg(quarterPattern(64, 48), brokenSubDirectorySegment(6));
        const QString path = watched->filePath("stuck.jpg");
        writeFile(path, photo);
        const QString failed = "Not rotated: the orientation of " + path + " could not be reset";
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains(failed), 10000);
        QTest::qWait(5000);
        // A watcher that kept retrying would have repeated the line during the five seconds.
        QCOMPARE(occurrences(mainOutput(*window), failed), 1);
        // Byte for byte the same: the failed attempt must leave no half-turned photo.
        QCOMPARE(readFile(path), photo);
    }

    // In both cases the photo keeps orientation 6, so each new look at the folder would find it
    // still waiting to be turned.
    void refusedPhotosDoNotStartRunAfterRun_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("photo jpegtran refuses") << false;
        QTest::newRow("dry run") << true;
    }

    void refusedPhotosDoNotStartRunAfterRun()
    {
        QFETCH(bool, dryRun);
        watch(true);
        child<QAction>(*window, "action_Dry_run")->setChecked(dryRun);
        if (dryRun)
            copyIn(2, 6);
        else
            incoming->addOther("broken.jpg", fakeJpeg(cameraExifSegment(6))),
                QFile::copy(outside->filePath("broken.jpg"), watched->filePath("broken.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains(dryRun ? "(dry run)" : "Oops"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->runInProgress(), 10000);
        // Taken once the run has ended. The number may be one or two, but it must not grow during
        // the next 3.5 seconds.
        const int runs = occurrences(detailedOutput(*window), detected);
        QTest::qWait(3500);
        QCOMPARE(occurrences(detailedOutput(*window), detected), runs);
        QVERIFY(runs <= 2);
    }

    void manualRunDoesNotWakeTheWatcher()
    {
        PhotoTree tree(watched->path());
        const QString photo = tree.add("turn.jpg", 6);
        watch(true);
        runToEnd(*window, [&] { child<QPushButton>(*window, "rotateNowButton")->click(); });
        QCOMPARE(orientationOf(photo), quint16(1));
        QVERIFY(child<QSlider>(*window, "horizontalSlider")->isEnabled());
        // The run has just rewritten a file in a watched folder. The wait gives a notification
        // caused by that write time to start a run, which must not happen.
        QTest::qWait(2500);
        QVERIFY(!detailedOutput(*window).contains(detected));
        QCOMPARE(TiltmendProbe::watchedPaths(*window), QStringList{watched->path()});
    }

    void directoriesAreWatchedOnce()
    {
        QDir(watched->path()).mkpath("sub");
        watch(true);
        // The same folder is now asked for in three more ways; none may add a second entry.
        window->setCurrentFolder(watched->path());
        window->runSession().rewatch();
        window->runSession().watchFolder(watched->path());
        QStringList paths = TiltmendProbe::watchedPaths(*window);
        QCOMPARE(paths.size(), 2);
        // Compares the paths the window reports as watched with the directories its watcher holds.
        // Both are sorted because their order does not matter.
        QStringList watcher = TiltmendProbe::watcherDirectories(*window);
        watcher.sort();
        paths.sort();
        QCOMPARE(watcher, paths);
    }

    void toggleWithoutFolder()
    {
        window = makeWindow();
        window->show();
        // Moves the slider as a click on its track would, with no folder chosen yet.
        child<QSlider>(*window, "horizontalSlider")
            ->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("No folder selected for watching."));
        QVERIFY(mainOutput(*window).isEmpty());

        // A folder watched, then the blank entry chosen: the status bar follows.
        QTemporaryDir folder;
        window->setCurrentFolder(folder.path());
        QCOMPARE(window->statusBar()->currentMessage(),
                 "Watching for changes in " + QDir::toNativeSeparators(folder.path()));
        window->setCurrentFolder(QString());
        QVERIFY(TiltmendProbe::watchedPaths(*window).isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("No folder selected for watching."));
    }
};

TILTMEND_TEST_MAIN(WatcherTest)
#include "tst_watcher.moc"
