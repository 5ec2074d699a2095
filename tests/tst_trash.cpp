// SPDX-License-Identifier: GPL-3.0-or-later
// Originals kept in the trash: where the freedesktop.org trash layout puts them,
// what trash-cli (a real client of that layout) sees of them, and an undo
// that brings them back byte for byte.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "engine/runjournal.h"
#include "engine/trash.h"
#include "support/diskimagemount.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

/// What a trash-cli command prints, run with the test's home trash.
QString trashCli(const QString &command, const QString &folder = QString(),
                 const QByteArray &input = QByteArray())
{
    // Waits for the command to end. Standard error follows standard output in the result, so a
    // failure shows in a test's message. trash-restore works on what was deleted below the current
    // folder, hence the folder parameter.
    QProcess process;
    process.setWorkingDirectory(folder.isEmpty() ? QDir::tempPath() : folder);
    process.start(command, QStringList());
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

// The last record of the newest run, or an empty one when the run has none, so the caller needs no
// check before reading a field.
TurnRecord newestRecord()
{
    const QVector<TurnRecord> records =
        RunJournal::records(RunJournal::defaultFolder(), newestJournalRun().id);
    return records.isEmpty() ? TurnRecord() : records.last();
}

} // namespace

/// $topdir/.Trash made beforehand as `how` says: "sticky" or "plain" (without
/// the sticky bit), with its folder for uid 0 another user's ("nobody's"), a
/// link ("linked"), open to others ("open"), or with its files folder a link;
/// "link": .Trash itself a link to a sticky folder.
void makeSharedTrash(const QString &root, const QString &how)
{
    // Each case but "sticky" spoils one thing and keeps the rest in order, so that a refusal can
    // have just that reason. "sticky" by itself makes no folder for uid 0.
    const QString shared = root + "/.Trash";
    const QString elsewhere = root + "/elsewhere";
    QVERIFY(QDir(root).mkdir("elsewhere"));
    QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 01777), 0);
    if (how == "link") {
        QVERIFY(QFile::link(elsewhere, shared));
        return;
    }
    QVERIFY(QDir(root).mkdir(".Trash"));
    // The mode is set apart from mkdir(), whose result depends on the umask. 0777 and 01777 differ
    // in the sticky bit alone, which keeps users from removing each other's entries.
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), how == "plain" ? 0777 : 01777), 0);
    const QString own = shared + "/0";
    if (how.endsWith("nobody's")) {
        QVERIFY(QDir(shared).mkdir("0"));
        QCOMPARE(QProcess::execute("chown", {"nobody", own}), 0);
    } else if (how.endsWith("linked")) {
        // "sticky, files linked" also ends with "linked", so the word "files" decides. Here 0 and
        // its info folder are real folders, and only files leads elsewhere.
        if (how.contains("files")) {
            QVERIFY(QDir(shared).mkpath("0/info"));
            QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0700), 0);
            QVERIFY(QFile::link(elsewhere, own + "/files"));
        } else {
            QVERIFY(QFile::link(elsewhere, own));
        }
    } else if (how.endsWith("open")) {
        QVERIFY(QDir(shared).mkdir("0"));
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0755), 0);
    }
}

// The sessions run in this process, on real folders and, where they can be mounted, disk images.
// dataHome is shared by all tests, so one that changes the home trash must leave it usable for the
// next.
class TrashTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dataHome;

private slots:
    // Set before any session runs, and inherited by the trash-cli commands, so both sides mean the
    // same home trash, dataHome/Trash.
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit()); }
    void init() { clearStores(); }

    void keptOriginalIsInTheTrashAndComesBack_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("sharedTrash"); // how $topdir/.Trash is made beforehand
        QTest::addColumn<QString>("trashFolder"); // relative to the home trash or the disk
        QTest::newRow("home trash") << "home"
                                    << ""
                                    << "Trash";
        QTest::newRow("second disk") << "ext4"
                                     << ""
                                     << ".Trash-0";
        // The one shared trash that is to be used: its folder 0 does not exist yet, and the
        // program has to make it.
        QTest::newRow("second disk, shared trash") << "ext4"
                                                   << "sticky"
                                                   << ".Trash/0";
        QTest::newRow("second disk, shared trash without the sticky bit") << "ext4"
                                                                          << "plain"
                                                                          << ".Trash-0";
        // Made by another user to steer the originals where they choose.
        QTest::newRow("second disk, another user's folder in the shared trash")
            << "ext4"
            << "sticky, nobody's"
            << ".Trash-0";
        QTest::newRow("second disk, the shared trash's folder a link") << "ext4"
                                                                       << "sticky, linked"
                                                                       << ".Trash-0";
        QTest::newRow("second disk, the shared trash's files a link") << "ext4"
                                                                      << "sticky, files linked"
                                                                      << ".Trash-0";
        QTest::newRow("second disk, the shared trash a link") << "ext4"
                                                              << "link"
                                                              << ".Trash-0";
        QTest::newRow("second disk, the shared trash's folder open to others") << "ext4"
                                                                               << "sticky, open"
                                                                               << ".Trash-0";
    }

    // One path for every row: turn the photo, find its original where the row says, let trash-list
    // confirm it, then undo and check that neither the photo nor the trash shows a trace of the
    // turn.
    void keptOriginalIsInTheTrashAndComesBack()
    {
        QFETCH(QString, disk);
        QFETCH(QString, sharedTrash);
        QFETCH(QString, trashFolder);
        // Declared before the session and so destroyed after it: the mount outlives the session's
        // use of the disk. In the home row it stays null.
        std::unique_ptr<DiskImageMount> mount;
        QTemporaryDir dir;
        QString root = dir.path();
        if (disk == "ext4") {
            mount = std::make_unique<DiskImageMount>(DiskImageMount::Kind::Ext4);
            if (!mount->mounted())
                QSKIP(qPrintable("no second disk here: " + mount->whyNot()));
            root = mount->path();
            if (!sharedTrash.isEmpty())
                makeSharedTrash(root, sharedTrash);
        }
        const QString photo = PhotoTree(root).add("photos/a.jpg", 6);
        const QByteArray original = readFile(photo);
        SessionTrace trace;
        trace.session.setAlwaysKeepOriginals(true);
        trace.runFolder(QFileInfo(photo).path());
        QCOMPARE(orientationOf(photo), quint16(1));
        const TurnRecord record = newestRecord();
        const QString base = disk == "home" ? dataHome.path() : root;
        QCOMPARE(QFileInfo(record.keptOriginal).path(), base + "/" + trashFolder + "/files");
        QCOMPARE(readFile(record.keptOriginal), original);
        QVERIFY(newestJournalRun().originalsKept);
        QVERIFY2(trashCli("trash-list").contains(photo), qPrintable(trashCli("trash-list")));

        // The spy is set up after the turning run, so it sees the undo's end alone. wait() counts
        // only a signal that comes while it waits, so the undo has to end in the event loop, after
        // undoRun() has returned.
        QSignalSpy ended(&trace.session, &RunSession::runFinished);
        trace.session.undoRun(newestJournalRun().id);
        QVERIFY(ended.wait(30000));
        QCOMPARE(readFile(photo), original);
        QVERIFY(!trashCli("trash-list").contains(photo));
        // A trash entry is a file and its .trashinfo; one left behind here would still be listed
        // with nothing to restore.
        QCOMPARE(QDir(base + "/" + trashFolder + "/info").entryList(QDir::Files), QStringList());
    }

    void trashRestoreBringsTheOriginalBack()
    {
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("b.jpg", 8);
        const QByteArray original = readFile(photo);
        SessionTrace trace;
        trace.session.setAlwaysKeepOriginals(true);
        trace.runFolder(dir.path());
        // trash-restore does not overwrite a file that exists, so the turned photo has to go
        // first.
        QVERIFY(QFile::remove(photo)); // the user prefers the original after all
        trashCli("trash-restore", dir.path(), "0\n");
        QCOMPARE(readFile(photo), original);
    }

    void secondNameLeftInTheTrashIsNoBar_data()
    {
        QTest::addColumn<bool>("leftByARun"); // else the user's own second name
        QTest::newRow("left by a run that was ended") << true;
        QTest::newRow("the user's own link") << false;
    }

    // In both rows the photo has two names when the run starts. The name in the trash came from
    // the program, so it is cleared away and the photo is turned from 6 to 1; the name beside the
    // photo is not the program's, so the photo stays at 6.
    void secondNameLeftInTheTrashIsNoBar()
    {
        QFETCH(bool, leftByARun);
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("e.jpg", 6);
        QString why;
        // What a run ended between keeping the original and replacing the photo leaves.
        const TrashEntry left = leftByARun ? keepInTrash(photo, &why) : TrashEntry();
        if (leftByARun)
            QVERIFY2(left.isValid(), qPrintable(why));
        else
            QCOMPARE(::link(QFile::encodeName(photo).constData(),
                            QFile::encodeName(dir.filePath("backup-link")).constData()),
                     0);
        SessionTrace trace;
        trace.runFolder(dir.path());
        if (!leftByARun) {
            QCOMPARE(orientationOf(photo), quint16(6)); // its other name is the user's
            return;
        }
        QVERIFY2(orientationOf(photo) == 1, qPrintable(trace.mainOutput()));
        QVERIFY(!QFileInfo::exists(left.file));
        QVERIFY(!QFileInfo::exists(left.info));
    }

    void homeTrashUnusableNoTurnElsewhere()
    {
        // A photo on the home's file system goes to the home trash or nowhere,
        // never to a new trash at the top of that file system.
        QTemporaryDir dir;
        struct stat data, photos;
        QCOMPARE(::stat(QFile::encodeName(dataHome.path()).constData(), &data), 0);
        QCOMPARE(::stat(QFile::encodeName(dir.path()).constData(), &photos), 0);
        // Two equal device numbers mean one file system, the only case in which the photo belongs
        // to the home trash.
        if (data.st_dev != photos.st_dev)
            QSKIP("the temporary folder is not on the file system of the test's home");
        const QString top = "/.Trash-" + QString::number(::getuid());
        // A machine may have this folder already, so the test compares before and after rather
        // than demanding that it is missing.
        const bool topTrashBefore = QFileInfo::exists(top);
        // Earlier tests may have left a real trash folder here; it has to go before a plain file
        // can take its name and keep the program from making one.
        QDir(dataHome.filePath("Trash")).removeRecursively();
        writeFile(dataHome.filePath("Trash"), "a file where the home trash would be");
        const QString photo = PhotoTree(dir.path()).add("d.jpg", 6);
        const QByteArray before = readFile(photo);
        SessionTrace trace;
        trace.session.setAlwaysKeepOriginals(true);
        trace.runFolder(dir.path());
        // Removed before the checks, since a failing check returns at once and would leave the
        // home trash blocked for later tests.
        QFile::remove(dataHome.filePath("Trash"));
        QCOMPARE(readFile(photo), before);
        QVERIFY2(trace.mainOutput().contains("its original cannot be kept in the trash"),
                 qPrintable(trace.mainOutput()));
        QCOMPARE(trace.session.exitCode(), 1);
        QCOMPARE(QFileInfo::exists(top), topTrashBefore);
    }

    void noTrashNoTurn()
    {
        // exFAT keeps no second name for a file: no trash on it can take the original.
        DiskImageMount card;
        if (!card.mounted())
            QSKIP(qPrintable("no exFAT card here: " + card.whyNot()));
        const QString photo = PhotoTree(card.path()).add("c.jpg", 6);
        const QByteArray before = readFile(photo);
        SessionTrace trace;
        // With this set, a photo whose original cannot be kept is not turned; the next test leaves
        // it out on the same kind of card and gets the turn.
        trace.session.setAlwaysKeepOriginals(true);
        trace.runFolder(card.path());
        QCOMPARE(readFile(photo), before);
        QVERIFY2(trace.mainOutput().contains("its original cannot be kept in the trash (its drive "
                                             "keeps no second name for a file"),
                 qPrintable(trace.mainOutput()));
        QCOMPARE(trace.session.exitCode(), 1);
        // QDir::Hidden makes a leftover dot file count too, so a refused turn must leave no
        // working copy at the top of the card. Folders are not listed.
        QCOMPARE(QDir(card.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"c.jpg"});
    }

    void trimmedPhotoWithoutATrashIsTurnedAndSaid()
    {
        // With the defaults a turn that trims keeps its original; where the drive
        // cannot, the photo is turned as asked, and said to be for good.
        DiskImageMount card;
        if (!card.mounted())
            QSKIP(qPrintable("no exFAT card here: " + card.whyNot()));
        const QString photo = card.path() + "/odd.jpg";
        // The test needs a size whose edges the turn has to trim, here 40 by 24, so it encodes
        // this photo itself.
        writeFile(photo, encodeJpeg(quarterPattern(40, 24), cameraExifSegment(6), 80));
        SessionTrace trace;
        QSignalSpy results(&trace.session, &RunSession::photoResult);
        trace.runFolder(card.path());
        QCOMPARE(orientationOf(photo), quint16(1));
        QVERIFY2(trace.mainOutput().contains("odd.jpg cannot be taken back: its edges were "
                                             "trimmed and its original cannot be kept"),
                 qPrintable(trace.mainOutput()));
        // Checked before results[0] is read, as a failing check leaves the function. The first
        // index picks the signal, the second its argument.
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0][0].value<PhotoResult>().kind, PhotoResult::ForGood);
        // With no kept original in the record, an undo has nothing to bring back.
        QVERIFY(newestRecord().keptOriginal.isEmpty());
    }
};

TILTMEND_TEST_MAIN(TrashTest)
#include "tst_trash.moc"
