// SPDX-License-Identifier: GPL-3.0-or-later
// The batch that turns several photos at once.

#include <algorithm>

#include <QCheckBox>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/probe.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

// Checks that turning several photos at once ends like turning them one by one, that a stop leaves
// complete files, and that the preference, the folder watcher and the console's -j option work
// with it. The main comparison runs two equal trees and strips from both logs what differs from
// run to run. A tree holds thirteen photos: ten to turn, one upright, one with orientation 0 and a
// broken one that has a tag but no image. Saved options are shared by the tests, so init clears
// them first and a test stores its own before making a window.
void buildTree(PhotoTree &tree)
{
    for (int i = 0; i < 10; ++i)
        tree.add(QString("%1/p%2.jpg").arg(i % 2 ? "sub" : "top").arg(i), quint16(i % 3 ? 6 : 8));
    tree.add("top/upright.jpg", 1);
    tree.add("sub/plain.jpg", 0);
    tree.addOther("top/broken.jpg", fakeJpeg(cameraExifSegment(6)));
}

/// The main output without the clock, the timing line, the progress dots
/// (they join whichever line is last) and the tree's own root.
QStringList outcomeLines(QString text, const QString &root)
{
    // Paths may be printed with either kind of separator, so both spellings of the root are
    // replaced.
    text.replace(root, "ROOT").replace(QDir::toNativeSeparators(root), "ROOT");
    // Takes a run of dots at the end of a line: "p1.jpg. . " becomes "p1.jpg". Dots inside a name
    // stay, as no space follows them.
    text.replace(QRegularExpression("(\\. )+(?=\n|$)"), "");
    // The working copy has a new 36-character identifier in its name on each run, which would make
    // equal logs differ.
    text.replace(QRegularExpression("Tiltmend_[0-9a-f-]{36}\\.jpg"), "COPY");
    QStringList lines = text.split('\n');
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [](const QString &line) { return line.contains("The operation took"); }),
        lines.end());
    return lines;
}

} // namespace

class ParallelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Tiltmend> runOn(const QString &folder, bool concurrent)
    {
        // Stored before makeWindow, so that the window finds the choice when it is set up. The run
        // itself is left to the caller to start.
        OptionsStore().setValue(SettingsKeys::turnSeveralAtOnce, concurrent);
        auto window = makeWindow();
        window->setCurrentFolder(folder);
        window->show();
        return window;
    }

private slots:
    // QTest calls this before each test, so an option saved by one does not reach the next.
    void init()
    {
        clearStores();
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
    }

    void preferenceSwitchesItOn()
    {
        auto window = makeWindow();
        QCOMPARE(window->runSession().jobs(), 1);
        auto *prefs = window->findChild<QDialog *>("Preferences");
        child<QCheckBox>(*prefs, "turnSeveralAtOnce")->click();
        // The preference means one job per processor core, and at least one.
        QCOMPARE(window->runSession().jobs(), qMax(1, QThread::idealThreadCount()));
        // A direct setJobs overrides the number that came from the preference.
        window->runSession().setJobs(3);
        QCOMPARE(window->runSession().jobs(), 3);
    }

    void sameOutcomesAsOneAtATime()
    {
        // Two folders are needed because a run changes the photos in place; a second run over the
        // same one would find them already turned.
        QTemporaryDir sequentialDir;
        QTemporaryDir concurrentDir;
        PhotoTree sequentialTree(sequentialDir.path());
        PhotoTree concurrentTree(concurrentDir.path());
        buildTree(sequentialTree);
        buildTree(concurrentTree);

        SessionTrace sequential;
        sequential.runFolder(sequentialDir.path());
        SessionTrace concurrent;
        concurrent.session.setJobs(3);
        concurrent.runFolder(concurrentDir.path());

        QStringList one = outcomeLines(sequential.mainOutput(), sequentialDir.path());
        QStringList several = outcomeLines(concurrent.mainOutput(), concurrentDir.path());
        // Read from the raw logs, because the mode is where the two runs must differ, while the
        // stripped lists below must be equal.
        QVERIFY(concurrent.mainOutput().contains("(multi-process)"));
        QVERIFY(sequential.mainOutput().contains("(single-process)"));

        // The summary is the same, and so are the lines of every photo.
        QCOMPARE(several.mid(several.size() - 4), one.mid(one.size() - 4));
        QVERIFY(several.contains(
            "11 image(s) with orientation tag were found, out of 13 photo(s) total."));
        QVERIFY(several.contains("10 image(s) were successfully rotated."));
        // With three jobs the photos finish in no fixed order. Sorting drops the order but still
        // shows a line that is missing, extra or doubled.
        std::sort(one.begin(), one.end());
        std::sort(several.begin(), several.end());
        if (several != one) // a missing or extra line shows best in the whole outputs
            qWarning().noquote() << "One at a time:" << sequential.mainOutput()
                                 << "\nSeveral at once:" << concurrent.mainOutput()
                                 << "\nIts details:" << concurrent.detailedOutput();
        QCOMPARE(several, one);

        // A failing photo's lines stand together: rotation line, failure, jpegtran's words.
        const QStringList lines = concurrent.mainOutput().split('\n');
        const int failure = lines.indexOf("Oops, jpegtran says: Failure");
        // indexOf gives -1 when the line is absent, so this also keeps the index failure - 2 below
        // inside the list.
        QVERIFY(failure >= 2);
        QVERIFY(lines.at(failure - 2).startsWith("Rotating 90°"));
        QVERIFY(lines.at(failure - 1).startsWith("broken.jpg")); // the retry on a copy names it
        // (A progress dot of a photo looked at meanwhile may follow on the line.)
        QVERIFY(lines.at(failure + 1).startsWith("JPEG datastream contains no image"));

        // The pattern picks the ten numbered photos and passes over the upright, the plain and the
        // broken one.
        for (const QString &photo : concurrentTree.contents().keys())
            if (photo.contains(QRegularExpression("/p\\d+\\.jpg$")))
                QCOMPARE(orientationOf(photo), quint16(1));
        QCOMPARE(concurrentTree.contents().keys().filter(".tiltmend-"), QStringList());
    }

    void stopFinishesThePhotosInHand()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < 24; ++i)
            tree.add(QString("p%1.jpg").arg(i), 6);
        auto window = runOn(dir.path(), true);
        // Lowers the count that the stored option gave, so that a machine with many cores does not
        // get through the 24 photos before the stop.
        window->runSession().setJobs(2);
        QPushButton *stop = child<QPushButton>(*window, "stopRotatingButton");
        // Arranged before the run starts, since runToEnd does not return until the run is over.
        clickWhen(
            window.get(), [&] { return mainOutput(*window).contains("Rotating 90°"); }, stop);
        runToEnd(*window, [&] { child<QPushButton>(*window, "rotateNowButton")->click(); });

        const QString output = mainOutput(*window);
        QVERIFY(output.contains("Rotating interrupted."));
        // The log, the summary and the files must agree. If the stop came after 5 rotation lines,
        // the summary says 5 and exactly 5 files have orientation 1; a photo abandoned halfway
        // would break one of the two.
        const int turned = occurrences(output, "Rotating 90°");
        QVERIFY(turned < 24);
        QVERIFY(output.contains(QString("%1 image(s) were successfully rotated.").arg(turned)));
        int upright = 0;
        for (const QString &photo : tree.contents().keys()) {
            QVERIFY2(!photo.contains(".tiltmend-"), "a work file was left behind");
            upright += orientationOf(photo) == 1 ? 1 : 0;
        }
        QCOMPARE(upright, turned);
    }

    void watcherWithSeveralAtOnce()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        OptionsStore().setValue(SettingsKeys::turnSeveralAtOnce, true);
        auto window = makeWindow(true);
        window->setCurrentFolder(dir.path());
        window->show();
        // The photos are made outside the watched folder and then copied in, so that the watcher
        // sees them arrive as finished files.
        PhotoTree incoming(outside.path());
        QStringList copied;
        for (int i = 0; i < 5; ++i) {
            const QString source = incoming.add(QString("in%1.jpg").arg(i), 6);
            QFile::copy(source, dir.filePath(QFileInfo(source).fileName()));
            copied << dir.filePath(QFileInfo(source).fileName());
        }
        // Reads the files again on each poll, so it turns true once the last of the five has been
        // replaced.
        const auto allUpright = [&] {
            return std::all_of(copied.begin(), copied.end(),
                               [](const QString &photo) { return orientationOf(photo) == 1; });
        };
        // A gathering second and the settle time come first; under Wine on a
        // loaded machine the five turns may then take many seconds more.
        QTRY_VERIFY2_WITH_TIMEOUT(allUpright(), qPrintable(mainOutput(*window)), 60000);
        // The line of the last one may follow its replacement by a moment.
        QTRY_COMPARE(occurrences(mainOutput(*window), "Rotating 90°"), 5);
    }

    void consoleTakesAJobCount()
    {
        QTemporaryDir dir;
        QTemporaryDir config;
        PhotoTree tree(dir.path());
        buildTree(tree);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program runs as a separate process; where this variable is honoured, its settings
        // come from an empty folder and not from the user's own.
        env.insert("XDG_CONFIG_HOME", config.path());
        process.setProcessEnvironment(env);
        process.start(TILTMEND_EXE, {"--console", "-j", "2", dir.path()});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1); // the broken photo
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(output.contains("(multi-process)"), qPrintable(output));
        QVERIFY2(output.contains("10 image(s) were successfully rotated."), qPrintable(output));

        // A job count that is not a number ends with code 2, which a script can tell from the 1 of
        // a run in which a photo failed.
        process.start(TILTMEND_EXE, {"--console", "-j", "none", dir.path()});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
    }
};

TILTMEND_TEST_MAIN(ParallelTest)
#include "tst_parallel.moc"
