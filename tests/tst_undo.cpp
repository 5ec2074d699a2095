// SPDX-License-Identifier: GPL-3.0-or-later
// A run taken back: the journal written as a run goes, and the undo that
// restores its photos exactly or leaves them as they are, saying why.

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "engine/fileproperties.h"
#include "engine/photoclaim.h"
#include "engine/recyclebininfo.h"
#include "engine/runjournal.h"
#include "engine/trash.h"
#include "session/runframe.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

/// The photo's pixels as stored, before its orientation is applied.
QImage storedPixels(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

QDateTime fileTime(const QString &path)
{
    return QFileInfo(path).lastModified();
}

/// The newest run of the journal.
RunJournal::Run newestRun()
{
    const QVector<RunJournal::Run> runs = RunJournal::runs(RunJournal::defaultFolder());
    return runs.isEmpty() ? RunJournal::Run() : runs.first();
}

void undo(SessionTrace &trace, const QString &id, bool dry = false)
{
    QSignalSpy ended(&trace.session, &RunSession::runFinished);
    trace.session.setDryRun(dry);
    trace.session.undoRun(id);
    QVERIFY(ended.wait(60000));
    trace.session.setDryRun(false);
}

} // namespace

class UndoTest : public QObject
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

    void journalHoldsEveryPhotoTheRunChanged()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString six = tree.add("six.jpg", 6);
        const QString eight = tree.add("sub/eight.jpg", 8);
        tree.add("upright.jpg", 1);
        SessionTrace trace;
        const QString before = newestRun().id;
        trace.session.setDryRun(true);
        trace.runFolder(dir.path());
        QCOMPARE(newestRun().id, before); // a dry run changes nothing and writes nothing

        trace.session.setDryRun(false);
        trace.runFolder(dir.path());
        const RunJournal::Run run = newestRun();
        QVERIFY(run.id != before);
        QCOMPARE(run.photos, 2);
        QCOMPARE(QDir::fromNativeSeparators(run.about), dir.path());
        QVERIFY(!run.undone);
        QVector<TurnRecord> records = RunJournal::records(RunJournal::defaultFolder(), run.id);
        std::sort(records.begin(), records.end(),
                  [](const TurnRecord &a, const TurnRecord &b) { return a.path < b.path; });
        QCOMPARE(records.size(), 2);
        QCOMPARE(QFileInfo(records[0].path), QFileInfo(six));
        QCOMPARE(records[0].transform, Transform(90));
        QCOMPARE(records[0].orientationBefore, quint16(6));
        QCOMPARE(records[0].orientationAfter, quint16(1));
        QVERIFY(!records[0].trimmed);
        QCOMPARE(records[0].written, identityOf(six, false));
        QVERIFY(records[0].writtenDigest != 0);
        QCOMPARE(QFileInfo(records[1].path), QFileInfo(eight));
        QCOMPARE(records[1].transform, Transform(270));
    }

    void undoRestoresPixelsValueAndTime_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::addColumn<bool>("markUpright");
        for (quint16 value = 2; value <= 8; ++value)
            QTest::addRow("orientation %d", value) << value << false;
        QTest::newRow("marked as upright") << quint16(6) << true;
    }

    void undoRestoresPixelsValueAndTime()
    {
        QFETCH(quint16, orientation);
        QFETCH(bool, markUpright);
        OptionsStore().setValue(SettingsKeys::fixMirroredOrientation, true);
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("p.jpg", orientation);
        const QDateTime old = QDateTime::currentDateTime().addDays(-400);
        QVERIFY(setFileTimes(photo, old));
        const QImage pixels = storedPixels(photo);
        SessionTrace trace;
        if (markUpright)
            trace.markUpright(photo);
        else
            trace.runFolder(dir.path());
        QCOMPARE(orientationOf(photo), quint16(1));
        QVERIFY(storedPixels(photo) != pixels || markUpright);

        undo(trace, newestRun().id, true);
        QCOMPARE(orientationOf(photo), quint16(1)); // a dry run restores nothing
        QVERIFY(trace.mainOutput().contains("Would restore"));
        undo(trace, newestRun().id);
        QCOMPARE(storedPixels(photo), pixels);
        QCOMPARE(orientationOf(photo), orientation);
        QVERIFY2(qAbs(fileTime(photo).msecsTo(old)) < 1000,
                 qPrintable(fileTime(photo).toString(Qt::ISODateWithMs) + " is not " +
                            old.toString(Qt::ISODateWithMs)));
        QVERIFY(newestRun().undone);
        QCOMPARE(trace.session.exitCode(), 0);
        QVERIFY2(trace.mainOutput().contains("1 photo(s) restored."),
                 qPrintable(trace.mainOutput()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.jpg"});
    }

    void undoLeavesWhatItCannotBringBack()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString changed = tree.add("changed.jpg", 6);
        const QString gone = tree.add("gone.jpg", 6);
        const QString trimmed = dir.filePath("trimmed.jpg");
        writeFile(trimmed, encodeJpeg(quarterPattern(40, 24), cameraExifSegment(6), 80));
        const QString fine = tree.add("fine.jpg", 3);
        SessionTrace trace;
        trace.runFolder(dir.path());
        QVERIFY(trace.mainOutput().contains("trimmed"));
        // Someone edits one photo after the run, with its time put back.
        const QDateTime time = fileTime(changed);
        QByteArray bytes = readFile(changed);
        bytes.append("edited");
        writeFile(changed, bytes);
        QVERIFY(setFileTimes(changed, time));
        QVERIFY(QFile::remove(gone));
        const QByteArray trimmedBytes = readFile(trimmed);

        undo(trace, newestRun().id);
        const QString output = trace.mainOutput();
        QVERIFY2(output.contains("changed.jpg as it is: it has been changed since the run"),
                 qPrintable(output));
        QVERIFY(output.contains("gone.jpg: it is no longer there"));
        QVERIFY(output.contains("trimmed.jpg as it is: the run cut off its edges"));
        QVERIFY(output.contains("1 photo(s) restored."));
        QVERIFY(output.contains("3 photo(s) left as they are"));
        QCOMPARE(readFile(changed), bytes);
        QCOMPARE(readFile(trimmed), trimmedBytes);
        QCOMPARE(orientationOf(fine), quint16(3));
        QCOMPARE(trace.session.exitCode(), 1);
    }

    void undoThatLeftAPhotoCanBeTriedAgain()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString older = tree.add("older.jpg", 6);
        SessionTrace trace;
        trace.runFolder(dir.path());
        const QString olderRun = newestRun().id;
        const QString one = tree.add("one.jpg", 8);
        const QString two = tree.add("two.jpg", 3);
        trace.runFolder(dir.path());
        const QString run = newestRun().id;
        QVERIFY(run != olderRun);
        {
            // Held by another run while the undo comes to it.
            PhotoClaim held(two);
            QCOMPARE(held.status(), PhotoClaim::Status::Claimed);
            undo(trace, run);
        }
        QCOMPARE(orientationOf(one), quint16(8));
        QCOMPARE(orientationOf(two), quint16(1));
        QVERIFY(!newestRun().undone); // not all of it is back
        QCOMPARE(newestRun().restored, 1);
        QVERIFY(RunFrame::runList({newestRun()}).contains("(1 taken back, the rest left)"));
        // Taking back "the last run" again means this run, and only what is left of it.
        const RunJournal::Run again = newestRun();
        QCOMPARE(again.id, run);
        QCOMPARE(RunJournal::records(RunJournal::defaultFolder(), run).size(), 1);
        undo(trace, run);
        QCOMPARE(orientationOf(two), quint16(3));
        QCOMPARE(orientationOf(one), quint16(8));
        QCOMPARE(orientationOf(older), quint16(1)); // the older run stays as it was
        QVERIFY(newestRun().undone);
        QVERIFY(trace.mainOutput().contains("1 photo(s) restored."));
    }

    void windowAsksAndTakesTheRunBack_data()
    {
        QTest::addColumn<bool>("fromTheLink");
        QTest::addColumn<bool>("yes");
        QTest::newRow("the summary's link, answered yes") << true << true;
        QTest::newRow("Undo last run, answered no") << false << false;
        QTest::newRow("Undo last run, answered yes") << false << true;
    }

    void windowAsksAndTakesTheRunBack()
    {
        QFETCH(bool, fromTheLink);
        QFETCH(bool, yes);
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 8);
        auto window = makeWindow();
        window->show();
        window->setCurrentFolder(dir.path());
        runToEnd(*window, [&] { window->rotateFilesInCurrentDirectory(); });
        QVERIFY2(mainOutput(*window).contains("To take it back: Undo this run"),
                 qPrintable(mainOutput(*window)));
        const QString id = newestRun().id;
        // The question names the run; it is answered as the user answers it.
        QString asked;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QSignalSpy ended(window.get(), &Tiltmend::runEnded);
        if (fromTheLink)
            QVERIFY(QDesktopServices::openUrl(QUrl("tiltmend:undo/" + id)));
        else
            child<QAction>(*window, "actionUndo_last_run")->trigger();
        QVERIFY2(asked.contains(QDir::toNativeSeparators(dir.path())), qPrintable(asked));
        if (yes)
            QVERIFY(ended.wait(30000));
        QCOMPARE(orientationOf(photo), yes ? quint16(8) : quint16(1));
        QCOMPARE(newestRun().undone, yes);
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
            RunJournal::records(RunJournal::defaultFolder(), newestRun().id);
        QCOMPARE(records.size(), 1);
        const TrashEntry entry = TrashEntry::of(records.first().keptOriginal);
        QCOMPARE(readFile(entry.file), original);
        QVERIFY(QFileInfo(entry.info).isFile());
#ifdef Q_OS_WIN
        QCOMPARE(QFileInfo(entry.file).path(),
                 "Z:" + qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files");
#endif
        undo(trace, newestRun().id);
        QVERIFY2(readFile(photo) == original, qPrintable(trace.mainOutput()));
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
            RunJournal::records(RunJournal::defaultFolder(), newestRun().id);
        QCOMPARE(records.size(), 1);
        const QString kept = records.first().keptOriginal;
        QVERIFY(QFile::remove(kept));
        const QByteArray other = readFile(PhotoTree(dir.path()).add("other/a.jpg", 3));
        writeFile(kept, other);
        undo(trace, newestRun().id);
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

    void journalThatCannotBeWrittenStopsNoRun()
    {
#ifdef Q_OS_WIN
        QSKIP("The journal's folder is the local application data folder there, which a test "
              "cannot move");
#endif
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 6);
        const QString second = PhotoTree(dir.path()).add("b.jpg", 8);
        const QByteArray state = qgetenv("XDG_STATE_HOME");
        // A file where the journal's folder would be.
        writeFile(dir.filePath("state"), "no folder");
        qputenv("XDG_STATE_HOME", dir.filePath("state").toLocal8Bit());
        SessionTrace trace;
        trace.runFolder(dir.path());
        qputenv("XDG_STATE_HOME", state);
        QCOMPARE(orientationOf(photo), quint16(1));
        QCOMPARE(orientationOf(second), quint16(1));
        QCOMPARE(trace.mainOutput().count("The journal of this run cannot be written"), 1);
        QCOMPARE(trace.session.exitCode(), 0);
    }

    void journalKeepsItsBound()
    {
        QTemporaryDir folder;
        TurnRecord record;
        record.path = "/p/a.jpg";
        QString first;
        for (int i = 0; i <= RunJournal::keptRuns; ++i) {
            RunJournal journal(folder.path(), "/p");
            QVERIFY(journal.add(record));
            if (i == 0)
                first = journal.id();
        }
        const QVector<RunJournal::Run> runs = RunJournal::runs(folder.path());
        QCOMPARE(runs.size(), RunJournal::keptRuns);
        QVERIFY(std::none_of(runs.begin(), runs.end(),
                             [&](const RunJournal::Run &run) { return run.id == first; }));
        // A line cut off by a run that was killed is left out.
        QFile last(QDir(folder.path()).filePath(runs.first().id + ".jsonl"));
        QVERIFY(last.open(QIODevice::Append));
        last.write("{\"path\":\"/p/b.j");
        last.close();
        QCOMPARE(RunJournal::records(folder.path(), runs.first().id).size(), 1);
    }
};

TILTMEND_TEST_MAIN(UndoTest)
#include "tst_undo.moc"
