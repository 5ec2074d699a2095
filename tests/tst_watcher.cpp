// Folder watching with real file-system notifications and the real tools.

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/settingskeys.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/probe.h"
#include "support/testapp.h"

namespace {

const QString detected = QStringLiteral("Possible folder content change detected");

} // namespace

class WatcherTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> watched;
    std::unique_ptr<QTemporaryDir> outside;
    std::unique_ptr<PhotoTree> incoming;
    std::unique_ptr<Tiltmend> window;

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
            const QString name = QString("in%1-%2.jpg").arg(orientation).arg(copied.size() + i * 0);
            const QString source = incoming->add(QString("%1-%2").arg(i).arg(name), orientation);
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
        qunsetenv("TILTMEND_TOOLS_DIR");
    }

    void cleanup()
    {
        window.reset();
        qunsetenv("TILTMEND_TOOLS_DIR");
    }

    void toggleOffStartsNothing()
    {
        watch(false);
        QCOMPARE(TiltmendProbe::watchedPaths(*window), QStringList{watched->path()});
        const QStringList photos = copyIn(2, 6);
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
        QVERIFY2(sinceCopy.elapsed() >= 900, "the run must wait a second for more photos");
        for (const QString &photo : photos)
            QTRY_COMPARE_WITH_TIMEOUT(orientationOf(photo), quint16(1), 10000);
        QCOMPARE(occurrences(mainOutput(*window), "Rotating 90°"), 5);
        // A watcher run writes no header and no summary.
        QVERIFY(!mainOutput(*window).contains("Scanning folder contents"));
        QVERIFY(!mainOutput(*window).contains("successfully rotated"));
    }

    void subfoldersAreWatchedWhenTheToggleWasOn()
    {
        QDir(watched->path()).mkpath("sub/deeper");
        watch(true);
        QCOMPARE(TiltmendProbe::watchedPaths(*window).size(), 3);
        const QStringList photos = copyIn(1, 8, "sub/deeper/");
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(photos.first()), quint16(1), 10000);
    }

    void photoArrivingDuringARunIsTurnedByTheRecheck()
    {
        // A slow jpegtran keeps the first run busy long enough.
        QTemporaryDir tools;
        writeScript(tools.filePath("jpegtran"), "sleep 0.5\nexec /usr/bin/jpegtran \"$@\"");
        qputenv("TILTMEND_TOOLS_DIR", tools.path().toLocal8Bit());
        watch(true);
        copyIn(6, 6);
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains("Rotating 90°"), 5000);
        const QString late = incoming->add("late.jpg", 3);
        QFile::copy(late, watched->filePath("late.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(watched->filePath("late.jpg")), quint16(1), 20000);
        QVERIFY(mainOutput(*window).contains(
            "Rechecking for changed photos since start of previous operation... "));
        QTRY_VERIFY_WITH_TIMEOUT(!TiltmendProbe::watcherRunOngoing(*window), 10000);
    }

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
        QTRY_VERIFY_WITH_TIMEOUT(!TiltmendProbe::watcherRunOngoing(*window), 10000);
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
        child<QPushButton>(*window, "rotateNowButton")->click();
        QCOMPARE(orientationOf(photo), quint16(1));
        QVERIFY(child<QSlider>(*window, "horizontalSlider")->isEnabled());
        QTest::qWait(2500);
        QVERIFY(!detailedOutput(*window).contains(detected));
        QCOMPARE(TiltmendProbe::watchedPaths(*window), QStringList{watched->path()});
    }

    void directoriesAreWatchedOnce()
    {
        QDir(watched->path()).mkpath("sub");
        watch(true);
        window->setCurrentFolder(watched->path());
        window->rewatchCurrentFolder();
        window->watchFolder(watched->path());
        QStringList paths = TiltmendProbe::watchedPaths(*window);
        QCOMPARE(paths.size(), 2);
        QStringList watcher = TiltmendProbe::watcherDirectories(*window);
        watcher.sort();
        paths.sort();
        QCOMPARE(watcher, paths);
    }

    void toggleWithoutFolder()
    {
        window = makeWindow();
        window->show();
        child<QSlider>(*window, "horizontalSlider")
            ->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("No folder selected for watching."));
        QVERIFY(mainOutput(*window).isEmpty());
    }
};

TILTMEND_TEST_MAIN(WatcherTest)
#include "tst_watcher.moc"
