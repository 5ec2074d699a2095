// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation engine with the real jpegtran and exiv2: what a turn asks of the
// tools and what it leaves.

#include <csignal>
#include <thread>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include "engine/jpegtranargs.h"
#include "engine/thumbnailcache.h"
#include "engine/toolrunner.h"
#include "settings/settingskeys.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/testapp.h"
#include "support/turntestcase.h"

namespace {

/// Ended, but not yet collected by its parent.
bool isZombie(pid_t pid)
{
    // The line reads "pid (name) state ...", and the name may itself hold spaces and brackets,
    // hence the search from the end. In "42 (a b) Z 1" the last bracket is at 7 and the state at
    // 9. Text without a bracket gives -1 and counts as no zombie.
    const QByteArray stat = readFile(QString("/proc/%1/stat").arg(pid));
    const int afterName = stat.lastIndexOf(')');
    return afterName > 0 && stat.mid(afterName + 2, 1) == "Z";
}

} // namespace

// Turns real photos with the real tools and compares pixels, metadata, file times and the words
// written before and after. The first tests look at the parts a turn is built from: the arguments
// for jpegtran, the environment of the tools and runTool() with its time limit and its stop. The
// later ones go through `trace`, which does the turn and keeps the output and the counts that the
// tests then read. Two pieces of state belong to the whole process, the environment variables and
// the stop set by endToolsAfter(), so a test that changes them has to put them back.
class EngineTest : public TurnTestCase
{
    Q_OBJECT

private slots:
    // O and P are placeholders for the output file and the photo, which shows that the output
    // comes before the photo at the end of the list.
    void argumentLists_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("perfect");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("expected");
        QTest::newRow("90") << 90 << false << false << "-v -rotate 90 -copy all -outfile O P";
        QTest::newRow("180 perfect")
            << 180 << true << false << "-v -rotate 180 -copy all -perfect -outfile O P";
        QTest::newRow("270 trim") << 270 << false << true
                                  << "-v -rotate 270 -copy all -trim -outfile O P";
        QTest::newRow("270 both") << 270 << true << true
                                  << "-v -rotate 270 -copy all -perfect -trim -outfile O P";
    }

    void argumentLists()
    {
        QFETCH(int, angle);
        QFETCH(bool, perfect);
        QFETCH(bool, trim);
        // Joined into one text, so the order of the arguments and the absence of options not asked
        // for are checked together.
        QTEST(jpegtranArguments(angle, perfect, trim, "O", "P").join(' '), "expected");
    }

    void toolsAskForHugePagesAndKeepTheUsersTunables_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("hugePages"); // as glibc takes it
        // The two sizes are 32 MiB (0x2000000) and 16 MiB (0x1000000), the hex forms the loader
        // prints further down.
        const QString ours = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:"
                             "glibc.malloc.top_pad=16777216";
        QTest::newRow("none set") << QByteArray() << ours << "0x1";
        // The user's text is put after ours. The name hugetlb then occurs twice, first with 1 and
        // then with 0, and the expected 0x0 shows that the later one counts.
        QTest::newRow("the user's win")
            << QByteArray("glibc.malloc.hugetlb=0") << ours + ":glibc.malloc.hugetlb=0"
            << "0x0";
    }

    void toolsAskForHugePagesAndKeepTheUsersTunables()
    {
        QFETCH(QByteArray, before);
        // A null value means that the variable is absent, which is not the same as being set to
        // nothing.
        const auto set = [](const QByteArray &value) {
            if (value.isNull())
                qunsetenv("GLIBC_TUNABLES");
            else
                qputenv("GLIBC_TUNABLES", value);
        };
        const QByteArray saved = qgetenv("GLIBC_TUNABLES");
        set(before);
        // Taken between the two calls of `set`, and the old value is back before the first check,
        // so a failure cannot leave the variable changed for later tests.
        const QProcessEnvironment environment = toolEnvironment();
        set(saved.isEmpty() ? QByteArray() : saved);
        QTEST(environment.value("GLIBC_TUNABLES"), "expected");
        // The tools get the rest of the environment too, not the tunables alone.
        QCOMPARE(environment.value("HOME"), qEnvironmentVariable("HOME"));

        // glibc ignores a name it does not know: its loader lists what it took.
        const QRegularExpression loaderPath("/\\S*/ld-linux[^/\\s]*\\.so[.\\d]*");
        // Finds the loader in this process's own memory map, so its path need not be known for
        // each system; an example is /lib64/ld-linux-x86-64.so.2.
        const QString loader = loaderPath.match(readFile("/proc/self/maps")).captured();
        if (loader.isEmpty())
            QSKIP("not a glibc system");
        QProcess listing;
        listing.setProcessEnvironment(environment);
        listing.start(loader, {"--list-tunables"});
        QVERIFY(listing.waitForFinished());
        const QString taken = listing.readAllStandardOutput();
        // Asking the loader for its list is itself a newer feature. The text of the variable was
        // already checked above, so just the second half is skipped.
        if (listing.exitCode() != 0 || !taken.contains("glibc.malloc"))
            QSKIP("this glibc cannot list its tunables");
        QFETCH(QString, hugePages);
        QVERIFY2(taken.contains("glibc.malloc.hugetlb: " + hugePages), qPrintable(taken));
        QVERIFY2(taken.contains("glibc.malloc.mmap_threshold: 0x2000000"), qPrintable(taken));
        QVERIFY2(taken.contains("glibc.malloc.top_pad: 0x1000000"), qPrintable(taken));
    }

    // A crash row holds the signal's number in the exitCode column, and the row for a program that
    // cannot start holds -1.
    void toolsRunAsAsked_data()
    {
        QTest::addColumn<QByteArray>("script"); // empty: a file that is not a program
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");
        const QByteArray large(3 * 1024 * 1024, 'x'); // far more than a pipe holds
        // Neither side can be done first: `cat` stops reading once its output pipe is full, so
        // writing all the input before reading any output would block both for good.
        QTest::newRow("input and output larger than a pipe")
            << QByteArray("cat; echo done >&2") << large << int(ToolResult::Finished) << 0 << large
            << QByteArray("done\n");
        // Without input `cat` must see the end at once. An open but silent standard input would
        // keep it waiting until the time limit.
        QTest::newRow("exit code, and no input: standard input at its end")
            << QByteArray("cat; echo out; exit 3") << QByteArray() << int(ToolResult::Finished) << 3
            << QByteArray("out\n") << QByteArray();
        // The tool ends with most of the input unwritten, and the broken pipe must count neither
        // as a failure of the tool nor as a reason for this process to die.
        QTest::newRow("stops reading its input")
            << QByteArray("exit 0") << large << int(ToolResult::Finished) << 0 << QByteArray()
            << QByteArray();
        // What the tool wrote before the crash is kept.
        QTest::newRow("crash") << QByteArray("echo before; kill -SEGV $$") << QByteArray()
                               << int(ToolResult::Crashed) << int(SIGSEGV) << QByteArray("before\n")
                               << QByteArray();
        // Field 5 of the stat line is the process group. It equals the tool's own id only when the
        // tool leads a group, which is what allows it to be ended together with its children.
        QTest::newRow("a group of its own, our allocator settings")
            << QByteArray("test \"$(cut -d' ' -f5 /proc/$$/stat)\" = $$ && echo own group; "
                          "echo \"$GLIBC_TUNABLES\" | grep -o hugetlb=1")
            << QByteArray() << int(ToolResult::Finished) << 0
            << QByteArray("own group\nhugetlb=1\n") << QByteArray();
        QTest::newRow("not a program")
            << QByteArray() << QByteArray() << int(ToolResult::NotStarted) << -1 << QByteArray()
            << QByteArray();
    }

    void toolsRunAsAsked()
    {
        QFETCH(QByteArray, script);
        QFETCH(QByteArray, input);
        const QString tool = tools->filePath("tool");
        if (script.isEmpty())
            writeFile(tool, "#!/bin/sh\n"); // not executable
        else
            writeScript(tool, script);
        // Blocks until the tool has ended, and brings back its state, exit code and both outputs
        // in one result.
        const ToolResult result = runTool(tool, {}, input);
        QTEST(int(result.state), "state");
        QTEST(result.exitCode, "exitCode");
        QTEST(result.standardOutput, "output");
        QTEST(result.standardError, "errors");
        if (result.state == ToolResult::NotStarted)
            QCOMPARE(result.error, QProcess::FailedToStart);
    }

    // The shell leaves a child in the background and waits for it. The child has inherited the
    // output pipe, so ending the shell alone would leave that pipe open for the full minute.
    void toolThatHangsIsEndedWithWhatItStarted()
    {
        const QString tool = tools->filePath("tool");
        const QString pidFile = tools->filePath("pid");
        writeScript(tool, "sleep 60 & echo $! > '" + pidFile.toUtf8() + "'; echo waiting; wait");
        QElapsedTimer timer;
        timer.start();
        // The last argument is the time limit in milliseconds, far below the 60 seconds of the
        // sleep.
        const ToolResult result = runTool(tool, {}, QByteArray(), 500);
        QCOMPARE(result.state, ToolResult::TimedOut);
        QVERIFY(timer.elapsed() < 10000);
        // The process it started in the background must not outlive it either.
        const pid_t sleeper = readFile(pidFile).trimmed().toInt();
        QVERIFY(sleeper > 0);
        // The killed child may stay visible until its new parent collects it, so a zombie counts
        // as ended. Retried, because this can take a moment after runTool() has returned.
        QTRY_VERIFY(::kill(sleeper, 0) != 0 || isZombie(sleeper));
    }

    void stoppedRunEndsItsToolsAtOnce()
    {
        const QString tool = tools->filePath("tool");
        writeScript(tool, "exec sleep 60");
        QElapsedTimer timer;
        timer.start();
        // As the console's signal handler does, from another thread than the run's.
        std::thread stopper([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            endToolsAfter(0);
        });
        // Blocks this thread, which is why the stop has to come from the other one, about 300 ms
        // later.
        const ToolResult stopped = runTool(tool, {});
        // Joined before the first check: a failing check leaves the function, and destroying a
        // thread that is still joinable ends the program.
        stopper.join();
        QCOMPARE(stopped.state, ToolResult::Stopped);
        QVERIFY(timer.elapsed() < 10000);
        // Once stopped, a tool that starts is ended at once too.
        QCOMPARE(runTool(tool, {}).state, ToolResult::Stopped);
        // The stop lasts until this call. Without it each later turn in this process would have
        // its tool ended at once.
        letToolsRun();
        writeScript(tool, "echo done");
        QCOMPARE(runTool(tool, {}).standardOutput, QByteArray("done\n"));
    }

    // Gives two photos the same set of thumbnails and turns one of them. The other photo is the
    // control: its thumbnails have to survive.
    void turnedPhotoLeavesNoThumbnailBehind()
    {
        // Viewers go by a thumbnail's file time, and the turned photo may keep
        // the time it had: its thumbnails must go.
        QTemporaryDir cache;
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        // Points the cache to a temporary folder for the length of the turn, so that the user's
        // real thumbnails are not touched.
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        const QString path = photo("photo.jpg", 6);
        const QString other = photo("other.jpg", 6);
        QVERIFY(QDir().mkpath(cache.filePath("thumbnails/fail/gnome-thumbnail-factory")));
        const QStringList thumbnails = thumbnailPaths(cache.path(), path);
        QCOMPARE(thumbnails.size(), 5);
        // As a viewer names them: MD5 of the file's URI.
        QVERIFY(thumbnails.first().endsWith(
            "/thumbnails/normal/" +
            QCryptographicHash::hash(QUrl::fromLocalFile(path).toEncoded(), QCryptographicHash::Md5)
                .toHex() +
            ".png"));
        for (const QString &thumbnail :
             thumbnailPaths(cache.path(), path) + thumbnailPaths(cache.path(), other)) {
            QVERIFY(QDir().mkpath(QFileInfo(thumbnail).path()));
            // Only the existence of these files is tested, so their content does not matter.
            writeFile(thumbnail, "PNG");
        }
        trace->turn(path, 90);
        qputenv("XDG_CACHE_HOME", cacheHome);
        for (const QString &thumbnail : thumbnails)
            QVERIFY2(!QFileInfo::exists(thumbnail), qPrintable(thumbnail));
        for (const QString &thumbnail : thumbnailPaths(cache.path(), other))
            QVERIFY(QFileInfo::exists(thumbnail));
    }

    void markedUprightKeepsItsPixels()
    {
        // A photo whose pixels stand upright though its value says 6 (as a
        // camera's that was turned by another program).
        const QString path = photo("upright-pixels.jpg", 6);
        // As a phone writes it: optimised tables, and something after its image.
        const QByteArray optimised =
            jpegtranOutput({"-optimize", "-copy", "all"}, readFile(path)) + "MOTION-VIDEO";
        writeFile(path, optimised);
        // Read as stored, without applying the orientation value, so that a change of the value
        // alone leaves the images equal.
        const QImage before = storedPixels(path);
        trace->markUpright(path);
        QCOMPARE(exifOf(path).orientation, quint16(1));
        QCOMPARE(storedPixels(path), before);
        // Its value changed in place, and nothing else: no byte coded anew.
        const QByteArray after = readFile(path);
        // Equal sizes come first because the loop below uses one index for both arrays.
        QCOMPARE(after.size(), optimised.size());
        int changed = 0;
        for (int i = 0; i < after.size(); ++i)
            changed += after[i] != optimised[i] ? 1 : 0;
        // The orientation is a 16-bit value, so a change in place can touch two bytes at the most.
        QVERIFY2(changed <= 2, qPrintable(QString("%1 bytes changed").arg(changed)));
        QVERIFY2(trace->mainOutput().contains("Marked as upright: " + path),
                 qPrintable(trace->mainOutput()));
        QCOMPARE(filesIn(dir->path()), QStringList{"upright-pixels.jpg"});
        // Marking counts as a turn in the session, although no pixel moved.
        QCOMPARE(trace->session.turnedCount(), 1);
    }

    // Pairs each orientation value with the clockwise angle that sets it upright.
    void turnsLosslessly_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::addColumn<int>("angle");
        QTest::newRow("6 by 90") << quint16(6) << 90;
        QTest::newRow("3 by 180") << quint16(3) << 180;
        QTest::newRow("8 by 270") << quint16(8) << 270;
    }

    // Compares a turn with the photo as it was in every respect that should hold: pixels, metadata
    // around the value, file date, permissions and the words in both outputs.
    void turnsLosslessly()
    {
        QFETCH(quint16, orientation);
        QFETCH(int, angle);
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, true);
        const QString path = photo("photo.jpg", orientation);
        // Not the usual permissions of a new file, so a replacement file that merely took the
        // defaults would be noticed.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QFile::Permissions permissions = QFile::permissions(path);
        const QByteArray before = readFile(path);
        // The reference is the old image turned in memory; it has to be read before the turn
        // replaces the file.
        const QImage expected = storedPixels(path).transformed(QTransform().rotate(angle));

        trace->turn(path, angle);

        QCOMPARE(filesIn(dir->path()), QStringList{"photo.jpg"});
        const QImage turned = storedPixels(path);
        QCOMPARE(turned.size(), expected.size());
        // Allows a small difference, because one image was decoded and then turned while the other
        // was turned as a JPEG and then decoded.
        QVERIFY2(maxDifference(turned, expected) <= 3, "the turned pixels differ");
        QCOMPARE(exifOf(path).orientation, quint16(1));

        int start = 0;
        const QByteArray oldSegment = app1Of(before, &start);
        const QByteArray newSegment = app1Of(readFile(path));
        // Converts the value's place in the file into its place in the segment: at 60 in the file,
        // with the segment at 2, it is at 58. The two checks after the size then compare what lies
        // before it and what follows its two bytes.
        const int valueAt =
            int(exifOf(path).orientationOffset) - readFile(path).indexOf(newSegment);
        QCOMPARE(newSegment.size(), oldSegment.size());
        QCOMPARE(newSegment.left(valueAt), oldSegment.left(valueAt));
        QCOMPARE(newSegment.mid(valueAt + 2), oldSegment.mid(valueAt + 2));

        // The date from the photo's own metadata, because the option was switched on above.
        QCOMPARE(QFileInfo(path).lastModified(),
                 QDateTime::fromString("2021:06:15 10:30:00", "yyyy:MM:dd HH:mm:ss"));
        QCOMPARE(QFile::permissions(path), permissions);

        const QString output = trace->mainOutput();
        // The main output shows 270° as 90° with the arrow the other way, while the detailed
        // output keeps the real angle.
        QVERIFY2(output.contains(QString("Rotating %1°").arg(angle == 270 ? 90 : angle)),
                 qPrintable(output));
        QVERIFY(output.contains(angle == 270 ? "\u293F CCW" : "\u293E CW"));
        const QString detailed = trace->detailedOutput();
        QVERIFY(detailed.contains(QString("Rotating %1° %2").arg(angle).arg(path)));
        // The value is cleared after jpegtran has succeeded, so a failed turn would not mark a
        // photo as upright.
        QVERIFY(detailed.indexOf("Done with success.") < detailed.indexOf("Cleared orientation"));
        QVERIFY(detailed.contains(path + " Restored file date to EXIF date value: "));
        QCOMPARE(trace->session.turnedCount(), 1);
    }

    void rotationLineNamesThePathInsideTheFolder()
    {
        QDir(dir->path()).mkdir("sub");
        const QString path = photo("sub/a.jpg", 6);
        trace->session.setFolder(dir->path());
        // Writes the words of a turn and turns nothing; the last argument adds "(dry run)".
        trace->session.words().rotation(path, 270, true);
        QCOMPARE(trace->mainOutput(), "\n\nRotating 90° \u293F CCW\n" +
                                          QDir::toNativeSeparators("sub/a.jpg") + " (dry run)");
        QVERIFY(trace->detailedOutput().contains("Rotating 270° sub/a.jpg"));
        // This path begins with the same characters but lies in a neighbouring folder, so it must
        // be shown whole. A plain comparison of prefixes would cut it wrongly.
        QCOMPARE(relativeDisplayPath(dir->path(), dir->path() + "2/x.jpg"),
                 dir->path() + "2/x.jpg");
        QCOMPARE(relativeDisplayPath(dir->path(), "a.jpg"), QStringLiteral("a.jpg"));
    }

    void everyOrientationEntryIsReset()
    {
        // Some files hold the tag twice; a reader that takes the first must agree too.
        TiffBuilder tiff;
        // 0x0112 is the Orientation tag. The two entries differ, so the checks below can tell
        // which one was read.
        tiff.add(tiff.shortEntry(0x0112, {6})).add(tiff.shortEntry(0x0112, {8}));
        const QString path = dir->filePath("twice.jpg");
        writeFile(path, encodeJpeg(quarterPattern(64, 48), app1Segment(exifPayload(tiff.build()))));
        const ExifRecord before = exifOf(path);
        QCOMPARE(before.orientationEntries, 2);
        QCOMPARE(before.entryValues[0], quint16(6));
        QCOMPARE(before.orientation, quint16(8)); // the last one decides the turn

        // The angle comes from assess() here and not from the test, so the value that decides is
        // part of what is checked.
        trace->turn(path, trace->assess(path));

        const ExifRecord after = exifOf(path);
        QCOMPARE(after.orientationEntries, 2);
        QCOMPARE(after.entryValues[0], quint16(1));
        QCOMPARE(after.entryValues[1], quint16(1));
        // A quarter turn swaps the sides of the 64 by 48 picture.
        QCOMPARE(storedPixels(path).size(), QSize(48, 64));
        QCOMPARE(trace->session.failedCount(), 0);
    }

    // There is no value to change in place here, so one has to be added, and the detailed output
    // shows that step before the usual message. The angle is given directly, as the photo has no
    // orientation to derive it from.
    void photoWithoutExifGetsItsValueFromExiv2()
    {
        const QString path = dir->filePath("plain.jpg");
        writeFile(path, encodeJpeg(quarterPattern(64, 48)));
        trace->turn(path, 90);
        QCOMPARE(storedPixels(path).size(), QSize(48, 64));
        QCOMPARE(exifOf(path).orientation, quint16(1));
        QVERIFY(trace->detailedOutput().contains("Set Exif.Image.Orientation"));
        QVERIFY(trace->detailedOutput().contains(path + " Cleared orientation"));
        // The extra pass over the file leaves no second file in the folder.
        QCOMPARE(filesIn(dir->path()), QStringList{"plain.jpg"});
    }
};

TILTMEND_TEST_MAIN(EngineTest)
#include "tst_engine.moc"
