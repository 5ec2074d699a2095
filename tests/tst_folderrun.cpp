// SPDX-License-Identifier: GPL-3.0-or-later
// The layer below the window on its own: the photo turner's and the folder
// run's outcome values, with the real tools and no window.

#include <QDir>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/phototurner.h"
#include "folders/arrivalgate.h"
#include "folders/folderrun.h"
#include "support/folderrunrecorder.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

namespace {

// Keeps the order of the notes, so a test can ask which step came first as well as whether a step
// happened at all.
QVector<TurnNote::Kind> kinds(const TurnOutcome &outcome)
{
    QVector<TurnNote::Kind> found;
    for (const TurnNote &note : outcome.notes)
        found << note.kind;
    return found;
}

} // namespace

// Each test builds its photos in a temporary folder, runs the turner or a FolderRun on them, and
// compares the reported values with the files on disk. A recorder has to be attached before
// start(), and the event loop has to turn before it holds results. Dry runs are checked against a
// snapshot taken once the last file is in place.
class FolderRunTest : public QObject
{
    Q_OBJECT

    static QStringList refusedReasons(const FolderRunRecorder &record)
    {
        // Gathers refusals from two places: notes given as refused come out as file name and
        // reason number, and outcomes that ended as NotTurned add their bare name. A photo that
        // fails only while being turned therefore shows up without a number, and a comparison with
        // foreseen reasons would catch it.
        QStringList reasons;
        for (const TurnNote &note : record.refused)
            reasons << QString("%1 %2").arg(QFileInfo(note.path).fileName()).arg(note.reason);
        for (auto it = record.outcomes.cbegin(); it != record.outcomes.cend(); ++it)
            if (it->result == TurnOutcome::NotTurned)
                reasons << it.key();
        return reasons;
    }

private slots:
    void turnerReportsItsStepsAsValues()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString path = tree.add("six.jpg", 6);
        const TurnOutcome outcome = PhotoTurner(testRunOptions()).turn({path, 90, 1});
        QCOMPARE(outcome.result, TurnOutcome::Turned);
        const QVector<TurnNote::Kind> steps = kinds(outcome);
        QCOMPARE(steps.first(), TurnNote::Rotating);
        QVERIFY(steps.contains(TurnNote::Succeeded));
        QVERIFY(steps.contains(TurnNote::OrientationCleared));
        QVERIFY(!steps.contains(TurnNote::NotRotated));
        QCOMPARE(outcome.notes.first().number, 90);
        QCOMPARE(orientationOf(path), quint16(1));

        // A photo that is no JPEG: a failure with jpegtran's words, nothing changed.
        const QString broken = tree.addOther("broken.jpg", fakeJpeg(cameraExifSegment(6)));
        const TurnOutcome failed = PhotoTurner(testRunOptions()).turn({broken, 90, 1});
        QCOMPARE(failed.result, TurnOutcome::NotTurned);
        // The failure is looked up by kind, as its place among the notes is not fixed here. The
        // check against end() has to come before the iterator is used.
        const auto notRotated =
            std::find_if(failed.notes.begin(), failed.notes.end(),
                         [](const TurnNote &note) { return note.kind == TurnNote::NotRotated; });
        QVERIFY(notRotated != failed.notes.end());
        QCOMPARE(notRotated->reason, TurnNote::JpegtranFailed);
        QCOMPARE(notRotated->text, QStringLiteral("JPEG datastream contains no image"));
    }

    void runReportsEveryPhoto_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("one at a time") << 1 << false;
        QTest::newRow("three at once") << 3 << false;
        QTest::newRow("dry run") << 1 << true;
    }

    void runReportsEveryPhoto()
    {
        QFETCH(int, jobs);
        QFETCH(bool, dryRun);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("a.jpg", 6);
        tree.add("sub/b.JPG", 3);
        tree.add("sub/c.jpeg", 1);
        tree.addOther("sub/broken.jpg", fakeJpeg(cameraExifSegment(8)));
        tree.addOther("notes.txt", "text");
        const auto before = tree.contents();

        FolderRun run(runSettingsFor(dir.path(), dryRun, jobs), nullptr);
        FolderRunRecorder record(run);
        run.start();
        // The recorder is already listening, so a start() that did the work at once would show
        // here as finished.
        QVERIFY(!record.finished); // it runs from the event loop
        QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000);

        // The four are a.jpg, b.JPG, c.jpeg and broken.jpg; notes.txt does not match. Three of
        // them are found to have a tag to act on: broken.jpg counts, since its tag 8 can be read
        // although no image follows, and c.jpeg is already upright.
        QCOMPARE(record.summary.total, 4);
        QCOMPARE(record.summary.found, 3);
        QCOMPARE(record.assessedUpright, QStringList{"c.jpeg"});
        if (dryRun) {
            QCOMPARE(tree.contents(), before);
            // Sorted because the run reports photos in its own order, while the expected list is
            // in order of name.
            std::sort(record.wouldTurn.begin(), record.wouldTurn.end());
            // The broken one holds no image to end: foreseen as the real run finds it.
            QCOMPARE(record.wouldTurn, (QStringList{"a.jpg", "b.JPG"}));
            QCOMPARE(record.summary.turned, 0);
            QCOMPARE(record.summary.failed, 1);
            return;
        }
        // The upright c.jpeg gets no outcome: it is assessed and goes no further, which leaves 4 -
        // 1 = 3.
        QCOMPARE(record.outcomes.size(), 3);
        QCOMPARE(record.outcomes.value("a.jpg").result, TurnOutcome::Turned);
        QCOMPARE(record.outcomes.value("b.JPG").result, TurnOutcome::Turned);
        QCOMPARE(record.outcomes.value("broken.jpg").result, TurnOutcome::NotTurned);
        QCOMPARE(record.summary.turned, 2);
        QCOMPARE(record.summary.failed, 1);
        QCOMPARE(orientationOf(dir.filePath("sub/b.JPG")), quint16(1));
    }

    void stopEndsAfterThePhotosInHand()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < 30; ++i)
            tree.add(QString("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 6);
        FolderRun run(runSettingsFor(dir.path(), false, 2), nullptr);
        FolderRunRecorder record(run);
        // The first turned photo asks for the stop. With two jobs a second photo may be in hand
        // and still finish, which calls stop() again, so a repeated call has to do no harm. The
        // count is thus not exact: at least 1, and below 30.
        QObject::connect(&run, &FolderRun::turned, &run, &FolderRun::stop);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000);
        QVERIFY(record.stopping);
        QVERIFY(record.summary.stopped);
        QVERIFY(record.summary.turned >= 1 && record.summary.turned < 30);
        // Every photo is whole: turned, or as it was.
        int turned = 0;
        // Counts on disk what the summary claims. All 30 photos began with tag 6, so a 1 can only
        // come from a finished turn, and a photo turned but not reported would make the two
        // numbers differ.
        for (const QString &path : tree.contents().keys())
            turned += orientationOf(path) == 1 ? 1 : 0;
        QCOMPARE(turned, record.summary.turned);
    }

#ifndef Q_OS_WIN
    void photosOnDiskAreLookedAtInTheSameOrder()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        // Several batches of photos ahead, in folders and between other files.
        for (int i = 0; i < 150; ++i)
            tree.add(QString("f%1/p%2.jpg").arg(i % 3).arg(i), quint16(i % 4 == 0 ? 6 : 1));
        tree.addOther("f1/notes.jpg.txt", "text");
        // The photos have just been written and are still in memory, so this run reads none from
        // disk and gives the order that the second run has to match.
        const auto warm = runToEnd(runSettingsFor(dir.path(), true));
        QCOMPARE(warm->assessed.size(), 150);
        QCOMPARE(warm->readFromDisk, 0);

        // Out of memory: the system forgets what it has read of the photos, and
        // the run, waiting for the disk, reads ahead. What it gains shows in bench/.
        for (const QString &path : tree.contents().keys()) {
            // The data is synced before the advice is given, because the system drops only pages
            // that are already written out; unwritten ones would stay in memory and the second run
            // would be no different from the first.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            QVERIFY(fd >= 0);
            ::fdatasync(fd);
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
        const auto cold = runToEnd(runSettingsFor(dir.path(), true));
        // Without a single read from disk the second run took the same path as the first, and
        // comparing them would prove nothing.
        if (cold->readFromDisk == 0)
            QSKIP("this file system keeps the photos in memory");
        // The lists are compared unsorted on purpose: reading ahead may change when a photo is
        // read, but not the order in which it is reported.
        QCOMPARE(cold->assessed, warm->assessed);
        QCOMPARE(cold->wouldTurn, warm->wouldTurn);
        QCOMPARE(cold->summary.total, warm->summary.total);
    }

#endif

    void watcherRunsTakeSettledPhotosOnce()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("six.jpg", 6);
        // One gate serves all three passes while each pass makes a new run, so what was seen
        // earlier is remembered here and not in the run. Its 300 is shorter than the waits of 400
        // between passes.
        ArrivalGate gate(300);
        const auto pass = [&] {
            FolderRun run(runSettingsFor(dir.path(), false, 1, true), &gate);
            FolderRunRecorder record(run);
            run.start();
            // On failure the macro leaves its function with a bare return, which would not compile
            // in a lambda that returns a number. The inner lambda returns nothing and takes that
            // return.
            [&] { QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000); }();
            // Upright photos count as well, so the last pass would give 1 if the photo turned
            // earlier were merely looked at again.
            return record.outcomes.size() + record.assessedUpright.size();
        };
        QCOMPARE(pass(), 0); // first seen: it may still be arriving
        QTest::qWait(400);
        QCOMPARE(pass(), 1); // settled: turned
        QCOMPARE(orientationOf(dir.filePath("six.jpg")), quint16(1));
        QTest::qWait(400);
        // The turn itself rewrote six.jpg, and the gate must not take that write for a new
        // arrival.
        QCOMPARE(pass(), 0); // judged, and unchanged since
    }

    void progressCountsEntriesOnceAssessed()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < 25; ++i)
            tree.add(QString("p%1.jpg").arg(i), 6);
        FolderRun run(runSettingsFor(dir.path(), true), nullptr);
        FolderRunRecorder record(run);
        QStringList shown;
        QObject::connect(&run, &FolderRun::progressed, [&](int found, int total) {
            shown << QString("%1/%2").arg(found).arg(total);
        });
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000);
        // Without a single report the loop below would pass without checking anything.
        QVERIFY(!shown.isEmpty());
        // A total raised before its photo was assessed would show as unequal halves, such as 9/10;
        // with a tag in all 25 photos the halves have to match.
        for (const QString &each : shown) // every photo has the tag
            QCOMPARE(each.section('/', 0, 0), each.section('/', 1, 1));
    }

    void dryRunForeseesWhatTheRealRunRefuses()
    {
#ifdef Q_OS_WIN
        QSKIP("pipes, devices, hard links and shell stand-ins are Unix's");
#else
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("turn.jpg", 6);
        tree.add("upright.jpg", 1);
        QFile::setPermissions(tree.add("readonly.jpg", 6), QFile::ReadOwner | QFile::ReadGroup);
        // The second name ends in .bak, so it is not taken for a photo itself and linked.jpg is
        // the one refusal the link causes.
        QCOMPARE(
            ::link(qPrintable(tree.add("linked.jpg", 8)), qPrintable(dir.filePath("linked.bak"))),
            0);
        const QByteArray whole = readFile(tree.add("truncated.jpg", 3));
        // The end marker is the last two bytes of a JPEG, so cutting 20 bytes removes it and
        // leaves the start and the tag readable.
        writeFile(dir.filePath("truncated.jpg"), whole.left(whole.size() - 20));
        // Opening a pipe for reading waits for a writer, and none ever comes here. The run has to
        // refuse it by its type, or the test would hang.
        QCOMPARE(::mkfifo(qPrintable(dir.filePath("pipe.jpg")), 0644), 0);
        const auto before = tree.contents();

        const auto dry = runToEnd(runSettingsFor(dir.path(), true));
        QCOMPARE(tree.contents(), before);
        QCOMPARE(dry->wouldTurn, QStringList{"turn.jpg"});
        QCOMPARE(dry->summary.wouldTurn, 1);
        QCOMPARE(dry->summary.failed, 4);
        QStringList foreseen = refusedReasons(*dry);
        foreseen.sort();
        QCOMPARE(foreseen, (QStringList{QString("linked.jpg %1").arg(TurnNote::HardLinks),
                                        QString("pipe.jpg %1").arg(TurnNote::NotRegular),
                                        QString("readonly.jpg %1").arg(TurnNote::ReadOnly),
                                        QString("truncated.jpg %1").arg(TurnNote::NoEndMarker)}));

        const auto real = runToEnd(runSettingsFor(dir.path()));
        // The real run works on the same untouched files, so its numbers can be held against the
        // forecast directly: 1 turned and 4 refused.
        QCOMPARE(real->summary.turned, dry->summary.wouldTurn);
        QCOMPARE(real->summary.failed, dry->summary.failed);
        QCOMPARE(real->summary.found, dry->summary.found);
        QCOMPARE(orientationOf(dir.filePath("turn.jpg")), quint16(1));
        QCOMPARE(orientationOf(dir.filePath("readonly.jpg")), quint16(6));
#endif
    }

    void singlePhotoIsARunOfOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<int>("turned");
        QTest::addColumn<int>("failed");
        QTest::newRow("photo") << "photo" << false << 1 << 0;
        QTest::newRow("photo, dry run") << "photo" << true << 0 << 0;
        // A link given by itself is followed to its photo, unlike a link met inside a folder,
        // which is passed over.
        QTest::newRow("link to a photo") << "link" << false << 1 << 0;
        QTest::newRow("pipe") << "pipe" << false << 0 << 1;
        QTest::newRow("pipe, dry run") << "pipe" << true << 0 << 1;
        QTest::newRow("device") << "device" << false << 0 << 1;
        QTest::newRow("empty") << "empty" << false << 0 << 1;
        QTest::newRow("text") << "text" << true << 0 << 1;
    }

    void singlePhotoIsARunOfOne()
    {
#ifdef Q_OS_WIN
        QSKIP("pipes, devices, hard links and shell stand-ins are Unix's");
#else
        QFETCH(QString, kind);
        QFETCH(bool, dryRun);
        QFETCH(int, turned);
        QFETCH(int, failed);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString photo = tree.add("photo.jpg", 6);
        // For the pipe, device, empty and text rows another file is given, and photo.jpg becomes a
        // bystander that has to keep its tag 6 although it lies in the same folder or was never
        // named.
        QString given = photo;
        if (kind == "link") {
            given = dir.filePath("link.jpg");
            QVERIFY(QFile::link(photo, given));
        } else if (kind == "pipe") {
            given = dir.filePath("pipe.jpg");
            QCOMPARE(::mkfifo(qPrintable(given), 0644), 0);
        } else if (kind == "device") {
            // Reading this device never reaches an end, so it has to be refused before its
            // contents are read.
            given = "/dev/zero";
        } else if (kind == "empty" || kind == "text") {
            given = tree.addOther("other.jpg", kind == "text" ? "just some text" : "");
        }
        // Work files of a run that was killed: gone after any run in the folder.
        const QString debris = dir.filePath(".tiltmend-999999999-Ab12Cd.tmp");
        writeFile(debris, "half a photo");

        const auto record = runToEnd(runSettingsFor(given, dryRun));
        QCOMPARE(record->summary.total, 1);
        QCOMPARE(record->summary.turned, turned);
        QCOMPARE(record->summary.failed, failed);
        QCOMPARE(orientationOf(photo), quint16(turned ? 1 : 6));
        QCOMPARE(record->summary.wouldTurn, dryRun && kind == "photo" ? 1 : 0);
        // The turned photo must be written to the link's target; replacing the link by a file
        // would also give the right picture, but would break the link.
        if (kind == "link")
            QVERIFY(QFileInfo(given).isSymLink());
        // The device lies outside the temporary folder, so that run has no reason to clear up
        // here.
        if (kind != "device")
            QVERIFY(!QFileInfo::exists(debris));
#endif
    }
};

TILTMEND_TEST_MAIN(FolderRunTest)
#include "tst_folderrun.moc"
