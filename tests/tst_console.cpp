// SPDX-License-Identifier: GPL-3.0-or-later
// The console mode of the built program.

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "settings/settingskeys.h"
#include "support/consoleprogram.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

namespace {

// Covers each outcome in one small tree: two photos to turn (values 6 and 3), one already upright,
// one with value 0, one unreadable .jpg and a text file. Its callers count on exactly two turns
// and on exit code 1 because of e.jpg, so a change to a row here also changes the numbers they
// expect.
void buildTree(PhotoTree &tree)
{
    tree.add("a.jpg", 6);
    tree.add("sub/b.JPG", 3);
    tree.add("sub/c.jpeg", 1);
    tree.add("d.jpg", 0);                  // decided by the image reader
    tree.addOther("e.jpg", "not a photo"); // a problem: the run ends with 1
    tree.addOther("notes.txt", "text");
}

/// Lines of output with the clock times, elapsed seconds, the tree's root and
/// the run's id taken out, so that two runs can be compared.
QStringList comparable(QString text, const QString &root)
{
    // The two runs being compared work in temporary folders with different names, so every path
    // would differ without this.
    text.replace(root, "ROOT");
    // MultilineOption lets $ match at the end of each line and not just at the end of the text. A
    // sentence's own full stop survives, since the pattern needs a space after each dot: "done. .
    // . " becomes "done.".
    text.replace(QRegularExpression("(\\. )+$", QRegularExpression::MultilineOption),
                 ""); // the window's dots
    text.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d"), "TIME");
    // Takes whole and decimal times alike and whatever padding stands before the number: "took
    // 0.35 seconds" becomes "took N seconds".
    text.replace(QRegularExpression("took +[\\d.]+ seconds"), "took N seconds");
    // How to take the run back: the window's link is the console's command.
    text.replace(QRegularExpression("tiltmend --console --undo \\S+"), "Undo this run");
    QStringList lines = text.split('\n');
    // Just the blank lines at the two ends are dropped; those in between stay and must match. The
    // isEmpty() test on the list ends the loop when each line was blank.
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Runs the built program as a child process over small photo trees in temporary folders and judges
// it by its output, its exit code and the files it leaves. Each test builds its own tree, starts
// the program through the shared `console` helper, either to its end with run() or in the
// background with start(), and then reads the photos back from disk. Tests that send a signal
// first wait for a certain line of output, so that the signal meets the program in a known state.
// The expected exit codes are 0 for a complete run, 1 when a photo could not be handled, 2 for bad
// usage and 128 plus the signal's number for a run cut short.
class ConsoleTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};
    using Result = ConsoleProgram::Result;

    // Returns while the program is still running, so the caller owns the process and has to wait
    // for its end, unlike with run().
    std::unique_ptr<QProcess> start(const QStringList &arguments)
    {
        return console.start(arguments);
    }
    Result run(const QStringList &arguments, const QString &program = QString())
    {
        return console.run(arguments, program);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a preference or a
    // recorded run from one cannot change what the next one sees.
    void init()
    {
        clearStores();
        console.resetSettings();
    }

    // Does the same work twice, once with the window inside this process and once with the console
    // program, and compares the words. Each side needs a tree of its own, because the first run
    // turns its photos and would leave nothing for the second to do.
    void printsWhatTheWindowShows()
    {
        QTemporaryDir windowDir;
        PhotoTree windowTree(windowDir.path());
        buildTree(windowTree);
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        auto window = makeWindow();
        window->setCurrentFolder(windowDir.path());
        window->show();
        runToEnd(*window, [&] { window->rotateFilesInCurrentDirectory(); });

        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        buildTree(tree);
        const Result result = run({"--console", dir.path()});
        // One unreadable photo is enough for 1, even though the other photos were turned.
        QCOMPARE(result.exitCode, 1);
        QVERIFY(
            result.out.contains("Not rotated: " + dir.filePath("e.jpg") + " is not a JPEG photo."));
        // Each text is cleaned with its own root. The lists are compared line by line, so the
        // order of the messages has to agree as well as their wording.
        QCOMPARE(comparable(result.out, dir.path()),
                 comparable(mainOutput(*window), windowDir.path()));
        // The two are a.jpg with 6 and sub/b.JPG with 3; c.jpeg with 1 and d.jpg with 0 are not
        // among them.
        QVERIFY(result.out.contains("2 image(s) were successfully rotated."));
        QCOMPARE(orientationOf(dir.filePath("a.jpg")), quint16(1));
        QCOMPARE(orientationOf(dir.filePath("sub/b.JPG")), quint16(1));
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    }

    void runsWithoutAnyPlatformPlugin()
    {
        // A server may have no display and no GUI plugin at all.
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString photo = tree.add("a.jpg", 6);
        QProcessEnvironment environment;
        // A Qt GUI application that looks for this plugin aborts at its start, so a normal end
        // shows that the console mode gets by without one.
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        auto process = console.start({"--console", dir.path()}, QString(), environment);
        QVERIFY(process->waitForFinished(60000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(process->readAllStandardOutput().contains("1 image(s) were successfully rotated."));
        QCOMPARE(orientationOf(photo), quint16(1));
    }

    // Checks both directions: the details must be on standard error and must be missing from
    // standard output, which thus stays fit for a pipe. The two short options are given as one
    // word, and a single photo as the path instead of a folder.
    void verboseSendsTheDetailsToStandardError()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString photo = tree.add("a.jpg", 8);
        const Result result = run({"-cv", photo});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.err.contains(photo + " Cleared orientation"));
        QVERIFY(!result.out.contains("Cleared orientation"));
        // The value 8 asks for 270° clockwise, which is told to the user as the shorter 90° the
        // other way.
        QVERIFY(result.out.contains("Rotating 90° \u293F CCW"));
        QCOMPARE(orientationOf(photo), quint16(1));
    }

    // One bad photo must not keep the others from being turned: good.jpg has to come out upright
    // although the run ends with 1.
    void failedPhotoExitsOne()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("good.jpg", 6);
        // The orientation value can be read and asks for a turn, so the file gets as far as
        // jpegtran, which then fails on it.
        tree.addOther("broken.jpg", fakeJpeg(cameraExifSegment(6)));
        const Result result = run({"--console", dir.path()});
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.out.contains("Oops, jpegtran says: Failure"));
        QCOMPARE(orientationOf(dir.filePath("good.jpg")), quint16(1));
    }

    void photosOutOfReachAreReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a regular file") << "pipe"
                                            << "pipe.jpg is not a regular file.";
        // The doubled backslash makes this the four characters \xe9 in the output: a byte that is
        // no valid text is shown as an escape.
        QTest::newRow("name not UTF-8") << "name"
                                        << "caf\\xe9.jpg has a name that cannot be represented";
        QTest::newRow("in a folder whose name is not UTF-8")
            << "folder"
            << "caf\\xe9/a.jpg has a name that cannot be represented";
    }

    // Puts one ordinary photo beside one the program cannot take, and expects the second to be
    // reported and counted while the first is still turned.
    void photosOutOfReachAreReported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("good.jpg", 6);
        if (kind == "pipe") {
            // Opening a pipe for reading waits until something opens it for writing, so a program
            // that simply opened every name ending in .jpg would hang here.
            QCOMPARE(::mkfifo(qPrintable(dir.filePath("pipe.jpg")), 0644), 0);
        } else {
            // Built as bytes, since 0xE9 alone is not valid UTF-8 and a QString could not carry
            // it. A hex escape takes in every hex digit that follows, so it must be followed by a
            // character such as / or . or by the end of the literal.
            const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xe9";
            // The first half is true for the "name" row, so the folder is made in the "folder" row
            // only.
            QVERIFY(kind == "name" || ::mkdir(folder.constData(), 0755) == 0);
            // Gives caf\xe9.jpg directly in the tree for "name", and a.jpg inside the folder
            // caf\xe9 for "folder".
            const QByteArray raw = kind == "name" ? folder + ".jpg" : folder + "/a.jpg";
            // Plain C file calls take the raw bytes of the name, which QFile's QString names
            // cannot express.
            FILE *file = std::fopen(raw.constData(), "wb");
            QVERIFY(file);
            const QByteArray photo = readFile(dir.filePath("good.jpg"));
            std::fwrite(photo.constData(), 1, size_t(photo.size()), file);
            std::fclose(file);
        }
        const Result result = run({"--console", dir.path()});
        // Removed before the checks, because a failing QVERIFY leaves the function at once. Both
        // names are tried in each row; the one that does not exist just fails, and the result is
        // ignored.
        std::remove((QFile::encodeName(dir.path()) + "/caf\xe9.jpg").constData());
        std::remove((QFile::encodeName(dir.path()) + "/caf\xe9/a.jpg").constData());
        ::rmdir((QFile::encodeName(dir.path()) + "/caf\xe9").constData());
        QVERIFY2(result.out.contains(message), qPrintable(result.out));
        // The total includes the photo that could not be taken, so it is not dropped in silence.
        QVERIFY(result.out.contains("out of 2 photo(s) total."));
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(orientationOf(dir.filePath("good.jpg")), quint16(1));
    }

    // The messages are complete, with the program's name and the final newline, because badUsage()
    // compares the whole of standard error.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no path") << QStringList{"--console"}
                                 << "tiltmend: --console needs a FOLDER or PHOTO to work on\n";
        QTest::newRow("missing path")
            << QStringList{"-c", "/no/such/place"} << "tiltmend: /no/such/place does not exist\n";
        QTest::newRow("unknown option")
            << QStringList{"-c", "--bogus", "/tmp"} << "tiltmend: Unknown option 'bogus'.\n";
        QTest::newRow("unknown run") << QStringList{"-c", "--undo", "nosuchrun"}
                                     << "tiltmend: There is no run nosuchrun: --runs lists them\n";
    }

    // Bad usage has the code 2, apart from the 1 of a run that met problem photos, and writes
    // nothing to standard output.
    void badUsage()
    {
        QFETCH(QStringList, arguments);
        const Result result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QTEST(result.err, "message");
        QVERIFY(result.out.isEmpty());
    }

    // Follows one run through its life: turned, listed, undone as a dry run, undone for real, and
    // listed again. The order matters, because each step looks at the state the one before it
    // left.
    void runIsTakenBack()
    {
        QTemporaryDir dir;
        // The PhotoTree is a temporary that ends with this line; the file stays, since it belongs
        // to `dir`.
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 6);
        const Result turned = run({"--console", dir.path()});
        const QString newest = run({"--console", "--runs"}).out.section('\n', 0, 0);
        QVERIFY(turned.out.contains("To take it back: tiltmend --console --undo " +
                                    newest.section(' ', 0, 0)));
        QVERIFY2(newest.contains("1 photo(s)") && newest.contains(dir.path()), qPrintable(newest));
        const Result dry = run({"--console", "--dry-run", "--undo-last"});
        QCOMPARE(dry.exitCode, 0);
        QVERIFY2(dry.out.contains("Would restore " + photo), qPrintable(dry.out));
        // Still 1, the turned state: the dry run told what it would do and restored nothing.
        QCOMPARE(orientationOf(photo), quint16(1));
        const Result undone = run({"--console", "--undo", newest.section(' ', 0, 0)});
        QCOMPARE(undone.exitCode, 0);
        QVERIFY2(undone.out.contains("1 photo(s) restored."), qPrintable(undone.out));
        QCOMPARE(orientationOf(photo), quint16(6));
        // A run that was undone stays in the list and is marked there.
        QVERIFY(run({"--console", "--runs"}).out.section('\n', 0, 0).contains("(taken back)"));
    }

    void dryRunChangesNothing()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        buildTree(tree);
        const auto before = tree.contents();
        const Result result = run({"--console", "--dry-run", "-f", dir.path()});
        QCOMPARE(result.exitCode, 1); // e.jpg would not be turned
        // One for a.jpg and one for sub/b.JPG, the two photos that a real run would turn.
        QCOMPARE(occurrences(result.out, "(dry run)"), 2);
        // Compares names and bytes for the whole tree, so an extra file would fail this as surely
        // as a changed photo.
        QCOMPARE(tree.contents(), before);
        // -f holds for the dry run, and is not stored by it.
        QVERIFY(!QSettings(console.settingsFile(), QSettings::IniFormat)
                     .contains(SettingsKeys::perfect));
    }

    // Runs the same photos twice, first with pipes for the output and then under a terminal, and
    // expects the running count in the second case only.
    void progressOnlyOnATerminal()
    {
        // Photos that all need a turn: the count of names is in long before the run ends.
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < 25; ++i)
            tree.add(QString("p%1.jpg").arg(i), 6);
        // Kept so that the photos can be put back: the first run turns all of them and the second
        // would find nothing to do.
        const auto before = tree.contents();
        const Result piped = run({"--console", dir.path()});
        QCOMPARE(piped.exitCode, 0);
        // The word "photos" does not match the "photo(s)" used in other messages, so only the
        // running count can trip this.
        QVERIFY2(!piped.err.contains("photos") && !piped.out.contains(" of 25 photos"),
                 qPrintable(piped.err));

        // script(1) gives the program a terminal for both of its streams.
        for (auto photo = before.begin(); photo != before.end(); ++photo)
            writeFile(photo.key(), photo.value());
        // The options make script(1) quiet (-q), pass on the exit code of the command (-e) and
        // take the command as text (-c); its own record goes to /dev/null. The single quotes keep
        // a path with spaces as one word for the shell.
        const Result terminal =
            run({"-qec", QString("'%1' --console '%2'").arg(TILTMEND_EXE, dir.path()), "/dev/null"},
                "script");
        QCOMPARE(terminal.exitCode, 0);
        // The carriage return shows that the count is rewritten in place on one line.
        QVERIFY2(terminal.out.contains(QRegularExpression("\\r\\d+ of 25 photos")),
                 qPrintable(terminal.out));
        // The line is taken away before the summary is written.
        const int last = terminal.out.lastIndexOf(" of 25 photos");
        // This also fails when the summary is missing, since indexOf() then gives -1 and no
        // position is less than that.
        QVERIFY(last < terminal.out.indexOf("image(s) with orientation tag were found"));
    }

    // Goes over one tree three times: without the option, with it as a dry run, and with it for
    // real. The bytes are compared after the first two, so the third run starts from untouched
    // photos.
    void mirroredPhotosOnlyWithTheOption()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("two.jpg", 2);
        tree.add("sub/seven.jpg", 7);
        const auto before = tree.contents();
        Result result = run({"--console", dir.path()});
        // Mirrored photos that are left alone are no failure, so the code is 0 although nothing
        // was turned.
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(occurrences(result.out, "has unusual orientation value"), 2);
        QCOMPARE(tree.contents(), before);

        result = run({"--console", "--dry-run", "--fix-mirrored", dir.path()});
        QVERIFY(result.out.contains("Flipping horizontally\ntwo.jpg (dry run)"));
        QCOMPARE(occurrences(result.out, "(dry run)"), 2);
        QCOMPARE(tree.contents(), before);

        result = run({"--console", "--fix-mirrored", dir.path()});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains("2 image(s) with orientation tag were found"));
        QVERIFY(result.out.contains("2 image(s) were successfully rotated."));
        // This is the wording for seven.jpg: undoing the value 7 takes a flip across that
        // diagonal.
        QVERIFY(result.out.contains("Mirroring across the top-right to bottom-left diagonal"));
        QCOMPARE(orientationOf(dir.filePath("two.jpg")), quint16(1));
        QCOMPARE(orientationOf(dir.filePath("sub/seven.jpg")), quint16(1));
        // For this run only: the preference stays as it was.
        QSettings options(console.settingsFile(), QSettings::IniFormat);
        QVERIFY(!options.contains(SettingsKeys::fixMirroredOrientation));
    }

    void terminatedDuringTheFirstRunFinishesThePhotoInHand()
    {
        QTemporaryDir dir;
        QTemporaryDir tools;
        // Stands in for jpegtran and slows each turn by 0.3 seconds, so that eight photos leave
        // enough time for the signal to land in the middle of the run.
        writeScript(tools.filePath("jpegtran"), "sleep 0.3\nexec /usr/bin/jpegtran \"$@\"");
        PhotoTree tree(dir.path());
        QStringList photos;
        for (int i = 0; i < 8; ++i)
            photos << tree.add(QString("p%1.jpg").arg(i), 6);
        const QMap<QString, QByteArray> before = tree.contents();
        // Set just around the start. The child takes its environment at that moment, and programs
        // started later by this process get their usual tools.
        qputenv("TILTMEND_TOOLS_DIR", tools.path().toLocal8Bit());
        auto process = start({"--console", "-w", dir.path()});
        qunsetenv("TILTMEND_TOOLS_DIR");
        // peek() leaves the bytes in the buffer, so readAllStandardOutput() below still gets the
        // output from its beginning. The wait ensures that a turn has begun before the signal is
        // sent.
        QTRY_VERIFY_WITH_TIMEOUT(process->peek(1 << 20).contains("Rotating 90"), 10000);
        ::kill(pid_t(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(10000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        const QByteArray output = process->readAllStandardOutput();
        QVERIFY(output.contains("Rotating interrupted."));
        // It did not come to every photo: it says so, and exits as shells do.
        QVERIFY(output.contains("photo(s) were not checked"));
        // SIGTERM is 15, so the code is 143.
        QCOMPARE(process->exitCode(), 128 + SIGTERM);
        // Every photo is whole: turned or as it was; no work file is left.
        int turned = 0;
        for (const QString &photo : photos) {
            const quint16 orientation = orientationOf(photo);
            QVERIFY(orientation == 1 || readFile(photo) == before.value(photo));
            turned += orientation == 1 ? 1 : 0;
        }
        // At least the photo in hand was finished, and at least one was left; otherwise the signal
        // came too early or too late to test anything.
        QVERIFY(turned >= 1 && turned < photos.size());
        // The names begin with a dot, so the listing would pass them over without QDir::Hidden.
        QCOMPARE(QDir(dir.path()).entryList({".tiltmend-*"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void readerThatGoesAwayDoesNotEndTheRun()
    {
        // `tiltmend --console FOLDER | head -1`: the run goes on to its end.
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        QStringList photos;
        for (int i = 0; i < 4; ++i)
            photos << tree.add(QString("p%1.jpg").arg(i), 6);
        // `true` ends without reading, so the program soon writes to a pipe with no reader. The
        // shell would normally return the code of `true`; PIPESTATUS[0], which needs bash, is that
        // of the program. The two words after the script become $0 and $1, which spares quoting
        // the paths inside it.
        auto process = console.start({"-c", "\"$0\" --console \"$1\" | true; exit ${PIPESTATUS[0]}",
                                      TILTMEND_EXE, dir.path()},
                                     "/bin/bash");
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        // Death by SIGPIPE would show as 128 + 13 = 141 here.
        QCOMPARE(process->exitCode(), 0);
        for (const QString &photo : photos)
            QCOMPARE(orientationOf(photo), quint16(1));
    }

    void leftoverWorkFilesAreRemovedByTheNextRun()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("sub/a.jpg", 6);
        // A run that was killed: its process has ended.
        QProcess ended;
        ended.start("true", QStringList());
        QVERIFY(ended.waitForFinished());
        const QString leftover =
            dir.filePath(QString("sub/.tiltmend-%1-Ab12Cd.tmp").arg(ended.processId()));
        writeFile(leftover, QByteArray(5000, 'x'));
        // A run that is still going keeps its own.
        const QString live = dir.filePath(
            QString("sub/.tiltmend-%1-Ef34Gh.tmp").arg(QCoreApplication::applicationPid()));
        // The number in this name is the id of the test process itself, which is running for as
        // long as the console run lasts, so the file has to outlive that run.
        writeFile(live, "in use");
        const Result result = run({"--console", dir.path()});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(!QFileInfo::exists(leftover));
        QVERIFY(QFileInfo::exists(live));
        QCOMPARE(orientationOf(dir.filePath("sub/a.jpg")), quint16(1));
    }

    // Checks both duties of a watch: turning what was there at its start and turning what arrives
    // later.
    void watchesUntilTerminated()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        PhotoTree tree(dir.path());
        const QString first = tree.add("first.jpg", 6);
        auto process = start({"--console", "-w", dir.path()});
        QTRY_VERIFY_WITH_TIMEOUT(process->peek(1 << 20).contains("Watching for changes in"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(first), quint16(1), 10000);

        // Built in another folder, so the watcher first meets the photo when it is copied in.
        PhotoTree incoming(outside.path());
        QFile::copy(incoming.add("late.jpg", 8), dir.filePath("late.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(dir.filePath("late.jpg")), quint16(1), 10000);

        ::kill(pid_t(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(15000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        // Both photos were done when the signal came, so stopping the watch is a normal end with
        // 0, not 128 plus the signal.
        QCOMPARE(process->exitCode(), 0);
        // Hidden files are listed too, so a work file left behind would show up next to the two
        // photos.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"first.jpg", "late.jpg"}));
        QVERIFY(process->readAllStandardOutput().contains("late.jpg"));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after it, as below.
TILTMEND_TEST_MAIN(ConsoleTest)
#include "tst_console.moc"
