// SPDX-License-Identifier: GPL-3.0-or-later
// A camera's card: exFAT keeps coarse times and no true change time, and sets
// a file time left out of a change to now. What a turn on it must get right.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "engine/photoclaim.h"
#include "engine/singlename.h"
#include "folders/folderlook.h"
#include "folders/runentries.h"
#include "settings/settingskeys.h"
#include "support/consoleprogram.h"
#include "support/diskimagemount.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"
#include "support/turntestcase.h"

// Turns photos on a mounted exFAT disk image and checks the bytes left on it, the messages and the
// counts. The image is mounted once before the first test, and a failed mount skips the whole
// class, even the table of type names that needs no card. A test that wants a photo replaces the
// shared folder with a new one on the card, so paths from an earlier test are dead by then. Turns
// inside the process go through the inherited trace, while dry and real runs of the program go
// through the console.
class ExfatTest : public TurnTestCase
{
    Q_OBJECT

    std::unique_ptr<DiskImageMount> card;
    // Must go before the card does: removing the directory needs the image still mounted. Being
    // declared after the card, it is also destroyed first.
    std::unique_ptr<QTemporaryDir> folder;
    ConsoleProgram console{TILTMEND_EXE};

    /// A photo on the card, as photo() makes one.
    QString cardPhoto(const QString &name)
    {
        // The new directory is made before the old one is deleted along with its photo, so a
        // returned path is good only until the next replacement.
        folder = std::make_unique<QTemporaryDir>(card->path() + "/DCIM-XXXXXX");
        const QString path = folder->filePath(name);
        writeFile(path, encodeJpeg(quarterPattern(64, 48), cameraExifSegment(6)));
        return path;
    }

    /// Rewrites three bytes of `path` in place and puts its old times back, as
    /// rsync --inplace -t does.
    static void rewriteKeepingTheTime(const QString &path)
    {
        QProcess shell;
        // The second "sh" becomes $0 and the path $1, so a path with spaces or quotes reaches the
        // script whole, without escaping.
        shell.start("sh", {"-c", "photo=$1\n" + QString::fromUtf8(rewriteInPlaceKeepingTheTime),
                           "sh", path});
        // A failure here only leaves this helper. The calling test is marked as failed but runs
        // on.
        QVERIFY(shell.waitForFinished(10000) && shell.exitCode() == 0);
    }

private slots:
    void initTestCase()
    {
        card = std::make_unique<DiskImageMount>();
        if (!card->mounted())
            QSKIP(qPrintable("no exFAT card to test on: " + card->whyNot()));
    }

    void cleanupTestCase()
    {
        // Deletes the photos first, as an unmounted card can no longer be written to.
        folder.reset();
        card.reset();
    }

    void claimTellsARewriteByTheBytes()
    {
        const QString path = cardPhoto("IMG_0001.JPG");
        const PhotoIdentity before = identityOf(path);
        PhotoClaim claim(path);
        // The claim must hold on the untouched file, or its failure after the rewrite would prove
        // nothing.
        QVERIFY(claim.unchanged());
        rewriteKeepingTheTime(path);
        // Checks the premise: with the identity the same before and after, only the content can
        // give the rewrite away.
        QVERIFY2(identityOf(path) == before, "the card's times tell the rewrite after all");
        QVERIFY(!claim.unchanged());
    }

    void rewriteDuringTheTurnIsKept()
    {
        const QString path = cardPhoto("IMG_0002.JPG");
        useTool("jpegtran", "for photo; do :; done\n" + rewriteInPlaceKeepingTheTime +
                                "exec /usr/bin/jpegtran \"$@\"");
        // Three bytes at offset 200 give way to three others, so the length stays the same and
        // cannot betray the rewrite.
        QByteArray rewritten = readFile(path);
        rewritten.replace(200, 3, "NEW");
        trace->turn(path, 90);
        QCOMPARE(readFile(path), rewritten);
        QVERIFY2(trace->mainOutput().contains("Not rotated: " + path +
                                              " changed while it was being turned"),
                 qPrintable(trace->mainOutput()));
        // Hidden files are listed too, so that a leftover working file with a leading dot would be
        // noticed.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"IMG_0002.JPG"});
        QCOMPARE(trace->session.failedCount(), 1);
    }

    void fileTimeIsThePhotosDate()
    {
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, true);
        const QString path = cardPhoto("IMG_0003.JPG");
        trace->turn(path, 90);
        // A local time on a whole minute, which the card's coarse times can hold exactly, so the
        // comparison below needs no tolerance.
        const QDateTime taken(QDate(2021, 6, 15), QTime(10, 30));
        // Shows that the photo really was turned, so the date checked next is that of the new
        // file.
        QCOMPARE(orientationOf(path), quint16(1));
        QCOMPARE(QFileInfo(path).lastModified(), taken);
        QVERIFY2(trace->detailedOutput().contains("Restored file date to EXIF date value: " +
                                                  taken.toString(Qt::TextDate)),
                 qPrintable(trace->detailedOutput()));
    }

    void trimmedPhotosThatCannotComeBackAreForeseen()
    {
        // Keeping originals off, as by default: a trimmed turn keeps its original
        // in the trash, which a card without hard links cannot.
        folder = std::make_unique<QTemporaryDir>(card->path() + "/DCIM-XXXXXX");
        // Neither side is a multiple of 8: 70 is 8 * 8 + 6 and 50 is 6 * 8 + 2. A lossless turn
        // moves whole blocks, so the odd edges are lost. The 64 x 48 photo beside it has no such
        // remainder.
        const QString odd = folder->filePath("IMG_0005.JPG");
        writeFile(odd, encodeJpeg(quarterPattern(70, 50), cameraExifSegment(6)));
        writeFile(folder->filePath("IMG_0006.JPG"),
                  encodeJpeg(quarterPattern(64, 48), cameraExifSegment(6)));

        const std::atomic<bool> go{false};
        const FolderContents look =
            lookThrough(folder->path(), photoNamePatterns(), RunOptions(), go);
        // Both photos count as turnable, and the one to be trimmed is counted a second time as
        // beyond taking back.
        QCOMPARE(look.toTurn, 2);
        QCOMPARE(look.forGood, 1);

        // Comes before the real run, which changes the photos it would report on.
        const ConsoleProgram::Result dry = console.run({"-c", "--dry-run", folder->path()});
        QVERIFY2(dry.out.contains(odd + " could not be taken back once turned: its edges would be "
                                        "trimmed"),
                 qPrintable(dry.out));
        QVERIFY2(dry.out.contains("1 of them could not be taken back once turned") &&
                     dry.out.contains("Give --force to leave them instead."),
                 qPrintable(dry.out));
        const ConsoleProgram::Result real = console.run({"-c", folder->path()});
        QVERIFY2(real.out.contains(odd + " cannot be taken back: its edges were trimmed"),
                 qPrintable(real.out));
        // Exactly one, so the evenly sized photo got no such warning.
        QCOMPARE(occurrences(real.out, "cannot be taken back: its edges were trimmed"), 1);
    }

    void fileSystemTypesWithOneName_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("oneName");
        QTest::newRow("Linux vfat") << QByteArray("vfat") << true;
        // Linux and Windows spell the same type differently, so both spellings are listed.
        QTest::newRow("Linux exfat") << QByteArray("exfat") << true;
        QTest::newRow("Windows FAT32") << QByteArray("FAT32") << true;
        QTest::newRow("Windows exFAT") << QByteArray("exFAT") << true;
        QTest::newRow("NTFS") << QByteArray("NTFS") << false;
        QTest::newRow("ext4") << QByteArray("ext4") << false;
        // This name tells how the drive is mounted, not which file system lies behind it, so the
        // answer expected is no.
        QTest::newRow("FUSE, unknown") << QByteArray("fuseblk") << false;
    }

    void fileSystemTypesWithOneName()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, oneName);
        QCOMPARE(typeKeepsOneName(type), oneName);
    }

    void dryRunForeseesThatNoOriginalCanBeKept()
    {
        const QString path = cardPhoto("IMG_0004.JPG");
        QVERIFY(keepsOneNameOnly(path));
        // The counter-check needs a temporary directory on a file system with hard links.
        QVERIFY(!keepsOneNameOnly(QDir::tempPath()));
        const QByteArray before = readFile(path);
        const QStringList run{"-c", "--keep-originals", folder->path()};
        const ConsoleProgram::Result dry = console.run(QStringList{"--dry-run"} + run);
        const ConsoleProgram::Result real = console.run(run);
        // Compared after both runs: the refused real run must leave the photo as untouched as the
        // dry one.
        QCOMPARE(readFile(path), before);
        const QString refusal = "its original cannot be kept in the trash (its drive keeps no "
                                "second name for a file (no hard links))";
        QVERIFY2(real.out.contains(refusal), qPrintable(real.out));
        QVERIFY2(dry.out.contains(refusal), qPrintable(dry.out));
        QVERIFY2(dry.out.contains("1 photo(s) would not be rotated"), qPrintable(dry.out));
        QVERIFY2(dry.out.contains("0 photo(s) would be turned"), qPrintable(dry.out));
        // A script that tries a dry run first can rely on getting the same exit code.
        QCOMPARE(dry.exitCode, real.exitCode);

        const std::atomic<bool> go{false};
        RunOptions keeping;
        keeping.keepOriginals = true;
        const FolderContents look = lookThrough(folder->path(), photoNamePatterns(), keeping, go);
        // The look through the folder must agree with the console: the photo moves from the
        // turnable count to the other one, and is not in both.
        QCOMPARE(look.cannot, 1);
        QCOMPARE(look.toTurn, 0);
    }
};

TILTMEND_TEST_MAIN(ExfatTest)
#include "tst_exfat.moc"
