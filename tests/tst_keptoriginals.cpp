// SPDX-License-Identifier: GPL-3.0-or-later
// Originals kept in the trash, on every platform (on Windows the Recycle Bin,
// under Wine the desktop's trash it recycles into): kept byte for byte and
// brought back by an undo, never taken for another file, and where no trash
// keeps them, the photo left as it was.

#include <QDir>
#include <QTemporaryDir>

#include "engine/recyclebininfo.h"
#include "engine/runjournal.h"
#include "engine/trash.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

class KeptOriginalsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dataHome;

private slots:
    void initTestCase()
    {
#ifndef Q_OS_WIN // where Wine's Recycle Bin, the desktop's trash, is the suite's own already
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
#endif
    }
    void init()
    {
        clearStores();
    }

    void keptOriginalComesBackExactly_data()
    {
        QTest::addColumn<QString>("folder"); // where the photo is; empty: the temporary folder
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept") << QString() << true;
#ifdef Q_OS_WIN
        // Wine's Recycle Bin is the desktop's trash: a photo on another file
        // system is copied there and its second name deleted, as Windows
        // deletes it on a drive without a Recycle Bin.
        QTest::newRow("deleted rather than recycled") << "Z:/dev/shm" << false;
#endif
    }

    void keptOriginalComesBackExactly()
    {
        QFETCH(QString, folder);
        QFETCH(bool, kept);
        if (!folder.isEmpty() && !QFileInfo(folder).isWritable())
            QSKIP(qPrintable(folder + " cannot be written here"));
        QTemporaryDir dir(folder.isEmpty() ? QDir::tempPath() + "/kept-XXXXXX"
                                           : folder + "/tiltmend-XXXXXX");
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 6);
        const QByteArray original = readFile(photo);
        SessionTrace trace;
        trace.session.setAlwaysKeepOriginals(true);
        trace.runFolder(dir.path());
        // No second name of the photo is left beside it, whatever became of it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"a.jpg"});
        if (!kept) {
            QCOMPARE(readFile(photo), original);
            QVERIFY2(trace.mainOutput().contains("its drive has no Recycle Bin that takes it"),
                     qPrintable(trace.mainOutput()));
            QCOMPARE(trace.session.exitCode(), 1);
            return;
        }
        QVERIFY2(orientationOf(photo) == 1, qPrintable(trace.mainOutput()));
        const QVector<TurnRecord> records =
            RunJournal::records(RunJournal::defaultFolder(), newestJournalRun().id);
        QCOMPARE(records.size(), 1);
        const TrashEntry entry = TrashEntry::of(records.first().keptOriginal);
        QCOMPARE(readFile(entry.file), original);
        QVERIFY(QFileInfo(entry.info).isFile());
#ifdef Q_OS_WIN
        QCOMPARE(QFileInfo(entry.file).path(),
                 "Z:" + qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files");
        // Shown and restored under the photo's name, not its second name's.
        QVERIFY2(readFile(entry.info).contains("/a.jpg\n"), readFile(entry.info).constData());
#endif
        trace.takeBack(newestJournalRun().id);
        QVERIFY2(readFile(photo) == original, qPrintable(trace.mainOutput()));
#ifdef Q_OS_WIN
        const QString from = "from the Recycle Bin";
#else
        const QString from = "from the trash";
#endif
        QVERIFY2(trace.mainOutput().contains("Restored " + QDir::toNativeSeparators(photo) + ' ' +
                                             from + ": its original file, byte for byte."),
                 qPrintable(trace.mainOutput()));
        QVERIFY(!QFileInfo::exists(entry.file));
        QVERIFY(!QFileInfo::exists(entry.info));
    }

    void anotherFileUnderTheOriginalsNameInTheTrashStaysThere()
    {
        // The trash was emptied, and another file kept there since under the
        // original's name: it is no original of this photo.
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 6);
        const QImage pixels = storedPixels(photo);
        SessionTrace trace;
        trace.session.setAlwaysKeepOriginals(true);
        trace.runFolder(dir.path());
        const QVector<TurnRecord> records =
            RunJournal::records(RunJournal::defaultFolder(), newestJournalRun().id);
        QCOMPARE(records.size(), 1);
        const QString kept = records.first().keptOriginal;
        QVERIFY(QFile::remove(kept));
        const QByteArray other = readFile(PhotoTree(dir.path()).add("other/a.jpg", 3));
        writeFile(kept, other);
        trace.takeBack(newestJournalRun().id);
        QCOMPARE(readFile(kept), other);
        QCOMPARE(storedPixels(photo), pixels); // the exact turn taken back instead
        QCOMPARE(orientationOf(photo), quint16(6));
    }

    void recycleBinDescriptionNamesThePhoto_data()
    {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QByteArray>("expected"); // empty: left as it is
        // Version, size, time of deletion; then the place it came from.
        const auto layout = [](int version, const QString &place) {
            QByteArray bytes = QByteArray::fromHex("00000000000000000004000000000000"
                                                   "80e7b3c5e26cda01");
            bytes[0] = char(version);
            QByteArray text(reinterpret_cast<const char *>(place.utf16()), place.size() * 2);
            text.append(2, '\0');
            if (version == 1)
                return bytes + text.leftJustified(520, '\0', true);
            QByteArray length(4, '\0');
            length[0] = char(place.size() + 1);
            return bytes + length + text;
        };
        const QString link = "C:\\Photos\\.tiltmend-12-abcdef.tmp";
        const QString photo = "C:\\Photos\\Été.jpg";
        QTest::newRow("Windows 10") << layout(2, link) << photo << layout(2, photo);
        QTest::newRow("Windows 7") << layout(1, link) << photo << layout(1, photo);
        QTest::newRow("Windows 7, a place too long for it")
            << layout(1, link) << "C:\\" + QString(257, 'a') << QByteArray();
        QTest::newRow("a layout of the future") << layout(3, link) << photo << QByteArray();
        QTest::newRow("cut short") << layout(2, link).left(20) << photo << QByteArray();
    }

    void recycleBinDescriptionNamesThePhoto()
    {
        QFETCH(QByteArray, description);
        QFETCH(QString, photo);
        QFETCH(QByteArray, expected);
        QCOMPARE(recycleBinInfoNaming(description, photo).toHex(), expected.toHex());
    }

    void desktopTrashDescriptionNamesThePhoto_data()
    {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QByteArray>("expected"); // empty: left as it is
        const QByteArray head = "[Trash Info]\nPath=/home/ana/Fotos/";
        const QByteArray tail = "\nDeletionDate=2026-12-14T10:00:00\n";
        QTest::newRow("the second name's place")
            << head + ".tiltmend-292-CBihlS.tmp" + tail << "写真 6.JPG"
            << head + "%E5%86%99%E7%9C%9F%206.JPG" + tail;
        QTest::newRow("no place") << QByteArray("[Trash Info]\n") << "a.jpg" << QByteArray();
        QTest::newRow("a name with a slash") << head + "x.tmp" + tail << "a/b.jpg" << QByteArray();
    }

    void desktopTrashDescriptionNamesThePhoto()
    {
        QFETCH(QByteArray, description);
        QFETCH(QString, photo);
        QFETCH(QByteArray, expected);
        QCOMPARE(trashInfoNaming(description, photo), expected);
    }
};

TILTMEND_TEST_MAIN(KeptOriginalsTest)
#include "tst_keptoriginals.moc"
