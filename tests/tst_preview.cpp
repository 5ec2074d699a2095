// SPDX-License-Identifier: GPL-3.0-or-later
// The single-photo preview dock and manual rotation, with the real tools.

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "settings/settingskeys.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/probe.h"
#include "support/testapp.h"
#include "support/uprightscenes.h"

namespace {

// The tests compare these two texts with the pane's whole text, so a change of wording in the
// program has to be repeated here.
const QString noMetadataText = QStringLiteral(
    "No EXIF orientation metadata in this file: Photo may already have been rotated.");
const QString uprightText = QStringLiteral("This photo is upright: its orientation value is 1.");

// Gives a null pixmap when the label has no picture, in both branches: the older pixmap() returns
// a pointer that is null in that case.
QPixmap pixmapOf(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

QSize decodedSize(const QString &path)
{
    return QImage(path).size();
}

} // namespace

// Drives the real window against photos written to a temporary folder. The usual course is to
// write a photo, click it in the tree, press a button inside runToEnd() and then look at both the
// file and the panes, because a run has to update the two together. Tests of a startup photo make
// a second window of their own.
class PreviewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Replaced for each test: cleanup() destroys it while the folder it shows still exists, and
    // init() then replaces the folder.
    std::unique_ptr<Tiltmend> window;

    // Orientation 0 writes a JPEG without an EXIF segment, which differs from a photo whose value
    // is 1. The stored pixels are landscape by default, so a quarter turn shows in the size.
    QString photo(const QString &name, quint16 orientation, QSize size = QSize(64, 48))
    {
        const QString path = dir->filePath(name);
        writeFile(path, encodeJpeg(quarterPattern(size.width(), size.height()),
                                   orientation ? cameraExifSegment(orientation) : QByteArray()));
        return path;
    }

    // Emits the view's signal directly and sends no mouse event; by itself this does not change
    // the tree's current index.
    void click(const QString &path)
    {
        QTreeView *tree = child<QTreeView>(*window, "tree");
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        emit tree->clicked(model->index(path));
    }

    QLabel *pane(const char *name) { return child<QLabel>(*window, name); }

private slots:
    void init()
    {
        clearStores();
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        dir = std::make_unique<QTemporaryDir>();
        window = makeWindow();
        window->resize(1100, 800);
        window->setCurrentFolder(dir->path());
        window->show();
    }

    void cleanup() { window.reset(); }

    void previewOfATurnedPhoto()
    {
        const QString path = photo("six.jpg", 6);
        // Opens the detailed output first, so that the checks after the click can show that the
        // preview takes its place and that the menu entry follows.
        child<QAction>(*window, "action_Detailed_output")->trigger();
        click(path);
        QVERIFY(child<QDockWidget>(*window, "imagedock")->isVisible());
        QVERIFY(!child<QDockWidget>(*window, "detailedOutputDock")->isVisible());
        QVERIFY(!child<QAction>(*window, "action_Detailed_output")->isChecked());
        QVERIFY(child<QAction>(*window, "actionRotate_currently_selected_file")->isEnabled());

        const QImage raw = pixmapOf(pane("rawImage")).toImage();
        QVERIFY(raw.width() > raw.height());
        const QImage turned = pixmapOf(pane("transformedImage")).toImage();
        QVERIFY2(turned.height() > turned.width(), "the preview must stand a quarter turned");
        // A quarter turn clockwise brings the bottom-left quarter to the top left.
        QVERIFY(closeTo(turned.pixel(2, 2), quarterColours[2], 40));
        // The top-left quarter goes to the top right. Samples lie 2 pixels inside the edges, and
        // the tolerance of 40 allows for JPEG and scaling losses.
        QVERIFY(closeTo(turned.pixel(turned.width() - 3, 2), quarterColours[0], 40));
        QCOMPARE(TiltmendProbe::previewedFile(*window), path);
    }

    void previewLiesWithinTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as the tests open it") << QSize(1100, 800);
        // What fits at 150 % on a 1600x1000 screen, its taskbar and frame excluded.
        QTest::newRow("150 % on 1600x1000") << QSize(1050, 600);
    }

    /// No part of the preview is cut off at the window's edge, with the fonts of
    /// the platform the tests run on.
    void previewLiesWithinTheWindow()
    {
        QFETCH(QSize, size);
        window->resize(size);
        click(photo("six.jpg", 6, QSize(1600, 1200)));
        QTRY_VERIFY(!pixmapOf(pane("transformedImage")).isNull());
        // A photo of 1600x1200 must not push the window larger than it was; the parts below are
        // checked against this size.
        QCOMPARE(window->size(), size);
        const QRect inside = window->rect();
        const QWidget *contents = child<QDockWidget>(*window, "imagedock")->widget();
        QVERIFY2(contents->width() >= contents->minimumSizeHint().width(),
                 qPrintable(QString("%1 wide, asks for %2")
                                .arg(contents->width())
                                .arg(contents->minimumSizeHint().width())));
        // Positions are taken relative to the window, as a part can lie within its parent and
        // still be past the window's edge. Hidden parts do not count.
        for (const QWidget *part : contents->findChildren<QWidget *>()) {
            const QRect where(part->mapTo(window.get(), QPoint(0, 0)), part->size());
            QVERIFY2(!part->isVisible() || inside.contains(where),
                     qPrintable(QString("%1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(part->objectName())
                                    .arg(where.x())
                                    .arg(where.y())
                                    .arg(where.width())
                                    .arg(where.height())
                                    .arg(inside.width())
                                    .arg(inside.height())));
        }
    }

    void photosThatNeedNoTurnShowTheText_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << quint16(1) << uprightText;
        QTest::newRow("2 mirrored")
            << quint16(2)
            << "This photo's orientation value 2 asks viewers to show it mirrored, Mirror "
               "horizontal. Tiltmend mirrors photos only with \"Also fix mirrored photos\" in "
               "Preferences; a turn by hand keeps the mirror.";
        QTest::newRow("no EXIF") << quint16(0) << noMetadataText;
    }

    void photosThatNeedNoTurnShowTheText()
    {
        QFETCH(quint16, orientation);
        const QString path = photo("p.jpg", orientation);
        click(path);
        QVERIFY(!pixmapOf(pane("rawImage")).isNull());
        QTEST(pane("transformedImage")->text(), "text");
    }

    void previewNamesItsPhoto_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::addColumn<QString>("words");
        QTest::newRow("6") << quint16(6) << "orientation 6: viewers turn it 90° clockwise";
        QTest::newRow("1") << quint16(1) << "orientation 1: upright as stored";
        QTest::newRow("none") << quint16(0) << "no orientation value";
    }

    void previewNamesItsPhoto()
    {
        QFETCH(quint16, orientation);
        QFETCH(QString, words);
        // A name containing %1 would be mangled if the heading put it through QString::arg()
        // before the other values. The expected text is joined with + for the same reason.
        const QString path = photo("IMG_%1.jpg", orientation);
        click(path);
        const QString heading = pane("rawlabel")->text();
        QCOMPARE(heading, "<b>IMG_%1.jpg</b> · 64 × 48 pixels · " + words +
                              "<br>As stored, before its orientation is applied:");
    }

    void aPhotoThatLooksUprightShowsBothPictures()
    {
        SceneFile edited;
        edited.turnedSince = true;
        const QString path = dir->filePath("edited.jpg");
        writeFile(path, sceneFile(edited));
        click(path);
        QVERIFY2(pane("rawlabel")
                     ->text()
                     .contains("It looks upright already, so a run leaves it "
                               "as it is"),
                 qPrintable(pane("rawlabel")->text()));
        const QImage raw = pixmapOf(pane("rawImage")).toImage();
        const QImage turned = pixmapOf(pane("transformedImage")).toImage();
        QVERIFY(raw.width() > raw.height());       // upright, as it stands
        QVERIFY(turned.height() > turned.width()); // on its side, as the value would turn it
    }

    void markAsUprightFromThePreview()
    {
        const QString path = photo("upright-pixels.jpg", 6);
        // Marking may change the orientation value only: the stored pixels are compared in full
        // with this copy afterwards.
        const QImage before = storedPixels(path);
        auto *mark = child<QPushButton>(*window, "markUprightButton");
        QVERIFY(!mark->isEnabled());
        click(path);
        QVERIFY(mark->isEnabled());
        mark->click();
        QTRY_COMPARE(orientationOf(path), quint16(1));
        QCOMPARE(storedPixels(path), before);
        QTRY_VERIFY(!mark->isEnabled()); // upright now: nothing to mark
    }

    void mirroredPhotoPointsToThePreferenceOnce()
    {
        const QString path = photo("mirrored.jpg", 2);
        // A single click that the style also takes as an activation (KDE's).
        click(path);
        QTreeView *tree = child<QTreeView>(*window, "tree");
        // The second signal for the same photo must not repeat the message; occurrences() has to
        // find one, not two.
        emit tree->activated(qobject_cast<QFileSystemModel *>(tree->model())->index(path));
        const QString output = mainOutput(*window);
        QCOMPARE(occurrences(output, "has unusual orientation value 2"), 1);
        QVERIFY2(output.contains("switch on \"Also fix mirrored photos\" in Preferences"),
                 qPrintable(output));
        QVERIFY(!output.contains("Feedback"));
    }

    void previewFollowsTheSelection()
    {
        const QString photoPath = photo("six.jpg", 6);
        QVERIFY(QDir(dir->path()).mkdir("sub"));
        // Carries orientation 6 in its EXIF data, yet no picture may come up for it.
        const QString broken = dir->filePath("broken.jpg");
        writeFile(broken, fakeJpeg(cameraExifSegment(6)));
        const auto shown = [&] {
            return !pixmapOf(pane("rawImage")).isNull() ||
                   !pixmapOf(pane("transformedImage")).isNull();
        };
        const std::function<void()> clearers[] = {
            [&] { click(dir->filePath("sub")); },
            [&] { click(broken); },
            [&] {
                // The folder is deleted when the lambda returns, so the checks after clear() run
                // while the window is set to a folder that no longer exists.
                QTemporaryDir other;
                window->setCurrentFolder(other.path());
            },
        };
        for (const auto &clear : clearers) {
            // Starts each round from a shown photo, or a preview left empty by the round before
            // would pass unnoticed.
            window->setCurrentFolder(dir->path());
            click(photoPath);
            QVERIFY(shown());
            clear();
            QVERIFY(!shown());
            QVERIFY(TiltmendProbe::previewedFile(*window).isEmpty());
        }
    }

    void manualTurnKeepsAMirror_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::addColumn<int>("angle");
        // 2, 4, 5 and 7 are the EXIF orientations that include a mirror; with two angles this
        // makes eight rows.
        for (quint16 value : {2, 4, 5, 7})
            for (int angle : {90, 270})
                QTest::addRow("%d by %d", value, angle) << value << angle;
    }

    void manualTurnKeepsAMirror()
    {
        QFETCH(quint16, orientation);
        QFETCH(int, angle);
        const QString path = photo("mirrored.jpg", orientation);
        const QImage shownBefore = QImage(path).convertToFormat(QImage::Format_RGB32);
        click(path);
        runToEnd(*window, [&] {
            child<QPushButton>(*window, angle == 90 ? "rotateSingleClockwiseButton"
                                                    : "rotateSingleCounterclockwiseButton")
                ->click();
        });

        // What a viewer shows now is what it showed before, turned.
        const QImage shownAfter = QImage(path).convertToFormat(QImage::Format_RGB32);
        // QTransform turns clockwise for positive angles in image coordinates, so 90 belongs to
        // the clockwise button and 270 to the other one.
        const QImage expected = shownBefore.transformed(QTransform().rotate(angle));
        QCOMPARE(shownAfter.size(), expected.size());
        // The quarters differ in colour, so the four corners together tell a turn from a mirror;
        // the size alone could not.
        for (const QPoint corner :
             {QPoint(2, 2), QPoint(expected.width() - 3, 2), QPoint(2, expected.height() - 3),
              QPoint(expected.width() - 3, expected.height() - 3)})
            QVERIFY2(closeTo(shownAfter.pixel(corner), expected.pixel(corner), 40),
                     qPrintable(QString("corner %1,%2").arg(corner.x()).arg(corner.y())));
        // A mirrored picture is still mirrored after a quarter turn, so the value 1, upright
        // without a mirror, would mean that the mirror had been dropped or written into the
        // pixels.
        QVERIFY(orientationOf(path) != 1);
        QCOMPARE(window->failedCount(), 0);
    }

    void scaling_data()
    {
        QTest::addColumn<QSize>("pane");
        QTest::newRow("400 wide, 300 high") << QSize(400, 300);
        QTest::newRow("300 wide, 400 high") << QSize(300, 400);
    }

    void scaling()
    {
        QFETCH(QSize, pane);
        const QString path = photo("big.jpg", 1, QSize(4000, 3000));
        this->pane("rawImage")->resize(pane);
        TiltmendProbe::preview(*window).load(path);
        // The shorter side of the pane, 300 in both rows, bounds the picture in both directions:
        // 4000x3000 fits a 300x300 square as 300x225. Fitting the first pane itself would give
        // 400x300.
        QCOMPARE(pixmapOf(this->pane("rawImage")).size(), QSize(300, 225));
    }

    void handTurnOfAHugePhotoKeepsTheWindowResponsive()
    {
        // 100 megapixels: jpegtran takes seconds, which the window must not wait for.
#ifdef Q_OS_WIN
        QSKIP("Wine's timers on a loaded machine say nothing about the program's waits");
#endif
        // Takes 300 MB at three bytes a pixel; it is released below before the turn starts.
        QImage huge(10000, 10000, QImage::Format_RGB888);
        huge.fill(Qt::darkCyan);
        QPainter(&huge).fillRect(0, 0, 5000, 5000, Qt::yellow);
        const QString path = dir->filePath("huge.jpg");
        writeFile(path, encodeJpeg(huge, cameraExifSegment(1)));
        huge = QImage();
        click(path);

        QElapsedTimer sinceTick;
        // Longest gap between two ticks. With ticks due every 10 ms, a gap of 400 ms in a turn of
        // 3000 ms passes, since 3 * 400 is 1200; a gap of 1100 ms fails the limit of 500.
        qint64 longest = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { longest = qMax(longest, sinceTick.restart()); });
        QElapsedTimer turn;
        // The clocks start inside the callback, just before the click, so that loading the preview
        // is not counted.
        runToEnd(*window, [&] {
            turn.start();
            sinceTick.start();
            tick.start(10);
            child<QPushButton>(*window, "rotateSingleClockwiseButton")->click();
        });
        tick.stop();
        longest = qMax(longest, sinceTick.elapsed()); // the wait since the last tick counts too
        QCOMPARE(orientationOf(path), quint16(1));
        // Reads the size without decoding the pixels. As the photo is square, a turn that trims
        // nothing leaves the size as it was.
        QCOMPARE(QImageReader(path).size(), QSize(10000, 10000));
        // A wait for the turn, or for a full decode of the photo, takes a second or more.
        QVERIFY2(turn.elapsed() >= 3 * longest && longest < 500,
                 qPrintable(QString("the event loop waited %1 ms during a turn of %2 ms")
                                .arg(longest)
                                .arg(turn.elapsed())));
    }

    void manualClockwiseTurn()
    {
        const QString path = photo("upright.jpg", 1);
        click(path);
        runToEnd(*window,
                 [&] { child<QPushButton>(*window, "rotateSingleClockwiseButton")->click(); });
        // Swapped sides together with a value still at 1 mean that the pixels were turned, not
        // only the orientation value changed.
        QCOMPARE(decodedSize(path), QSize(48, 64));
        QCOMPARE(orientationOf(path), quint16(1));
        // Watching was off: there was nothing to turn off.
        QVERIFY(!mainOutput(*window).contains("Turned off folder watching"));
        const QImage raw = pixmapOf(pane("rawImage")).toImage();
        QVERIFY2(raw.height() > raw.width(), "the preview shows the photo as it now is");
        QCOMPARE(pane("transformedImage")->text(), uprightText);
    }

    void autorotate_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<bool>("byShortcutAction");
        QTest::newRow("button") << false << false;
        QTest::newRow("Ctrl+R action, dry run does not apply") << true << true;
    }

    void autorotate()
    {
        QFETCH(bool, dryRun);
        QFETCH(bool, byShortcutAction);
        // Dry run is on in the second row, and the checks after the run are the same: a turn of
        // the selected photo ignores it.
        child<QAction>(*window, "action_Dry_run")->setChecked(dryRun);
        const QString path = photo("turn.jpg", 6);
        click(path);
        runToEnd(*window, [&] {
            if (byShortcutAction)
                child<QAction>(*window, "actionRotate_currently_selected_file")->trigger();
            else
                child<QPushButton>(*window, "autorotateSingleButton")->click();
        });
        QCOMPARE(decodedSize(path), QSize(48, 64));
        QCOMPARE(orientationOf(path), quint16(1));
        QCOMPARE(pane("transformedImage")->text(), uprightText);
    }

    void autorotateWithoutOrientation()
    {
        const QString path = photo("upright.jpg", 1);
        click(path);
        runToEnd(*window, [&] { child<QPushButton>(*window, "autorotateSingleButton")->click(); });
        // endsWith() makes this the last text of the output, so no summary or error may follow it.
        QVERIFY2(mainOutput(*window).endsWith("File " + QDir::toNativeSeparators(path) +
                                              " is upright already (orientation value 1)."),
                 qPrintable(mainOutput(*window)));
        QCOMPARE(decodedSize(path), QSize(64, 48));
    }

    void clickedFolderTurnsNothing()
    {
        QDir(dir->path()).mkdir("folder");
        click(dir->filePath("folder"));
        // No runToEnd() here: with a folder selected these clicks must not start a run, so there
        // is no end to wait for.
        child<QPushButton>(*window, "autorotateSingleButton")->click();
        child<QPushButton>(*window, "rotateSingleClockwiseButton")->click();
        QVERIFY(mainOutput(*window).trimmed().isEmpty());
    }

    void batchRunRefreshesThePreview()
    {
        const QString path = photo("six.jpg", 6);
        click(path);
        // Makes sure there was a turned picture to replace; no click follows the batch run, so the
        // pane has to be refreshed by the run itself.
        QVERIFY(!pixmapOf(pane("transformedImage")).isNull());
        runToEnd(*window, [&] { child<QPushButton>(*window, "rotateNowButton")->click(); });
        QCOMPARE(pane("transformedImage")->text(), uprightText);
    }

    void startupPhotoInADryRunIsOnlyReported()
    {
        const QString path = photo("start.jpg", 8);
        const QByteArray before = readFile(path);
        auto started = makeWindow(false, false, QString(), path);
        // Dry run is set, and the spy attached, before show(), so that the run sees the option and
        // its end is not missed.
        child<QAction>(*started, "action_Dry_run")->setChecked(true);
        QSignalSpy ended(started.get(), &Tiltmend::runEnded);
        started->show();
        QVERIFY(ended.wait(20000));
        QCOMPARE(readFile(path), before);
        const QString output = mainOutput(*started);
        QVERIFY2(output.contains("Dry run: nothing was changed; 1 photo(s) would be turned."),
                 qPrintable(output));
        QVERIFY(output.contains("(dry run)"));
    }

    void openedPhotoIsSelectedAndShownAtItsPaneSize()
    {
        const QString path = photo("big.jpg", 6, QSize(800, 600));
        auto opened = makeWindow();
        opened->resize(1100, 700);
        // Opened before the window is shown, when the panes do not yet have their final size.
        opened->openWithoutTurning(path);
        opened->show();
        auto *raw = child<QLabel>(*opened, "rawImage");
        QTRY_VERIFY(!pixmapOf(raw).isNull());
        const QPixmap shown = pixmapOf(raw);
        // The picture is bounded by the pane's shorter side, less 2 pixels for rounding: in a pane
        // of 500x320 it must be at least 318 wide. A picture scaled for a smaller pane before the
        // layout would fall short.
        QVERIFY2(shown.width() >= qMin(raw->width(), raw->height()) - 2,
                 qPrintable(QString("%1 wide in a pane of %2x%3")
                                .arg(shown.width())
                                .arg(raw->width())
                                .arg(raw->height())));
        auto *tree = child<QTreeView>(*opened, "tree");
        QCOMPARE(static_cast<QFileSystemModel *>(tree->model())->filePath(tree->currentIndex()),
                 path);
        // Opening this way must leave the file's value at 6, unlike the startup photo in the next
        // test.
        QCOMPARE(orientationOf(path), quint16(6));
    }

    void startupPhotoIsTurned()
    {
        const QString path = photo("start.jpg", 8);
        auto started = makeWindow(false, false, QString(), path);
        started->show();
        // Polls for up to 20 seconds; the value alone could be changed without a turn, so the size
        // is checked as well.
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(path), quint16(1), 20000);
        QCOMPARE(decodedSize(path), QSize(48, 64));
    }
};

TILTMEND_TEST_MAIN(PreviewTest)
#include "tst_preview.moc"
