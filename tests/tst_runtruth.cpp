// SPDX-License-Identifier: GPL-3.0-or-later
// What a console run says against what it did: a photo given alone is a run
// of one photo, a dry run foresees what the real run refuses, an interrupt at
// the terminal finishes the photo in hand, a folder that moves away ends the run.

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>

#include "engine/uprightcheck.h"
#include "folders/folderlook.h"
#include "folders/runentries.h"
#include "support/consoleprogram.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"
#include "support/uprightscenes.h"

namespace {

/// The number in the first line of `output` that `pattern` (with one group) matches; -1 for none.
int countIn(const QString &output, const QString &pattern)
{
    // The pattern is searched in the whole output and the first match wins. A line that is missing
    // gives -1, which differs from a count of 0, so a caller can tell "said zero" from "said
    // nothing".
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(output);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

/// A jpegtran that takes a second before it starts, so that something can
/// happen while a photo is in hand.
QProcessEnvironment slowJpegtran(const QTemporaryDir &tools)
{
    // The script waits and then replaces itself with the real jpegtran by exec, so the exit code
    // and the output are the tool's own. The absolute path keeps it from calling itself, and "$@"
    // hands over arguments with spaces unbroken.
    writeScript(tools.filePath("jpegtran"), "sleep 1\nexec /usr/bin/jpegtran \"$@\"");
    // Starts empty and gets this one variable; it is no copy of the system's environment. The
    // folder belongs to the caller and must outlive the process that is started with it.
    QProcessEnvironment environment;
    environment.insert("TILTMEND_TOOLS_DIR", tools.path());
    return environment;
}

} // namespace

// Runs the built program as a separate process, then compares three things that must agree: what
// it printed, its exit code, and the files left on disk. One test also calls the folder look
// directly, to tie its counts to the printed ones.
class RunTruthTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};

private slots:
    // Qt Test calls this before each test function and before each data row, so settings left by
    // one run cannot change the next.
    void init() { console.resetSettings(); }

    // Each row names a kind of file to hand over, the exit code, and a piece of text the output
    // must contain. A thing that cannot be turned ends with 1, even when it is the sole argument.
    void photoGivenAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        QTest::newRow("photo") << "photo" << false << 0 << "1 image(s) were successfully rotated.";
        QTest::newRow("photo, dry run")
            << "photo" << true << 0 << "Dry run: nothing was changed; 1 photo(s) would be turned.";
        // A pipe without a writer blocks whoever opens it for reading, and /dev/zero never ends.
        // Both must be refused by their file type, before any attempt to read them through.
        QTest::newRow("pipe") << "pipe" << false << 1 << "pipe.jpg is not a regular file.";
        QTest::newRow("device") << "device" << false << 1 << "/dev/zero is not a regular file.";
        QTest::newRow("empty") << "empty" << false << 1
                               << "1 photo(s) could not be rotated; the output says why.";
        QTest::newRow("text") << "text" << false << 1
                              << "1 photo(s) could not be rotated; the output says why.";
        // The doubled backslash is meant: the output must show the four characters \xe9 in place
        // of the raw byte.
        QTest::newRow("name not UTF-8")
            << "name" << false << 1 << "caf\\xe9.jpg has a name that cannot be represented";
    }

    // A photo with orientation 6 is made for every row. For the kinds "photo" and "name" it is the
    // file handed over, the latter under a second name; for the others it is a bystander that must
    // not change.
    void photoGivenAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, dryRun);
        QFETCH(QString, line);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString photo = tree.add("photo.jpg", 6);
        // Kept as bytes, not as text, because one of the rows needs a name that no valid text
        // stands for.
        QByteArray given = QFile::encodeName(photo);
        if (kind == "pipe") {
            given = QFile::encodeName(dir.filePath("pipe.jpg"));
            QCOMPARE(::mkfifo(given.constData(), 0644), 0);
        } else if (kind == "device") {
            given = "/dev/zero";
        } else if (kind == "empty" || kind == "text") {
            given = QFile::encodeName(tree.addOther("x.jpg", kind == "text" ? "some text" : ""));
        } else if (kind == "name") {
            // The single byte e9 followed by a full stop is not valid UTF-8. The system call
            // link() takes the bytes as they are and gives the photo this second name.
            given = QFile::encodeName(dir.path()) + "/caf\xe9.jpg";
            QCOMPARE(::link(QFile::encodeName(photo).constData(), given.constData()), 0);
        }
        QStringList arguments{"--console"};
        if (dryRun)
            arguments << "--dry-run";
        // In the shell's printf, \351 is octal: 3*64 + 5*8 + 1 = 233, which is the byte e9. The
        // exec makes the exit code the program's own. This branch does not use the argument list,
        // so a dry run of this kind would need its flag in the shell text.
        auto process =
            kind == "name"
                // Bytes that are no text pass only through a shell.
                ? console.start({"-c", QString("exec '%1' -c \"$(printf '%2/caf\\351.jpg')\"")
                                           .arg(TILTMEND_EXE, dir.path())},
                                "sh")
                : console.start(arguments << QString::fromLocal8Bit(given));
        // The limit turns a blocked read into a failed test. Output and exit code are read after
        // it, when the process has ended.
        QVERIFY2(process->waitForFinished(20000), "a photo given alone must not hang the run");
        const QString out = QString::fromLocal8Bit(process->readAllStandardOutput());
        QTEST(process->exitCode(), "exitCode");
        QVERIFY2(out.contains(line), qPrintable(out));
        // Orientation 1 is expected in one case, the real run on the photo. The dry run and the
        // refused kinds must leave 6.
        QCOMPARE(orientationOf(photo), quint16(kind == "photo" && !dryRun ? 1 : 6));
        if (kind == "name")
            ::unlink(given.constData()); // the temporary folder cannot remove what it cannot name
    }

    // The tree holds one photo that can be turned and five that cannot: notes, readonly, linked,
    // truncated and long. The upright and the mirrored one belong to neither group. A dry run and
    // then a real run must both come to 1 and 5.
    void dryRunForeseesTheRealRun()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("turn.jpg", 6);
        tree.add("more/upright.jpg", 1);
        tree.add("more/mirror.jpg", 2);                // left, and counted apart
        tree.addOther("notes.jpg", "no photo at all"); // a dot in the window; a problem
        // The file loses its write permission while its folder stays writable, so the refusal has
        // to come from the photo's own mode and not from a failure to create a copy.
        QFile::setPermissions(tree.add("readonly.jpg", 6), QFile::ReadOwner);
        // The second name ends in .bak, so the hard link makes linked.jpg a problem without adding
        // another photo to the counts.
        QCOMPARE(
            ::link(qPrintable(tree.add("linked.jpg", 8)), qPrintable(dir.filePath("copy.bak"))), 0);
        // Cutting 20 bytes off the end leaves the Exif data near the front readable. The photo
        // still asks for a turn, and the damage shows further on, in the image data.
        const QByteArray whole = readFile(tree.add("more/truncated.jpg", 3));
        writeFile(dir.filePath("more/truncated.jpg"), whole.left(whole.size() - 20));
        // Its orientation stored as a LONG, which Tiltmend does not change.
        TiffBuilder tiff;
        // Exif defines the orientation tag 0x0112 as a SHORT. The value 6 is a normal one; its
        // type is what makes the photo a refused one.
        tiff.add(tiff.longEntry(0x0112, 6));
        tree.addOther("long.jpg",
                      encodeJpeg(quarterPattern(16, 16), app1Segment(exifPayload(tiff.build()))));
        // The contents are plain text, so these two can be told as a HEIC photo and a video by
        // their names alone. There is one of each, which gives the "1 ... and 1 ..." expected
        // further down.
        tree.addOther("phone/IMG_1.HEIC", "not turned");
        tree.addOther("phone/clip.mp4", "not turned");
        // Taken once the tree is complete, as the reference for the dry run. Files added after
        // this point would make the comparison fail.
        const auto before = tree.contents();

        const ConsoleProgram::Result dry = console.run({"-c", "--dry-run", dir.path()});
        // Has to be checked before the real run, which does change the tree.
        QCOMPARE(tree.contents(), before);
        // Each refused photo gets its own line, so the lines must number the same as the failures
        // in the summary.
        QCOMPARE(occurrences(dry.out, "Would not be rotated: "), 5);
        const int wouldTurn =
            countIn(dry.out, "Dry run: nothing was changed; (\\d+) photo\\(s\\) would be turned");
        const int wouldFail =
            countIn(dry.out, "(\\d+) photo\\(s\\) would not be rotated; the output says why.");

        // No progress dots: no lone dot, no dot after a line's full stop.
        const QRegularExpression dots("^ *\\. *$|\\.\\. |\\. \\. ",
                                      QRegularExpression::MultilineOption);
        // With the multiline option, ^ and $ match at each line, so the first alternative finds a
        // line holding nothing but a dot. The other two find a dot that follows a sentence's full
        // stop, directly or after a space.
        QVERIFY2(!dry.out.contains(dots), qPrintable(dry.out));

        // Works on the same folder. The dry run left it untouched, so both runs start from the
        // same state and their counts can be compared.
        const ConsoleProgram::Result real = console.run({"-c", dir.path()});
        QVERIFY2(!real.out.contains(dots), qPrintable(real.out));
        QCOMPARE(wouldTurn, countIn(real.out, "(\\d+) image\\(s\\) were successfully rotated."));
        QCOMPARE(
            wouldFail,
            countIn(real.out, "(\\d+) photo\\(s\\) could not be rotated; the output says why."));
        // The comparisons above would also hold if both runs printed neither line, as -1 equals
        // -1. The fixed numbers rule that out.
        QCOMPARE(wouldTurn, 1);
        QCOMPARE(wouldFail, 5);
        // Every photo tried or refused is among those found, and they add up.
        const QString found = "(\\d+) image\\(s\\) with orientation tag were found";
        // 1 + 5 = 6 photos found. The upright photo with value 1 and the mirrored one with value 2
        // are not in this number.
        QCOMPARE(countIn(dry.out, found), wouldTurn + wouldFail);
        QCOMPARE(countIn(real.out, found), wouldTurn + wouldFail);
        QVERIFY(!dry.out.contains("successfully rotated"));
        const QString mirrored = "1 mirrored photo(s) were left as they are. Tiltmend mirrors "
                                 "photos only when asked: give it --fix-mirrored.";
        QVERIFY2(dry.out.contains(mirrored), qPrintable(dry.out));
        QVERIFY2(real.out.contains(mirrored), qPrintable(real.out));
        const QString others = "1 HEIC photo(s) and 1 video(s) are not JPEG photos; Tiltmend "
                               "leaves them as they are.";
        QVERIFY2(dry.out.contains(others), qPrintable(dry.out));
        QVERIFY2(real.out.contains(others), qPrintable(real.out));
        // A script may use a dry run to learn how the real one would end, so the refused photos
        // must give the same code in both.
        QCOMPARE(dry.exitCode, real.exitCode);
        QCOMPARE(real.exitCode, 1);
    }

    void aPhotoItsXmpCallsUprightIsLeftAndSaid()
    {
        // Turned by a program that reset the XMP orientation and left the EXIF value.
        QTemporaryDir dir;
        // Without a thumbnail, the XMP orientation is the one sign left that the image is upright,
        // so the message has to name it as the reason.
        SceneFile edited;
        edited.thumbnail = SceneFile::None;
        edited.turnedSince = true;
        edited.xmp = " tiff:Orientation='1'>";
        const QString path = dir.filePath("edited.jpg");
        writeFile(path, sceneFile(edited));
        const QByteArray before = readFile(path);
        const ConsoleProgram::Result real = console.run({"-c", dir.path()});
        // A photo left alone because it looks upright is no failure: the run still ends with 0.
        QCOMPARE(real.exitCode, 0);
        QVERIFY2(real.out.contains("Not rotated: " + path +
                                   " looks upright already: its XMP orientation says so, and "
                                   "only its EXIF value still asks for a turn. If it is upright, "
                                   "mark it as upright (--mark-upright); to turn it anyway, give "
                                   "--turn-anyway."),
                 qPrintable(real.out));
        QVERIFY2(real.out.contains("1 photo(s) look upright already and were left as they are"),
                 qPrintable(real.out));
        QCOMPARE(readFile(path), before);
    }

    // Three photos part the cases: one plain from the camera, one turned after its thumbnail was
    // made, and one whose thumbnail is upright while its image is not. The second is left and the
    // other two are turned, in the folder look, the dry run and the real run alike.
    void aPhotoUprightAlreadyIsLeftAndSaid()
    {
        QTemporaryDir dir;
        SceneFile camera;
        SceneFile turnedSince;
        turnedSince.turnedSince = true;
        // An upright thumbnail beside a sideways image must not be taken for a sign that the image
        // was turned. This photo still has to be turned, by its own value of 8.
        SceneFile thumbnailUpright;
        thumbnailUpright.value = 8;
        thumbnailUpright.thumbnail = SceneFile::Upright;
        const QString sideways = dir.filePath("camera.jpg");
        const QString upright = dir.filePath("edited.jpg");
        const QString thumbnailFirst = dir.filePath("thumbnail.jpg");
        writeFile(sideways, sceneFile(camera));
        writeFile(upright, sceneFile(turnedSince));
        writeFile(thumbnailFirst, sceneFile(thumbnailUpright));
        const QByteArray uprightBytes = readFile(upright);
        // Read before the run, so that the thumbnail can be compared byte for byte after its image
        // has been turned.
        const QByteArray thumbnail = readUprightEvidence(readFile(thumbnailFirst)).thumbnail;

        const std::atomic<bool> go{false};
        // The folder look is asked directly first. Its counts, 1 and 2, are the same ones the
        // console must print below.
        const FolderContents look = lookThrough(dir.path(), photoNamePatterns(), RunOptions(), go);
        QCOMPARE(look.looksUpright, 1);
        QCOMPARE(look.toTurn, 2);

        const ConsoleProgram::Result dry = console.run({"-c", "--dry-run", dir.path()});
        // The reason is shared by both runs; just the words in front of it differ, "Would not be
        // rotated" against "Not rotated".
        const QString said = upright + " looks upright already: its thumbnail was made before its "
                                       "image was turned. If it is upright, mark it as upright "
                                       "(--mark-upright); to turn it anyway, give --turn-anyway.";
        QVERIFY2(dry.out.contains("Would not be rotated: " + said), qPrintable(dry.out));
        QVERIFY2(dry.out.contains("1 photo(s) look upright already and would be left as they are"),
                 qPrintable(dry.out));
        QVERIFY2(dry.out.contains("2 photo(s) would be turned"), qPrintable(dry.out));

        const ConsoleProgram::Result real = console.run({"-c", dir.path()});
        QCOMPARE(real.exitCode, 0);
        QVERIFY2(real.out.contains("Not rotated: " + said), qPrintable(real.out));
        QVERIFY2(real.out.contains("1 photo(s) look upright already and were left as they are"),
                 qPrintable(real.out));
        QVERIFY2(real.out.contains("2 image(s) were successfully rotated."), qPrintable(real.out));
        QCOMPARE(readFile(upright), uprightBytes);
        QCOMPARE(orientationOf(sideways), quint16(1));
        QCOMPARE(orientationOf(thumbnailFirst), quint16(1));
        // The thumbnail showed the turned image already: it stays as it was.
        QCOMPARE(readUprightEvidence(readFile(thumbnailFirst)).thumbnail, thumbnail);

        // Marked as upright, its thumbnail is turned to match its image; the image stays.
        const QImage image(upright);
        // Before the marking, the thumbnail stands at 120 by 160. Afterwards it must measure 160
        // by 120, a quarter turn.
        QCOMPARE(readUprightEvidence(uprightBytes).thumbnailFrame, QSize(120, 160));
        QCOMPARE(console.run({"-c", "--mark-upright", upright}).exitCode, 0);
        QCOMPARE(orientationOf(upright), quint16(1));
        // QImage loads the stored pixels and does not apply the orientation by itself. Equal
        // images therefore mean that the marking did not touch the pixels, though the tag changed.
        QCOMPARE(QImage(upright), image);
        QCOMPARE(readUprightEvidence(readFile(upright)).thumbnailFrame, QSize(160, 120));

        // Puts back the bytes from before the marking, or there would be nothing left to turn. The
        // other two photos were turned by the run above, so the count to expect is 1 and not 3.
        writeFile(upright, uprightBytes);
        const ConsoleProgram::Result anyway = console.run({"-c", "--turn-anyway", dir.path()});
        QVERIFY2(anyway.out.contains("1 image(s) were successfully rotated."),
                 qPrintable(anyway.out));
        QCOMPARE(orientationOf(upright), quint16(1));
    }

    void helpListsWhatTheConsoleTakes()
    {
        // The help is asked for together with --console, and has to list what works there and
        // leave out the options checked in the second loop.
        const ConsoleProgram::Result help = console.run({"--console", "--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char *option : {"--dry-run", "--watch", "--jobs", "--poll", "--verbose"})
            QVERIFY2(help.out.contains(option), option);
        QVERIFY2(help.out.startsWith("Tiltmend turns JPEG photos the right way up without "
                                     "recompressing them.\n\nUsage:"),
                 qPrintable(help.out));
        for (const char *option : {"--tutorial", "--pause", "--open", "--help-all"})
            QVERIFY2(!help.out.contains(option), option);
    }

    void wordsPointWhereAConsoleUserCanGo()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("mirrored.jpg", 7);
        // Not a whole number of blocks: -f refuses to turn it losslessly.
        writeFile(dir.filePath("odd.jpg"),
                  encodeJpeg(quarterPattern(100, 75), cameraExifSegment(6)));
        // JPEG blocks are 8 pixels wide: 100 = 12*8 + 4 and 75 = 9*8 + 3, so both sides of odd.jpg
        // end in a partial block. The mirrored photo in the same folder brings out the second
        // message.
        const ConsoleProgram::Result result = console.run({"-c", "-f", dir.path()});
        QVERIFY2(result.out.contains("Set \"perfect\" to false in " + console.settingsFile() +
                                     " (the option \"Require perfect metadata for rotation\" in "
                                     "Preferences)"),
                 qPrintable(result.out));
        QVERIFY2(result.out.contains("Tiltmend mirrors photos only when asked: give it "
                                     "--fix-mirrored."),
                 qPrintable(result.out));
        // Advice that names a button is of no use at a terminal, and an empty pair of quotes would
        // mean that a name was left out of a sentence.
        QVERIFY(!result.out.contains("Feedback button"));
        QVERIFY(!result.out.contains("\"\""));
    }

    // A file name can hold a line break or an escape sequence. Printed raw, the first would fake a
    // new line of output and the second would change the terminal's colours.
    void controlCharactersInNamesAreShownEscaped()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("line\nbreak.jpg", 6);
        tree.add("esc\x1b[31mred.jpg", 6);
        const ConsoleProgram::Result result = console.run({"-c", dir.path()});
        QCOMPARE(result.exitCode, 0);
        // The line breaks around the name demand that it fills one whole line, with the break
        // inside it written as \x0a.
        QVERIFY2(result.out.contains("\nline\\x0abreak.jpg\n"), qPrintable(result.out));
        QVERIFY2(result.out.contains("\nesc\\x1b[31mred.jpg\n"), qPrintable(result.out));
        QVERIFY(!result.out.contains('\x1b'));
    }

    // Photos from different folders can be marked in one call, and a photo that was not named
    // keeps its bytes even when it lies beside a named one.
    void markUprightTakesSeveralPhotos()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString a = tree.add("a.jpg", 6);
        const QString b = tree.add("sub/b.jpg", 8);
        const QByteArray other = readFile(tree.add("other.jpg", 6));
        const ConsoleProgram::Result result = console.run({"-c", "--mark-upright", a, b});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(orientationOf(a), quint16(1));
        QCOMPARE(orientationOf(b), quint16(1));
        QCOMPARE(readFile(dir.filePath("other.jpg")), other);
        QCOMPARE(occurrences(result.out, "Marked as upright: "), 2);
        // A folder among the photos is an error of usage with its own code, 2, apart from the 1 of
        // a photo that failed.
        QCOMPARE(console.run({"-c", "--mark-upright", a, dir.path()}).exitCode, 2);
    }

    void summaryOnlyPrintsTheProblemsAndTheSummary()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("turned.jpg", 6);
        tree.add("upright.jpg", 1);
        // The file carries an orientation of 8 but no image that can be turned, so it counts as
        // found and then fails.
        tree.addOther("broken.jpg", fakeJpeg(cameraExifSegment(8)));
        const ConsoleProgram::Result result = console.run({"-c", "--summary-only", dir.path()});
        QCOMPARE(result.exitCode, 1);
        QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
        // Guards the accesses to the first and second line below, which would be out of range on
        // short output.
        QVERIFY2(lines.size() >= 4, qPrintable(result.out));
        QVERIFY2(lines.first().startsWith(dir.filePath("broken.jpg") + ": could not be turned: "),
                 qPrintable(result.out));
        // turned.jpg (6) and broken.jpg (8) make 2; upright.jpg with value 1 adds to the total of
        // 3 alone. The line must follow the one problem directly.
        QCOMPARE(lines.at(1), QString("2 image(s) with orientation tag were found, out of 3 "
                                      "photo(s) total."));
        QVERIFY(!result.out.contains("Rotating"));
        QVERIFY(!result.out.contains("turned.jpg"));
        QCOMPARE(orientationOf(dir.filePath("turned.jpg")), quint16(1));
    }

    void hiddenPhotosAreCountedInOneLine()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("shown.jpg", 6);
        const QString hidden = tree.add(".hidden.jpg", 6);
        const QString inHidden = tree.add(".thumbnails/a.jpg", 6);
        const ConsoleProgram::Result result = console.run({"-c", "-v", dir.path()});
        QCOMPARE(result.exitCode, 0);
        // One photo is hidden by its own name and one by its folder's: together 2, told in one
        // line on standard error and not one line each.
        QCOMPARE(occurrences(result.err, "2 hidden photo(s) were left alone"), 1);
        QCOMPARE(orientationOf(hidden), quint16(6));
        QCOMPARE(orientationOf(inHidden), quint16(6));
    }

    // With one job and a jpegtran that waits a second, the signal after half a second arrives
    // while the first photo is being turned and the second has not been started.
    void interruptAtTheTerminalFinishesThePhotoInHand()
    {
        QTemporaryDir tools;
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QStringList photos{tree.add("a.jpg", 6), tree.add("b.jpg", 6)};
        // A terminal's Ctrl+C goes to its whole foreground process group.
        auto process = console.start({TILTMEND_EXE, "-c", "-j", "1", dir.path()}, "setsid",
                                     slowJpegtran(tools));
        // Needed before the signal: until the process has started its id is 0, and kill() with 0
        // would hit the test's own process group.
        QVERIFY(process->waitForStarted());
        QTest::qWait(500);
        // The negative id addresses the whole group. setsid made the program the leader of a new
        // one, so the signal reaches it and the tools it started, but not this test.
        QCOMPARE(::kill(-pid_t(process->processId()), SIGINT), 0);
        QVERIFY(process->waitForFinished(20000));
        const QString out = QString::fromLocal8Bit(process->readAllStandardOutput());
        QVERIFY2(out.contains("Rotating interrupted."), qPrintable(out));
        QVERIFY2(!out.contains("crashed"), qPrintable(out));
        // The photo in hand is turned, the other one not looked at.
        QCOMPARE(orientationOf(photos[0]) + orientationOf(photos[1]), 1 + 6);
        // It left a photo unchecked: the exit code says so, as a shell's does.
        QVERIFY2(out.contains("1 photo(s) were not checked"), qPrintable(out));
        // SIGINT is 2, so the code is 130.
        QCOMPARE(process->exitCode(), 128 + SIGINT);
        // The names of the working copies begin with a dot, so the listing needs the Hidden flag
        // to find any that were left.
        QCOMPARE(QDir(dir.path()).entryList({".tiltmend-*"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // The folder is renamed while the first of its three photos is in the slow jpegtran. That
    // photo cannot be put back in its old place either, so it counts as unchecked too: 3, not 2.
    void folderMovedDuringTheRun()
    {
        QTemporaryDir tools;
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
            tree.add(QString("sub/") + name, 6);
        auto process = console.start({"-c", "-j", "1", dir.path()}, QString(), slowJpegtran(tools));
        QTest::qWait(500);
        QVERIFY(QDir(dir.path()).rename("sub", "moved"));
        QVERIFY(process->waitForFinished(20000));
        const QString out = QString::fromLocal8Bit(process->readAllStandardOutput());
        QVERIFY2(out.contains("Folder " + dir.filePath("sub") +
                              " was moved or removed during the run; 3 photo(s) were not checked."),
                 qPrintable(out));
        // The one cause is told once, for the folder. Messages for single photos would send the
        // user looking for faults in the photos.
        QVERIFY2(!out.contains("Failed clearing orientation tag."), qPrintable(out));
        QVERIFY2(!out.contains("Not rotated"), qPrintable(out));
        QCOMPARE(process->exitCode(), 1);
        // The three photos and nothing else: a working copy left in the moved folder would raise
        // the number to 4.
        QCOMPARE(QDir(dir.filePath("moved")).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
};

// The moc file is included at the end because the class with Q_OBJECT is defined in this source
// file and not in a header.
TILTMEND_TEST_MAIN(RunTruthTest)
#include "tst_runtruth.moc"
