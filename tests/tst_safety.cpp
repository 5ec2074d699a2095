// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a photo whole: the verdicts on what the tools did, the properties
// of its file, and the faults that must leave it exactly as it was.

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/exiv2verdict.h"
#include "engine/jpegtranverdict.h"
#include "metadata/exifreader.h"
#include "settings/settingskeys.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"
#include "support/turntestcase.h"

namespace {

// Uses lstat(), so a symbolic link is described itself and not the file it leads to. The word
// struct is needed because stat is also the name of a function.
struct stat statOf(const QString &path)
{
    // Set to zero first, so a path that cannot be read gives zeros instead of random values.
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// An attribute that is missing and one longer than 256 bytes both come back empty, since
// getxattr() reports either as an error.
QByteArray attribute(const QString &path, const char *name)
{
    char value[256] = {};
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    // The value has no closing zero byte, so its length must be taken from the call.
    return size < 0 ? QByteArray() : QByteArray(value, int(size));
}

// Joins both output streams, standard output first. The exit code is not handed back, so callers
// judge by the text.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

// Two sorts of tests: the verdict functions are fed with made-up tool results, and real photos are
// turned through trace in the folder dir, both inherited. The private filesIn() hides the free
// function of that name, hence the leading colons in its body.
class SafetyTest : public TurnTestCase
{
    Q_OBJECT

    QStringList filesIn() const { return ::filesIn(dir->path()); }

private slots:
    // The rows pair an exit code with what jpegtran writes to standard error. The verdict must
    // pick out the one telling line as its words and drop the banner and the steps around it.
    void jpegtranVerdicts_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("standardError");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("words");
        // Banner and steps are what the tool writes when nothing is wrong. They are put in front
        // of the telling line to show that they neither hide it nor end up in the words.
        const QString banner = "libjpeg-turbo version 2.1.5 (build 20230203)\nCopyright (C) "
                               "2009-2023 D. R. Commander\n\nEmulating The Independent JPEG "
                               "Group's software, version 6b  27-Mar-1998\n\n";
        const QString steps = "Start of Image\nMiscellaneous marker 0xe1, length 192\nDefine "
                              "Huffman Table 0x00\nStart Of Frame 0xc0: width=320, height=240, "
                              "components=3\n    Component 1: 2hx2v q=0\n";
        QTest::newRow("turned") << 0 << banner + steps + "End Of Image\n"
                                << int(JpegtranVerdict::Turned) << "";
        // Exit code 2 stands for a warning and does not settle the matter. Lost image data makes
        // the result Incomplete, while the harmless warning further down, with the same code, is
        // just Warned.
        QTest::newRow("premature end")
            << 2 << banner + steps + "Premature end of JPEG file\n"
            << int(JpegtranVerdict::Incomplete) << "Premature end of JPEG file";
        QTest::newRow("corrupt data")
            << 2 << steps + "Corrupt JPEG data: 112 extraneous bytes before marker 0xd9\n"
            << int(JpegtranVerdict::Incomplete)
            << "Corrupt JPEG data: 112 extraneous bytes before marker 0xd9";
        QTest::newRow("harmless warning")
            << 2 << banner + "Invalid SOS parameters for sequential JPEG\n"
            << int(JpegtranVerdict::Warned) << "Invalid SOS parameters for sequential JPEG";
        // Exit code 1 is shared as well: a full disk and a turn that would not be perfect are told
        // apart by their text alone.
        QTest::newRow("disk full")
            << 1 << banner + "Output file write error --- out of disk space?\n"
            << int(JpegtranVerdict::DiskFull) << "Output file write error --- out of disk space?";
        QTest::newRow("imperfect")
            << 1 << "jpegtran: transformation is not perfect\n"
            << int(JpegtranVerdict::Imperfect) << "jpegtran: transformation is not perfect";
    }

    void jpegtranVerdicts()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, standardError);
        const JpegtranVerdict verdict =
            judgeJpegtran(QProcess::NormalExit, exitCode, standardError);
        QTEST(int(verdict.kind), "kind");
        QTEST(verdict.words, "words");
        // Checked for each row with exit code 0: a crash outweighs both the code and the text,
        // even where the text reads like a success.
        QCOMPARE(judgeJpegtran(QProcess::CrashExit, 0, standardError).kind,
                 JpegtranVerdict::Crashed);
    }

    // One result is put to two judges. The file time needs the output as well as the exit code,
    // while the orientation counts as set when the tool finished with 0.
    void exiv2Verdicts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("fileTime");
        QTest::addColumn<bool>("orientationSet");
        QTest::newRow("dated") << int(ToolResult::Finished) << 0
                               << QByteArray("File 1/1: dated.jpg\nUpdating timestamp to "
                                             "2021:06:15 10:30:00\n")
                               << int(FileTimeVerdict::Set) << true;
        QTest::newRow("no date (exit 253)")
            << int(ToolResult::Finished) << 253 << QByteArray("File 1/1: nodate.jpg\n")
            << int(FileTimeVerdict::Failed) << false;
        // exiv2 can end with 0 and still have had no date to use. The file time is then
        // NoTimestamp and not Set, but the same result is a success for the orientation.
        QTest::newRow("no timestamp, exit 0")
            << int(ToolResult::Finished) << 0
            << QByteArray("File 1/1: a.jpg\na.jpg: Image file contains no Exif timestamp\n")
            << int(FileTimeVerdict::NoTimestamp) << true;
        QTest::newRow("not a JPEG")
            << int(ToolResult::Finished) << 1 << QByteArray("File 1/1: br.jpg\n")
            << int(FileTimeVerdict::Failed) << false;
        // The exit code is 0 here, so a judge that looked at the code alone would call a crash a
        // success.
        QTest::newRow("crashed") << int(ToolResult::Crashed) << 0 << QByteArray()
                                 << int(FileTimeVerdict::Failed) << false;
        QTest::newRow("missing") << int(ToolResult::NotStarted) << -1 << QByteArray()
                                 << int(FileTimeVerdict::NotStarted) << false;
    }

    void exiv2Verdicts()
    {
        QFETCH(int, state);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        ToolResult result;
        // The state travels through the table as a plain int, so that the enumeration need not be
        // registered with Qt, and is turned back here.
        result.state = ToolResult::State(state);
        result.exitCode = exitCode;
        result.standardOutput = output;
        QTEST(int(judgeFileTime(result)), "fileTime");
        QTEST(judgeOrientationSet(result), "orientationSet");
    }

    void diskFullIsSaidAsSuch_data()
    {
        QTest::addColumn<int>("trailer");
        QTest::addColumn<bool>("mark");
        QTest::newRow("no room for the turned image") << 0 << false;
        // The turned image fits; what follows it in the photo does not.
        QTest::newRow("no room for what follows the image") << 256 * 1024 << false;
        QTest::newRow("no room for the marked copy") << 0 << true;
    }

    // Builds a tiny file system sized to the photo, so that writing the copy runs out of room at a
    // chosen point. The photo must keep its bytes and the message must give the true cause.
    void diskFullIsSaidAsSuch()
    {
        QFETCH(int, trailer);
        QFETCH(bool, mark);
        // A file system with room for the photo and not for its turned copy.
        QTemporaryDir place;
        const QString small = place.filePath("small");
        QVERIFY(QDir().mkpath(small));
        // Noise compresses badly and keeps the file large against the 4096-byte steps in which the
        // room is measured.
        QImage noise(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        QByteArray photoBytes = encodeJpeg(noise, cameraExifSegment(6));
        // Taken before the trailer is added, as it needs the size of the image alone. For an image
        // of 50000 bytes without a trailer, the room is (12 + 2) * 4096 = 57344: the photo fits, a
        // second one does not. With the trailer it is 90 * 4096 = 368640. The photo takes 77 of
        // the 90 pages, and the 13 left hold the turned image but not its trailer.
        const int room = trailer > 0 ? 2 * photoBytes.size() : photoBytes.size();
        // The values run from 1 to 251, so the trailer never holds the byte 255 that begins a JPEG
        // marker.
        for (int i = 0; i < trailer; ++i)
            photoBytes += char(i * 7 % 251 + 1);
        const QString size = QString("size=%1").arg(((room + trailer) / 4096 + 2) * 4096);
        // mount is silent when it succeeds, but also when it could not be started at all. So
        // findmnt has to confirm that the place really is a tmpfs; otherwise the photo would lie
        // on a disk with plenty of room.
        if (run("mount", {"-t", "tmpfs", "-o", size, "tmpfs", small}).contains("mount") ||
            !run("findmnt", {small}).contains("tmpfs"))
            QSKIP("no small file system can be mounted here");
        const QString path = small + "/photo.jpg";
        writeFile(path, photoBytes);
        if (mark)
            trace->markUpright(path);
        else
            trace->turn(path, 90);
        const QString output = trace->mainOutput();
        // Compared while the file system is still mounted, as its files are gone after the
        // unmount. The result is kept and checked later, because a failing check leaves the
        // function at once and would leave the mount behind.
        const bool unchanged = readFile(path) == photoBytes;
        run("umount", {small});
        QVERIFY(unchanged);
        QVERIFY2(output.contains("Not rotated: no space left on the device for the turned copy "
                                 "of " +
                                 path + "; it is left as it was."),
                 qPrintable(output));
        QVERIFY(!output.contains("Unicode/international"));
        // A copy begun elsewhere must be cleared away as well when the disk is full.
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(trace->session.failedCount(), 1);
    }

    // A turned photo is a new file put in the place of the old one, so its mode, owner, attributes
    // and access list have to be carried over one by one. The modification time is the exception.
    void keepsWhatTheFileCarries()
    {
        const QString path = photo("photo.jpg");
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // 6 is the length of "Summer" without its closing zero byte, and 0 allows the attribute to
        // be created or replaced.
        QCOMPARE(::setxattr(QFile::encodeName(path).constData(), "user.album", "Summer", 6, 0), 0);
        const bool haveAcl = run("setfacl", {"-m", "u:65534:r", path}).isEmpty();
        // Giving a file to another user takes root. Without it the owner checks below still run,
        // but with the user's own ids.
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        const QDateTime taken = QDateTime::fromString("2019-03-04T05:06:07.123", Qt::ISODateWithMs);
        {
            // Qt sets the time through an open file. The inner block closes it again before the
            // photo is turned.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(taken, QFileDevice::FileModificationTime));
        }
        // Taken after the last change to the photo, since setting an access list can alter the
        // group bits of the mode.
        const struct stat before = statOf(path);
        // One second earlier, because the file system's time stamps can lag a little behind the
        // clock.
        const QDateTime turnStarted = QDateTime::currentDateTime().addSecs(-1);

        trace->turn(path, 90);

        QCOMPARE(orientationOf(path), quint16(1));
        const struct stat after = statOf(path);
        QVERIFY(after.st_ino != before.st_ino); // it was replaced
        // The mask keeps the permission bits with setuid, setgid and sticky, and leaves out the
        // file type.
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        // A changed file has the time of its change: thumbnail caches and
        // backups go by it.
        QVERIFY(QFileInfo(path).lastModified() >= turnStarted);
        QCOMPARE(attribute(path, "user.album"), QByteArray("Summer"));
        // -n prints ids as numbers, so the entry reads 65534 on systems that have a name for that
        // user too.
        if (haveAcl)
            QVERIFY(run("getfacl", {"-cn", path}).contains("user:65534:r--"));
        else
            QWARN("setfacl is missing: the ACL was not checked");
        QCOMPARE(trace->session.failedCount(), 0);
    }

    void symlinkTurnsItsTargetAndStays_data()
    {
        QTest::addColumn<bool>("found");
        QTest::newRow("given") << false;
        QTest::newRow("found in a folder: skipped") << true;
    }

    // A link given by hand is followed and the file behind it is turned. The same link met while
    // going through a folder is passed over.
    void symlinkTurnsItsTargetAndStays()
    {
        QFETCH(bool, found);
        QDir(dir->path()).mkdir("real");
        QDir(dir->path()).mkdir("links");
        const QString target = photo("real/photo.jpg");
        const QByteArray original = readFile(target);
        // Worked out before the turn, since the target's pixels are different afterwards.
        const QImage expected = storedPixels(target).transformed(QTransform().rotate(90));
        const QString link = dir->filePath("links/link.jpg");
        QVERIFY(QFile::link(target, link));

        if (found) {
            // A link in a folder may lead anywhere: the run writes nothing outside its tree.
            trace->runFolder(dir->filePath("links"));
            QCOMPARE(readFile(target), original);
            QVERIFY(trace->detailedOutput().contains("Skipped " + link + ": a symbolic link"));
            // Skipping a link is a decision and not a failure, so the count stays at 0.
            QCOMPARE(trace->session.failedCount(), 0);
        } else {
            trace->turn(link, 90);
            QCOMPARE(orientationOf(target), quint16(1));
            // The turn is lossless, but decoding turned blocks can round a little differently, so
            // a difference of up to 3 is let pass.
            QVERIFY(maxDifference(storedPixels(target), expected) <= 3);
        }

        // Putting the copy in the place of the given path would have swapped the link for a plain
        // file. It has to be a link still, with the same target, and alone in its folder.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(QDir(dir->filePath("links")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"link.jpg"});
    }

    void refusedPhotosStayAsTheyWere_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("hard link") << "hard link"
                                   << "has other hard links";
        QTest::newRow("read-only") << "read-only"
                                   << "is read-only.";
    }

    // Replacing the file would cut the tie between two hard-linked names, and would get around a
    // read-only mode, which guards the contents but not the folder's entry. Both are refused
    // beforehand.
    void refusedPhotosStayAsTheyWere()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        const QString path = photo("photo.jpg");
        if (fault == "hard link")
            QCOMPARE(::link(QFile::encodeName(path).constData(),
                            QFile::encodeName(dir->filePath("other.jpg")).constData()),
                     0);
        else
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QByteArray before = readFile(path);

        trace->turn(path, 90);

        // The message must name the photo and go straight on to the reason.
        QVERIFY2(trace->mainOutput().contains("Not rotated: " + path + ' ' + message),
                 qPrintable(trace->mainOutput()));
        QCOMPARE(readFile(path), before);
        QCOMPARE(trace->session.failedCount(), 1);
        QVERIFY(filesIn().filter(".tiltmend-").isEmpty());
    }

    // Everybody may write to the folder, so the other user could replace the photo by renaming a
    // copy over it. The new file would then belong to that user, which is why the run must refuse.
    void anotherUsersPhotoIsNotReplaced()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to run the program as another user");
        // Root's photo in a folder that everybody may write.
        QFile::setPermissions(dir->path(), QFileDevice::Permissions(0x7777));
        const QString path = photo("photo.jpg");
        const QByteArray before = readFile(path);
        QProcess process;
        // setpriv drops the user, the group and the extra groups and then becomes the program, so
        // the exit code read below is the program's.
        process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", TILTMEND_EXE,
                                  "--console", dir->path()});
        QVERIFY(process.waitForFinished(20000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(output.contains("belongs to another user or group"), qPrintable(output));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(readFile(path), before);
        QCOMPARE(statOf(path).st_uid, uid_t(0));
    }

    void failedResetUndoesTheTurn()
    {
        useTool("exiv2", "echo 'exiv2: cannot write' >&2; exit 1");
        const QString path = dir->filePath("refused.jpg");
        writeFile(path, encodeJpeg(quarterPattern(64, 48), brokenSubDirectorySegment(6)));
        // Confirms what the test rests on: Qt still reads a quarter turn from this photo, while
        // parseExif() calls the same bytes corrupt. If either changed, the photo would no longer
        // be the odd case meant here.
        QCOMPARE(QImageReader(path).transformation(), QImageIOHandler::TransformationRotate90);
        ExifRecord record;
        QCOMPARE(parseExif(reinterpret_cast<const uchar *>(readFile(path).constData()),
                           quint32(readFile(path).size()), record),
                 int(ExifCorrupt));
        const QByteArray before = readFile(path);

        // The angle comes from the program's own look at the photo, so the test also needs that
        // look to cope with the broken Exif data.
        trace->turn(path, trace->assess(path));

        QVERIFY2(trace->mainOutput().contains("Not rotated: the orientation of " + path +
                                              " could not be reset"),
                 qPrintable(trace->mainOutput()));
        QCOMPARE(readFile(path), before);
        // The photo is alone in its folder: neither the turned image nor a working copy was left
        // beside it.
        QCOMPARE(filesIn(), QStringList{"refused.jpg"});
        QCOMPARE(trace->session.failedCount(), 1);
    }
};

TILTMEND_TEST_MAIN(SafetyTest)
#include "tst_safety.moc"
