// SPDX-License-Identifier: GPL-3.0-or-later
// Turns that cannot be done: refusals of jpegtran, broken and incomplete photos,
// and the faults of tools the real ones cannot be made to show (stand-in
// scripts). The photo stays exactly as it was and the words say why.

#include <atomic>
#include <csignal>
#include <thread>

#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

#include "engine/phototurner.h"
#include "session/reasonwords.h"
#include "settings/settingskeys.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/probe.h"
#include "support/testapp.h"
#include "support/turntestcase.h"

namespace {

// A jpegtran that cannot open paths with characters outside ASCII, as on a
// system whose code page lacks them.
const QByteArray asciiOnlyJpegtran = "for a in \"$@\"; do\n"
                                     "  if printf '%s' \"$a\" | LC_ALL=C grep -q '[^ -~]'; then\n"
                                     "    echo \"jpegtran: can't open $a\" >&2; exit 1\n"
                                     "  fi\n"
                                     "done\n"
                                     "exec /usr/bin/jpegtran \"$@\"";

} // namespace

// A photo goes into dir, a script may take jpegtran's place through useTool, a turn is asked for,
// and the words, the bytes on disk and the folder's listing are then compared with what was there
// before. The reference bytes have to be read before the turn, since the photo is turned in place.
// The listing shows a work file left behind, and copiesLeftInTemp does the same for the retry made
// on a copy. The fixtures trace, dir and tools are inherited from TurnTestCase.
class TurnFaultsTest : public TurnTestCase
{
    Q_OBJECT

private slots:
    void imperfectTransformAdvises()
    {
        // The refusal depends on this option, which has to be stored before the turn; the advice
        // expected below is to uncheck it.
        OptionsStore().setValue(SettingsKeys::perfect, true);
        // 75 is no multiple of 8 (9 * 8 + 3), so the bottom row of blocks is cut off. A quarter
        // turn would move it to an edge where JPEG cannot store partial blocks, and that makes the
        // transformation imperfect.
        const QString path = photo("odd.jpg", 6, QSize(100, 75));
        const QByteArray before = readFile(path);
        trace->turn(path, 90);
        const QString output = trace->mainOutput();
        // jpegtran's own words stand between the failure and the advice.
        QVERIFY2(output.contains(QRegularExpression(
                     "Oops, jpegtran says: Failure\n[^\n]*transformation is not perfect\nThis "
                     "error is due to non-standard metadata.\nUncheck the option \"Require "
                     "perfect metadata for rotation\" in Preferences to rotate also files with "
                     "such metadata.")),
                 qPrintable(output));
        // A copy under a plain name has the same size and would be refused again, so this failure
        // must not lead to the retry and its talk of file names.
        QVERIFY(!output.contains("Unicode/international"));
        QVERIFY(trace->detailedOutput().contains("transformation is not perfect"));
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesIn(dir->path()), QStringList{"odd.jpg"});
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(trace->session.turnedCount(), 0);
    }

    void incompletePhotoIsLeftAsItWas()
    {
        // libjpeg treats a missing end as a warning only: jpegtran fills up the rest and still
        // writes an output file. Taking that file would replace the photo with a partly grey one,
        // so the warning has to count as a failure here.
        const QString path = dir->filePath("damaged.jpg");
        // Busy detail compresses badly, so image data rather than metadata makes up the bulk of
        // the file, and the cut below falls inside it.
        QImage noise(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y,
                               qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 5) % 256));
        const QByteArray whole = encodeJpeg(noise, cameraExifSegment(6));
        // Multiplying first matters in whole numbers: 100 * 2 / 3 keeps 66 bytes, while 100 * (2 /
        // 3) would keep none.
        writeFile(path, whole.left(whole.size() * 2 / 3));
        const QByteArray before = readFile(path);
        trace->turn(path, 90);
        const QString output = trace->mainOutput();
        QVERIFY2(output.endsWith("Not rotated: " + path +
                                 " is incomplete or damaged, so it is left as it is. jpegtran "
                                 "says: Premature end of JPEG file"),
                 qPrintable(output));
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesIn(dir->path()), QStringList{"damaged.jpg"});
        QCOMPARE(trace->session.turnedCount(), 0);
        QCOMPARE(trace->session.failedCount(), 1);
    }

    void crashLeavesThePhoto()
    {
        // $$ is the script's own shell, so the tool ends by a signal and not with an exit code.
        // That is what sets a crash apart from a refusal.
        useTool("jpegtran", "kill -SEGV $$");
        const QString path = photo("photo.jpg", 6);
        const QByteArray before = readFile(path);
        trace->turn(path, 90);
        QCOMPARE(trace->mainOutput(),
                 "\nNot rotated, jpegtran crashed: " + path + " is left as it was.");
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesIn(dir->path()), QStringList{"photo.jpg"});
    }

    void toolThatDoesNotFinishIsSaidSo()
    {
        // A jpegtran that hangs, or is stopped: not a crash.
        useTool("jpegtran", "exec sleep 30");
        const QString path = photo("photo.jpg", 6);
        const QByteArray before = readFile(path);
        RunOptions options;
        // The limit of 1000 ms reappears as "1 second(s)" in the words. It is far below the
        // script's 30 seconds, so the limit is what ends the tool. Through exec the sleep takes
        // over the shell's process, and ending that process leaves no child running.
        options.toolTimeoutMs = 1000;
        // The turner is called without the session in order to pass its own options, so the words
        // are made here from the last note of the outcome.
        const TurnOutcome outcome = PhotoTurner(options).turn({path, 90, 1});
        QCOMPARE(outcome.result, TurnOutcome::NotTurned);
        QCOMPARE(ReasonWords::notRotatedText(outcome.notes.last()),
                 "Not rotated: jpegtran did not finish within 1 second(s), so it was ended; " +
                     path + " is left as it was.");
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesIn(dir->path()), QStringList{"photo.jpg"});
    }

    // The script remembers the previous argument to find the work file: with "-outfile w.jpg",
    // previous is "-outfile" when the argument is w.jpg, so out becomes w.jpg. After the real
    // jpegtran has succeeded, a folder takes that file's place. A folder cannot be opened for
    // writing even by root, whom permission bits would not stop. Calls without -outfile pass
    // through unchanged.
    void workFileThatCannotBeCompletedLeavesThePhoto()
    {
        // jpegtran succeeds, but what it wrote cannot be opened to be made complete.
        useTool("jpegtran", "out=; previous=\n"
                            "for argument in \"$@\"; do\n"
                            "  [ \"$previous\" = -outfile ] && out=$argument; previous=$argument\n"
                            "done\n"
                            "/usr/bin/jpegtran \"$@\" || exit $?\n"
                            "[ -z \"$out\" ] || { rm -f \"$out\" && mkdir \"$out\"; }");
        const QString path = photo("photo.jpg", 6);
        const QByteArray before = readFile(path);
        trace->turn(path, 90);
        QVERIFY2(trace->mainOutput().contains(
                     "succeeded but the photo could not be replaced; it is unchanged."),
                 qPrintable(trace->mainOutput()));
        QCOMPARE(readFile(path), before);
        QCOMPARE(trace->session.turnedCount(), 0);
        QCOMPARE(trace->session.failedCount(), 1);
    }

    // With the perfect option on, an imperfect turn is refused without a retry. The second row
    // makes sure that a refused name is still retried under that option.
    void refusedNameIsRetriedOnACopy_data()
    {
        QTest::addColumn<bool>("perfect");
        QTest::newRow("perfect off") << false;
        QTest::newRow("perfect on") << true;
    }

    void refusedNameIsRetriedOnACopy()
    {
        QFETCH(bool, perfect);
        OptionsStore().setValue(SettingsKeys::perfect, perfect);
        useTool("jpegtran", asciiOnlyJpegtran);
        const QString path = photo(QString::fromUtf8("fot\xc3\xb3-\xc3\xbc.jpg"), 6);
        // Read before the turn, which overwrites these pixels. With the y axis pointing down,
        // rotate(90) turns clockwise, as the turn does.
        const QImage expected = storedPixels(path).transformed(QTransform().rotate(90));

        trace->turn(path, 90);

        const QString output = trace->mainOutput();
        QVERIFY2(output.contains("Unicode/international characters in file name " + path),
                 qPrintable(output));
        QVERIFY(
            output.contains(QString::fromUtf8("Rotating 90° \u293E CW\nfot\xc3\xb3-\xc3\xbc.jpg")));
        // The first attempt did fail, but the copy succeeded, so neither the output nor the
        // failure count may show it.
        QVERIFY(!output.contains("Oops, jpegtran says: Failure"));
        QCOMPARE(trace->session.failedCount(), 0);
        // The turn rearranges the stored coefficients without loss, but decoding them in another
        // direction rounds differently, hence a small tolerance instead of equality.
        QVERIFY(maxDifference(storedPixels(path), expected) <= 3);
        // The pixels stand upright now; a value still at 6 would make viewers turn them once more.
        QCOMPARE(exifOf(path).orientation, quint16(1));
        QCOMPARE(filesIn(dir->path()), QStringList{QString::fromUtf8("fot\xc3\xb3-\xc3\xbc.jpg")});
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(trace->session.turnedCount(), 1);
    }

    void brokenPhotoFailsInJpegtransWords()
    {
        const QString path = dir->filePath("broken.jpg");
        // FF D8 is the marker a JPEG starts with, so jpegtran begins reading and then runs out of
        // data. The length of 20 is 2 marker bytes, 17 characters and the literal's closing zero;
        // the comparison after the turn has to use the same length.
        writeFile(path, QByteArray("\xFF\xD8 this is no image", 20));
        trace->turn(path, 180);
        const QString output = trace->mainOutput();
        // Every failure but an imperfect turn is tried once more on a plain-named copy.
        QVERIFY(output.contains("Unicode/international characters in file name"));
        QVERIFY2(output.endsWith("Rotating 180° \u293E CW\nbroken.jpg\nOops, jpegtran says: "
                                 "Failure\nPremature end of JPEG file\nJPEG datastream contains "
                                 "no image"),
                 qPrintable(output));
        // Two attempts were made, on the photo and on its copy, yet the failure is told once.
        QCOMPARE(occurrences(output, "Oops, jpegtran says: Failure"), 1);
        QCOMPARE(trace->session.failedCount(), 1);
        QCOMPARE(readFile(path), QByteArray("\xFF\xD8 this is no image", 20));
        QCOMPARE(filesIn(dir->path()), QStringList{"broken.jpg"});
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(trace->session.turnedCount(), 0);
        QCOMPARE(trace->session.failedCount(), 1);
    }

    void retriedCopyReplacesThePhotoWhole()
    {
        useTool("jpegtran", asciiOnlyJpegtran);
        const QString name = QString::fromUtf8("\xc3\xa9t\xc3\xa9.jpg");
        const QString path = photo(name, 6);
        // A file of the old swap's name is not in the way, and stays untouched.
        writeFile(dir->filePath("tmp_" + name), "in the way");

        trace->turn(path, 90);

        QCOMPARE(exifOf(path).orientation, quint16(1));
        // A swap by way of this name would have overwritten or moved the file, or failed because
        // of it.
        QCOMPARE(readFile(dir->filePath("tmp_" + name)), QByteArray("in the way"));
        QCOMPARE(filesIn(dir->path()), (QStringList{"tmp_" + name, name}));
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(trace->session.turnedCount(), 1);
    }

    void missingToolIsReportedOnce()
    {
        // Both this folder and PATH lead to the tools folder, where this test puts no jpegtran, so
        // an installed one is not found either.
        qputenv("TILTMEND_TOOLS_DIR", tools->path().toLocal8Bit());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", tools->path().toLocal8Bit());
        const QString a = photo("a.jpg", 6);
        const QString b = photo("b.jpg", 8);
        const QByteArray before = readFile(a);
        trace->turn(a, 90);
        trace->turn(b, 270);
        // PATH belongs to the whole process. It is put back before the checks because a failing
        // QCOMPARE returns at once and would leave later tests without their tools.
        qputenv("PATH", path);
        const QString expected =
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/jpegtran");
        // Comparing the whole output proves that the second photo added no line of its own.
        QCOMPARE(trace->mainOutput(), "\nCouldn't find " + expected);
        QCOMPARE(readFile(a), before);
        QCOMPARE(filesIn(dir->path()), (QStringList{"a.jpg", "b.jpg"}));
    }

    void missingExiv2IsNamedBeforeItsErrors()
    {
        // A photo without an orientation value to reset in place needs exiv2.
        useTool("jpegtran", "exec /usr/bin/jpegtran \"$@\"");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", tools->path().toLocal8Bit());
        const QString photoPath = dir->filePath("plain.jpg");
        // No EXIF segment is passed, so there is no orientation value in the file to overwrite.
        writeFile(photoPath, encodeJpeg(quarterPattern(64, 48)));
        trace->turn(photoPath, 90);
        qputenv("PATH", path);
        const QString output = trace->mainOutput();
        const QString missing =
            "Couldn't find " +
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/exiv2");
        QVERIFY2(output.contains(missing), qPrintable(output));
        // indexOf gives -1 for a text that is absent, so this also fails if the start error is
        // never reported.
        QVERIFY(output.indexOf(missing) < output.indexOf("Clear orientation start error"));
    }

    void killedWhileWritingLeavesTheOriginal()
    {
        // Twelve million pixels of noise keep jpegtran writing long enough to be caught in the
        // act.
        QImage big(4000, 3000, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < big.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(big.scanLine(y));
            for (int x = 0; x < big.width(); ++x) {
                // The unsigned product wraps at 32 bits, which is well defined, and the fixed seed
                // gives the same picture in every run.
                seed = seed * 1664525u + 1013904223u;
                line[x] = seed | 0xFF000000u;
            }
        }
        const QString path = dir->filePath("large.jpg");
        writeFile(path, encodeJpeg(big, cameraExifSegment(6), 98));
        const QByteArray before = readFile(path);

        // Kill jpegtran as soon as its output file has started to fill.
        std::atomic<bool> done{false};
        std::atomic<bool> killed{false};
        const QString folder = QFileInfo(dir->path()).canonicalFilePath(); // as the tools get it
        std::thread killer([&] {
            while (!done && !killed) {
                // The work file's name starts with a dot, so it is listed only with QDir::Hidden.
                QDirIterator work(folder, {".tiltmend-*"}, QDir::Files | QDir::Hidden);
                if (work.hasNext() && QFileInfo(work.next()).size() > 0) {
                    QDirIterator procs("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
                    while (procs.hasNext()) {
                        const QString proc = procs.next();
                        // Only ours: other suites may be turning photos at the same time.
                        const QByteArray cmdline = readFile(proc + "/cmdline");
                        // cmdline holds the program's path first and then its arguments, parted by
                        // zero bytes. The start picks out jpegtran, the work file's path picks out
                        // the one working in this folder.
                        if (cmdline.startsWith(
                                QFile::encodeName(QStandardPaths::findExecutable("jpegtran"))) &&
                            cmdline.contains(QFile::encodeName(folder + "/.tiltmend-"))) {
                            ::kill(QFileInfo(proc).fileName().toInt(), SIGKILL);
                            killed = true;
                        }
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        trace->turn(path, 90);
        // Ends the watching thread even if it found nothing to kill. The join has to come before
        // the checks: a failing one returns, and destroying a thread that is still joinable ends
        // the whole program.
        done = true;
        killer.join();

        // Without a kill the turn would simply succeed, and the checks below would say nothing
        // about an interrupted write.
        QVERIFY2(killed, "jpegtran finished before it could be killed");
        QCOMPARE(trace->mainOutput(),
                 "\nNot rotated, jpegtran crashed: " + path + " is left as it was.");
        QVERIFY(readFile(path) == before);
        QCOMPARE(filesIn(dir->path()), QStringList{"large.jpg"});
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it.
TILTMEND_TEST_MAIN(TurnFaultsTest)
#include "tst_turnfaults.moc"
