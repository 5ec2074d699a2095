// SPDX-License-Identifier: GPL-3.0-or-later
// Other programs at a photo while it is turned: a writer before, during and
// just before its replacement, and a second run. A change is never lost: the
// photo is left as the writer made it, and the words say so.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

#include "engine/photoclaim.h"
#include "engine/phototurner.h"
#include "session/reasonwords.h"
#include "support/folderrunrecorder.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"
#include "support/turntestcase.h"

class OtherWritersTest : public TurnTestCase
{
    Q_OBJECT

    QStringList filesIn() const { return ::filesIn(dir->path()); }

private slots:
    void photoChangedDuringTheTurnIsLeft()
    {
        // Another program writes to the photo while jpegtran reads it.
        useTool("jpegtran", "for a in \"$@\"; do last=$a; done\n"
                            "printf 'more' >> \"$last\"\n"
                            "exec /usr/bin/jpegtran \"$@\"");
        const QString path = photo("photo.jpg");
        trace->turn(path, 90);
        const QString output = trace->mainOutput();
        QVERIFY2(output.contains("Not rotated: " + path + " changed while it was being turned"),
                 qPrintable(output));
        QVERIFY(readFile(path).endsWith("more"));
        QCOMPARE(orientationOf(path), quint16(6));
        QCOMPARE(filesIn(), QStringList{"photo.jpg"});
        QCOMPARE(trace->session.failedCount(), 1);
    }

    void photoRewrittenInPlaceWithItsOldTimeIsKept_data()
    {
        QTest::addColumn<bool>("whileJpegtranReads");
        QTest::newRow("while jpegtran reads it") << true;
        // By a writer that had it open, after every step that makes the work
        // file whole: only the replacement is left.
        QTest::newRow("just before the replacement") << false;
    }

    void photoRewrittenInPlaceWithItsOldTimeIsKept()
    {
        // As rsync --inplace -t does: new bytes, the same size, the old time put back.
        QFETCH(bool, whileJpegtranReads);
        if (whileJpegtranReads)
            useTool("jpegtran", "for photo; do :; done\n" + rewriteInPlaceKeepingTheTime +
                                    "exec /usr/bin/jpegtran \"$@\"");
        const QString path = photo("photo.jpg");
        QByteArray rewritten = readFile(path);
        rewritten.replace(200, 3, "NEW");
        QFile writer(path);
        QVERIFY(writer.open(QIODevice::ReadWrite));
        const auto write = [&writer] {
            return writer.isOpen() && writer.seek(200) && writer.write("NEW") == 3 &&
                   writer.flush();
        };
        if (whileJpegtranReads)
            writer.close();
        PhotoTurner turner(testRunOptions());
        turner.setWriteAhead([&](const TurnRecord &) {
            if (write())
                writer.close();
            return true;
        });
        const TurnOutcome outcome = turner.turn({path, 90, 1});
        write(); // where it was not asked to write before the replacement
        QCOMPARE(readFile(path), rewritten);
        QCOMPARE(outcome.result, TurnOutcome::NotTurned);
        const auto failure =
            std::find_if(outcome.notes.begin(), outcome.notes.end(),
                         [](const TurnNote &note) { return note.kind == TurnNote::NotRotated; });
        QVERIFY(failure != outcome.notes.end());
        QCOMPARE(ReasonWords::notRotatedText(*failure),
                 "Not rotated: " + path +
                     " changed while it was being turned, so it is left "
                     "as it is now.");
        QCOMPARE(filesIn(), QStringList{"photo.jpg"});
    }

    void writerThatOpensThePhotoBeforeItsReplacementIsNotLost()
    {
        // A writer opens the photo just before it would be replaced and writes
        // into what it opened a moment later.
        const QString path = photo("photo.jpg");
        QByteArray rewritten = readFile(path);
        rewritten.replace(200, 3, "NEW");
        QProcess writer;
        PhotoTurner turner(testRunOptions());
        turner.setWriteAhead([&](const TurnRecord &) {
            writer.start("sh", {"-c",
                                "exec 3<>\"$1\"; sleep 0.4\n"
                                "printf NEW | dd of=/dev/fd/3 bs=1 seek=200 conv=notrunc "
                                "2>/dev/null",
                                "sh", path});
            writer.waitForStarted();
            QThread::msleep(200);
            return true;
        });
        const TurnOutcome outcome = turner.turn({path, 90, 1});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(readFile(path), rewritten);
        QCOMPARE(outcome.result, TurnOutcome::NotTurned);
        QCOMPARE(filesIn(), QStringList{"photo.jpg"});
    }

    void claimsExcludeEachOther()
    {
        const QString path = photo("photo.jpg");
        const QString link = dir->filePath("link.jpg");
        QVERIFY(QFile::link(path, link));
        PhotoClaim first(path);
        QCOMPARE(first.status(), PhotoClaim::Status::Claimed);
        QCOMPARE(PhotoClaim(link).status(), PhotoClaim::Status::Busy);
        QVERIFY(first.unchanged());
        // Its change time moved: whatever did that may have rewritten it too.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        QVERIFY(!first.unchanged());
        QCOMPARE(PhotoClaim(dir->filePath("none.jpg")).status(), PhotoClaim::Status::Unreadable);
    }

    void twoProcessesTurnEachPhotoOnce()
    {
        // jpegtran made slow, so that the two runs overlap photo after photo.
        useTool("jpegtran", "sleep 0.05; exec /usr/bin/jpegtran \"$@\"");
        QStringList paths;
        for (int i = 0; i < 24; ++i)
            paths << photo(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        const QImage expected = storedPixels(paths.first()).transformed(QTransform().rotate(90));

        QProcess first;
        QProcess second;
        first.start(TILTMEND_EXE, {"--console", dir->path()});
        QTest::qWait(150);
        second.start(TILTMEND_EXE, {"--console", dir->path()});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        const QString output = QString::fromUtf8(first.readAllStandardOutput()) +
                               QString::fromUtf8(second.readAllStandardOutput());

        for (const QString &path : paths) {
            QCOMPARE(orientationOf(path), quint16(1));
            QVERIFY2(maxDifference(storedPixels(path), expected) <= 3, qPrintable(path));
        }
        QCOMPARE(filesIn().filter(".tiltmend-"), QStringList());
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(output.contains("another run is turning it"));
    }
};

TILTMEND_TEST_MAIN(OtherWritersTest)
#include "tst_otherwriters.moc"
