// SPDX-License-Identifier: GPL-3.0-or-later
// Unattended runs: the built program started with a folder or a photo, and the
// close countdown in the window.

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include "settings/options.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/probe.h"
#include "support/testapp.h"

// Checks how Tiltmend behaves when it is started with a folder or a photo, and when it closes
// itself afterwards. Some slots start the built program as a separate process with its own
// settings folder and judge it by its exit and by the photos on disk. The others make the window
// in this process and follow the progress bar, the label and the quitApp signal of the countdown.
// The countdown lasts ten seconds, so waits a little longer than that prove that nothing closed,
// and the slots are slow for this reason.
class UnattendedTest : public QObject
{
    Q_OBJECT

    struct Started
    {
        // Declared before the process so that it is destroyed after it: the QProcess destructor
        // ends a program that is still running, and only then is its settings folder removed.
        QTemporaryDir config;
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    };

    // Writes the settings first, then starts the program with an environment that points to them.
    // It returns as soon as the start has been requested, so a caller has to wait for the program
    // to be running. The returned object must be kept for as long as the program is needed, since
    // letting go of it ends the process.
    static std::unique_ptr<Started> startProgram(bool closeAfterwards, const QString &destination,
                                                 const QString &loggingRules = QString())
    {
        auto started = std::make_unique<Started>();
        QSettings options(started->config.filePath("Korvello/Tiltmend.ini"), QSettings::IniFormat);
        options.setValue("closeAppAfterContextMenuRotate", closeAfterwards);
        options.setValue("setFileToExifTimestamp", false);
        // Forces the values into the file now. QSettings may otherwise hold them back, and the
        // program could read its settings before they are there.
        options.sync();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Keeps the program away from the settings of the user who runs the tests; the offscreen
        // platform lets it open its window without a display.
        env.insert("XDG_CONFIG_HOME", started->config.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Rules inherited from the caller's shell would switch diagnostics on in the rows that
        // expect none.
        env.remove("QT_LOGGING_RULES");
        if (!loggingRules.isEmpty())
            env.insert("QT_LOGGING_RULES", loggingRules);
        started->process->setProcessEnvironment(env);
        started->process->start(TILTMEND_EXE, {destination});
        return started;
    }

private slots:
    void init() { clearStores(); }

    void closesItselfAfterTheWork_data()
    {
        QTest::addColumn<bool>("photoArgument");
        QTest::addColumn<QString>("loggingRules");
        QTest::newRow("folder") << false << QString();
        QTest::newRow("photo") << true << QString();
        QTest::newRow("folder, diagnostics asked for") << false << "tiltmend.debug=true";
    }

    // Runs the program to its own end. The limit of 40 s covers the work and the ten-second
    // countdown. Given the folder, it turns both photos; given a.jpg alone, it must leave
    // sub/b.jpg at its value of 3.
    void closesItselfAfterTheWork()
    {
        QFETCH(bool, photoArgument);
        QFETCH(QString, loggingRules);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString a = tree.add("a.jpg", 6);
        const QString b = tree.add("sub/b.jpg", 3);
        auto started = startProgram(true, photoArgument ? a : dir.path(), loggingRules);
        QVERIFY(started->process->waitForStarted());
        QVERIFY2(started->process->waitForFinished(40000), "the program did not close itself");
        QCOMPARE(started->process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(started->process->exitCode(), 0);
        QCOMPARE(orientationOf(a), quint16(1));
        QCOMPARE(orientationOf(b), photoArgument ? quint16(3) : quint16(1));
        // The window's diagnostics reach the terminal only when asked for.
        const QString errors = QString::fromLocal8Bit(started->process->readAllStandardError());
        QCOMPARE(errors.contains("rotate while iterating directory start"),
                 !loggingRules.isEmpty());
    }

    // One photo turns and the other cannot, as it has an orientation value of 6 but no real image
    // behind it. The good photo serves as a sign that the run is under way; after that the program
    // gets 13 s, three more than its countdown would need, and must still be running.
    void failedRunStaysOpen()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("a.jpg", 6);
        tree.addOther("broken.jpg", fakeJpeg(cameraExifSegment(6)));
        auto started = startProgram(true, dir.path());
        QVERIFY(started->process->waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(dir.filePath("a.jpg")), quint16(1), 10000);
        QVERIFY2(!started->process->waitForFinished(13000), "a failed run closed itself");
        // Killed and then waited for, so that the process is gone before the window below works on
        // the same folder.
        started->process->kill();
        started->process->waitForFinished();

        // In the window: the frame says why, and no countdown runs.
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);
        // The same folder again, but a.jpg is upright by now, so this run has the broken photo
        // alone to deal with. The count in the label is 1 for that reason.
        auto window = makeWindow(false, false, dir.path());
        window->show();
        QSignalSpy quit(window.get(), &Tiltmend::quitApp);
        auto *label = child<QLabel>(*window, "closeAppAfterRotatingFinishesLabel");
        QTRY_VERIFY_WITH_TIMEOUT(label->text().contains("could not be rotated"), 5000);
        QVERIFY(label->text().contains("1 photo(s) could not be rotated, so Tiltmend stays open"));
        // The first reason is in view without scrolling the output.
        QVERIFY2(label->text().contains("broken.jpg"), qPrintable(label->text()));
        QTest::qWait(500);
        // 85 is where the bar stands before a countdown moves it. Finding it there after half a
        // second shows that none has begun.
        QCOMPARE(
            child<QProgressBar>(*window, "closeAppAfterRotatingFinishesFrameProgressBar")->value(),
            85);
        QCOMPARE(quit.count(), 0);
    }

    // The counterpart of the run that closes itself: nothing fails here, so the switch is the one
    // thing that can keep the program open. It is watched for 13 s after the photo has been
    // turned.
    void staysOpenWithTheSettingOff()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString a = tree.add("a.jpg", 6);
        auto started = startProgram(false, dir.path());
        QVERIFY(started->process->waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(a), quint16(1), 10000);
        QVERIFY(!started->process->waitForFinished(13000));
        started->process->kill();
        started->process->waitForFinished();
    }

    void switchTurnedOffDuringTheCountdownKeepsTheProgramOpen()
    {
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);
        QTemporaryDir dir;
        // The folder is empty, so the run is over at once without a failure and the countdown can
        // start.
        auto window = makeWindow(false, false, dir.path());
        window->show();
        QSignalSpy quit(window.get(), &Tiltmend::quitApp);
        auto *bar = child<QProgressBar>(*window, "closeAppAfterRotatingFinishesFrameProgressBar");
        auto *label = child<QLabel>(*window, "closeAppAfterRotatingFinishesLabel");
        // The bar runs down from 85, so a lower value is the first sign of the countdown.
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() < 85, 5000);
        QVERIFY2(label->text().contains(QRegularExpression("Closing in \\d+ s")),
                 qPrintable(label->text()));
        QVERIFY(bar->isVisible());
        // The mark of having been started from outside is already gone while the seconds run. The
        // second run at the end of this slot therefore starts as an ordinary one.
        QVERIFY(!TiltmendProbe::startedFromShell(*window));
        // The same page step is used to switch off here and to switch on further down, so the
        // slider has to flip with each action.
        child<QSlider>(*window, "closeAppAfterRotatingFinishes")
            ->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(!readOption(SettingsKeys::closeAppAfterContextMenuRotate));
        // It will not close: no countdown is shown.
        QVERIFY(!label->text().contains("Closing in"));
        QVERIFY(!bar->isVisible());
        // The offer stays until the user answers it: it was taken away under the pointer.
        QWidget *frame = child<QWidget>(*window, "closeAppAfterRotatingFinishesFrame");
        // One second longer than the countdown, so one that was merely hidden would have sent
        // quitApp by now.
        QTest::qWait(11000);
        QVERIFY(frame->isVisible());
        QCOMPARE(quit.count(), 0);
        // Switched on again after the ten seconds: it counts down anew and closes.
        child<QSlider>(*window, "closeAppAfterRotatingFinishes")
            ->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(readOption(SettingsKeys::closeAppAfterContextMenuRotate));
        QTRY_VERIFY_WITH_TIMEOUT(label->text().contains("Closing in"), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(quit.count(), 1, 12000);

        // A second run in the same process starts no countdown.
        frame->show();
        // The signal does not end the test process, so the window can be used further and the bar
        // keeps its last value. A new countdown would move it within the half second waited below.
        const int drained = bar->value();
        child<QPushButton>(*window, "rotateNowButton")->click();
        QTest::qWait(500);
        QCOMPARE(bar->value(), drained);
    }

    void countdownIsReadableAtTheSmallestWidth_data()
    {
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("watch");
        QTest::newRow("folder") << false << false;
        QTest::newRow("photo") << true << false;
        QTest::newRow("photo, watching") << true << true;
    }

    void countdownIsReadableAtTheSmallestWidth()
    {
        // Whenever the window will close itself, the strip and its seconds show.
        QFETCH(bool, photo);
        QFETCH(bool, watch);
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);
        QTemporaryDir dir;
        const QString path = PhotoTree(dir.path()).add("a.jpg", 6);
        // The path goes in either as the folder or as the photo, and the other argument stays
        // empty.
        auto window =
            makeWindow(watch, false, photo ? QString() : dir.path(), photo ? path : QString());
        QSignalSpy quit(window.get(), &Tiltmend::quitApp);
        window->show();
        // At the smallest width the label needs more lines than at the first size, which is where
        // its text would be cut off.
        window->resize(window->minimumSizeHint());
        auto *label = child<QLabel>(*window, "closeAppAfterRotatingFinishesLabel");
        QTRY_VERIFY_WITH_TIMEOUT(label->text().contains("Closing in"), 5000);
        QTest::qWait(200); // laid out anew
        QVERIFY(label->isVisible());
        // heightForWidth gives the height that the wrapped text needs at the label's present
        // width. A label of 30 px for a text that needs 45 px would hide its last line, which may
        // be the one with the seconds.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QString("%1 px high for %2 px of text")
                                .arg(label->height())
                                .arg(label->heightForWidth(label->width()))));
        QVERIFY(
            child<QWidget>(*window, "closeAppAfterRotatingFinishesFrameProgressBar")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(quit.count(), 1, 12000);
    }

    void theStripTakesLittleOfTheWindow()
    {
        // Started from the file manager with closing off: the strip offers the
        // switch; at the window's first size it leaves the window to the rest.
        QTemporaryDir dir;
        const QString path = PhotoTree(dir.path()).add("a.jpg", 6);
        auto window = makeWindow(false, false, QString(), path);
        window->show();
        auto *strip = child<QFrame>(*window, "closeAppAfterRotatingFinishesFrame");
        QTRY_VERIFY_WITH_TIMEOUT(strip->isVisible(), 5000);
        QTest::qWait(200); // laid out anew
        // At most a quarter of the window, written as a product to avoid rounding: in a window 600
        // px high the strip may take up to 150 px.
        QVERIFY2(strip->height() * 4 <= window->height(),
                 qPrintable(QString("the strip is %1 px of the window's %2")
                                .arg(strip->height())
                                .arg(window->height())));
    }

    // Stops the run from inside the window while photos are still waiting. A stopped run must
    // neither close the window nor show the offer to do so.
    void stoppedRunStartsNoCountdown()
    {
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        // More photos than a run looks at between two turns of the event loop.
        for (int i = 0; i < 60; ++i)
            tree.add(QString("p%1.jpg").arg(i), 0);
        auto window = makeWindow(false, false, dir.path());
        QSignalSpy quit(window.get(), &Tiltmend::quitApp);
        QPushButton *stop = child<QPushButton>(*window, "stopRotatingButton");
        // Set up before the window is shown, because the run begins by itself afterwards. The
        // first parsing message proves that the run is going, and the click then lands between two
        // photos.
        clickWhen(
            window.get(), [&] { return detailedOutput(*window).contains("Error parsing EXIF"); },
            stop);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains("Rotating interrupted."), 5000);
        // The mark is cleared by a stopped run too, so a later run is not taken for the one the
        // program was started with.
        QVERIFY(!TiltmendProbe::startedFromShell(*window));
        QVERIFY(!child<QWidget>(*window, "closeAppAfterRotatingFinishesFrame")->isVisible());
        auto *bar = child<QProgressBar>(*window, "closeAppAfterRotatingFinishesFrameProgressBar");
        QTest::qWait(1000);
        // Still at its starting value after a second, so no countdown is running behind the hidden
        // frame either.
        QCOMPARE(bar->value(), 85);
        QCOMPARE(quit.count(), 0);
    }

    void crossOnlyHidesTheFrame()
    {
        QTemporaryDir dir;
        auto window = makeWindow(false, false, dir.path());
        window->show();
        QWidget *frame = child<QWidget>(*window, "closeAppAfterRotatingFinishesFrame");
        // Nothing has handed control back to the event loop since the window was shown, so the
        // frame is seen here as it is before the run's end.
        QVERIFY(frame->isVisible());
        child<QPushButton>(*window, "closeContextMenuRotateNotification")->click();
        QVERIFY(!frame->isVisible());
        // Closing the notice is no answer to the question of how the program was started: the mark
        // stays as it was.
        QVERIFY(TiltmendProbe::startedFromShell(*window));
    }
};

TILTMEND_TEST_MAIN(UnattendedTest)
#include "tst_unattended.moc"
