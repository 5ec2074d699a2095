// SPDX-License-Identifier: GPL-3.0-or-later
// A run taken back: the journal written as a run goes, and the undo that
// restores its photos exactly or leaves them as they are, saying why.

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "engine/fileproperties.h"
#include "engine/photoclaim.h"
#include "engine/runjournal.h"
#include "session/undowords.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

// Makes a new QFileInfo for each call. One that is kept caches what it has read and could return
// the time from before a run or an undo.
QDateTime fileTime(const QString &path)
{
    return QFileInfo(path).lastModified();
}

} // namespace

// Runs photos through a session, then takes the run back by the id of its journal and compares
// pixels, orientation and time with what was there before. The journal connects the two halves: a
// run adds a record for each photo it changed, and the undo reads those records to decide what it
// can restore. Between run and undo several slots change, lock or delete something, so that the
// undo must leave a photo and say why. The window slots go the same way through the question box,
// and the last ones test the journal by itself.
class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStores(); }

    void journalHoldsEveryPhotoTheRunChanged()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString six = tree.add("six.jpg", 6);
        const QString eight = tree.add("sub/eight.jpg", 8);
        // An upright photo is not changed and must get no record, so the count below is 2 although
        // the folder holds 3 photos.
        tree.add("upright.jpg", 1);
        SessionTrace trace;
        // Runs of earlier slots may have left journals of their own, so the test compares ids
        // instead of expecting no journal at all.
        const QString before = newestJournalRun().id;
        trace.session.setDryRun(true);
        trace.runFolder(dir.path());
        QCOMPARE(newestJournalRun().id, before); // a dry run changes nothing and writes nothing

        trace.session.setDryRun(false);
        trace.runFolder(dir.path());
        const RunJournal::Run run = newestJournalRun();
        QVERIFY(run.id != before);
        QCOMPARE(run.photos, 2);
        QCOMPARE(QDir::fromNativeSeparators(run.about), dir.path());
        QVERIFY(!run.undone);
        QVector<TurnRecord> records = RunJournal::records(RunJournal::defaultFolder(), run.id);
        // Sorted by path, so the checks do not depend on the order in which the run came to the
        // photos. six.jpg comes before sub/eight.jpg, as i sorts before u.
        std::sort(records.begin(), records.end(),
                  [](const TurnRecord &a, const TurnRecord &b) { return a.path < b.path; });
        QCOMPARE(records.size(), 2);
        // Compared as files and not as text, so another spelling of the same path is accepted.
        QCOMPARE(QFileInfo(records[0].path), QFileInfo(six));
        // A value of 6 is put right by a quarter turn clockwise and a value of 8 by three of them,
        // which gives 90 here and 270 for the second record.
        QCOMPARE(records[0].transform, Transform(90));
        QCOMPARE(records[0].orientationBefore, quint16(6));
        QCOMPARE(records[0].orientationAfter, quint16(1));
        QVERIFY(!records[0].trimmed);
        // The record describes the file as the run left it. The undo needs this to notice that
        // somebody has changed the photo since.
        QCOMPARE(records[0].written, identityOf(six, false));
        QVERIFY(records[0].writtenDigest != 0);
        QCOMPARE(QFileInfo(records[1].path), QFileInfo(eight));
        QCOMPARE(records[1].transform, Transform(270));
    }

    void undoRestoresPixelsValueAndTime_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::addColumn<bool>("markUpright");
        // 1 is left out because an upright photo gives the run nothing to do and so nothing to
        // take back.
        for (quint16 value = 2; value <= 8; ++value)
            QTest::addRow("orientation %d", value) << value << false;
        QTest::newRow("marked as upright") << quint16(6) << true;
    }

    void undoRestoresPixelsValueAndTime()
    {
        QFETCH(quint16, orientation);
        QFETCH(bool, markUpright);
        // The values 2, 4, 5 and 7 stand for mirrored pictures. They have to be turned as well, or
        // their rows would have nothing to undo.
        OptionsStore().setValue(SettingsKeys::fixMirroredOrientation, true);
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("p.jpg", orientation);
        // Far enough in the past that a time set by the run or by the undo cannot pass for the
        // original one.
        const QDateTime old = QDateTime::currentDateTime().addDays(-400);
        QVERIFY(setFileTimes(photo, old));
        const QImage pixels = storedPixels(photo);
        SessionTrace trace;
        if (markUpright)
            trace.markUpright(photo);
        else
            trace.runFolder(dir.path());
        QCOMPARE(orientationOf(photo), quint16(1));
        // Marking as upright changes the orientation value alone, so in that row the pixels are
        // expected to stay the same.
        QVERIFY(storedPixels(photo) != pixels || markUpright);

        trace.takeBack(newestJournalRun().id, true);
        QCOMPARE(orientationOf(photo), quint16(1)); // a dry run restores nothing
        QVERIFY(trace.mainOutput().contains("Would restore"));
        trace.takeBack(newestJournalRun().id);
        // The pixels must be equal without any tolerance: turning there and back is lossless, and
        // a picture that had been encoded anew would differ.
        QCOMPARE(storedPixels(photo), pixels);
        QCOMPARE(orientationOf(photo), orientation);
        // Some file systems store times coarsely, so less than a second of difference is accepted.
        QVERIFY2(qAbs(fileTime(photo).msecsTo(old)) < 1000,
                 qPrintable(fileTime(photo).toString(Qt::ISODateWithMs) + " is not " +
                            old.toString(Qt::ISODateWithMs)));
        QVERIFY(newestJournalRun().undone);
        QCOMPARE(trace.session.exitCode(), 0);
        QVERIFY2(trace.mainOutput().contains("1 photo(s) restored."),
                 qPrintable(trace.mainOutput()));
        // Hidden files are listed too, so that a work file or a kept copy left beside the photo
        // would be found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.jpg"});
    }

    void undoLeavesWhatItCannotBringBack()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString changed = tree.add("changed.jpg", 6);
        const QString gone = tree.add("gone.jpg", 6);
        // Photos whose turns trim edges: their originals wait in the trash, one
        // of them taken out of it after the run.
        const QString trimmed = dir.filePath("trimmed.jpg");
        // Neither side is a multiple of 16 (40 = 2 * 16 + 8, 24 = 16 + 8), so with blocks of 16 px
        // there are partial blocks at the edges that a turn cannot move. They are cut off, and
        // turning back cannot bring them back.
        writeFile(trimmed, encodeJpeg(quarterPattern(40, 24), cameraExifSegment(6), 80));
        const QString trimmedKept = dir.filePath("trimmed-kept.jpg");
        writeFile(trimmedKept, encodeJpeg(quarterPattern(40, 24), cameraExifSegment(8), 80));
        const QByteArray trimmedKeptBefore = readFile(trimmedKept);
        const QString fine = tree.add("fine.jpg", 3);
        SessionTrace trace;
        trace.runFolder(dir.path());
        QVERIFY(trace.mainOutput().contains("trimmed"));
        // Removes the kept original of trimmed.jpg alone. The slash in the comparison ties it to
        // the whole file name, and trimmed-kept.jpg keeps its original.
        for (const TurnRecord &record :
             RunJournal::records(RunJournal::defaultFolder(), newestJournalRun().id))
            if (record.path.endsWith("/trimmed.jpg"))
                QVERIFY(QFile::remove(record.keptOriginal));
        // Someone edits one photo after the run, with its time put back.
        const QDateTime time = fileTime(changed);
        QByteArray bytes = readFile(changed);
        bytes.append("edited");
        writeFile(changed, bytes);
        // With the old time back in place, the time cannot give the edit away. The undo has to
        // notice it from the file's other properties or from its content.
        QVERIFY(setFileTimes(changed, time));
        QVERIFY(QFile::remove(gone));
        // Read after the run, since this is the state in which the undo must leave the photo.
        const QByteArray trimmedBytes = readFile(trimmed);

        trace.takeBack(newestJournalRun().id);
        const QString output = trace.mainOutput();
        QVERIFY2(output.contains("changed.jpg as it is: it has been changed since the run"),
                 qPrintable(output));
        QVERIFY(output.contains("gone.jpg: it is no longer there"));
        QVERIFY(output.contains("trimmed.jpg as it is: the run cut off its edges"));
        // The five photos add up: fine.jpg and trimmed-kept.jpg come back, while changed.jpg,
        // gone.jpg and trimmed.jpg do not.
        QVERIFY(output.contains("2 photo(s) restored."));
        QVERIFY(output.contains("3 photo(s) left as they are"));
        QCOMPARE(readFile(changed), bytes);
        QCOMPARE(readFile(trimmed), trimmedBytes);
        // Equal byte for byte, edges included, which is possible only from the original that was
        // put aside and not by turning the trimmed photo back.
        QCOMPARE(readFile(trimmedKept), trimmedKeptBefore);
        QCOMPARE(orientationOf(fine), quint16(3));
        // An undo that had to leave photos ends with 1, unlike the complete one, which ends with
        // 0.
        QCOMPARE(trace.session.exitCode(), 1);
    }

    void undoThatLeftAPhotoCanBeTriedAgain()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        // Upright after the first run, so the second run passes it over and its journal holds
        // one.jpg and two.jpg. That makes it visible if an undo reaches into the wrong run.
        const QString older = tree.add("older.jpg", 6);
        SessionTrace trace;
        trace.runFolder(dir.path());
        const QString olderRun = newestJournalRun().id;
        const QString one = tree.add("one.jpg", 8);
        const QString two = tree.add("two.jpg", 3);
        trace.runFolder(dir.path());
        const QString run = newestJournalRun().id;
        QVERIFY(run != olderRun);
        {
            // Held by another run while the undo comes to it.
            PhotoClaim held(two);
            QCOMPARE(held.status(), PhotoClaim::Status::Claimed);
            trace.takeBack(run);
        }
        QCOMPARE(orientationOf(one), quint16(8));
        QCOMPARE(orientationOf(two), quint16(1));
        QVERIFY(!newestJournalRun().undone); // not all of it is back
        QCOMPARE(newestJournalRun().restored, 1);
        QVERIFY(UndoWords::runList({newestJournalRun()}).contains("(1 taken back, the rest left)"));
        // Taking back "the last run" again means this run, and only what is left of it.
        const RunJournal::Run again = newestJournalRun();
        QCOMPARE(again.id, run);
        // The run had two records. The photo already restored no longer appears among them, so a
        // second undo cannot turn it once more.
        QCOMPARE(RunJournal::records(RunJournal::defaultFolder(), run).size(), 1);
        trace.takeBack(run);
        QCOMPARE(orientationOf(two), quint16(3));
        QCOMPARE(orientationOf(one), quint16(8));
        QCOMPARE(orientationOf(older), quint16(1)); // the older run stays as it was
        QVERIFY(newestJournalRun().undone);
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

    // Turns a photo in the window, asks for the undo by the link or by the menu, and answers the
    // box. With yes the photo returns to its value of 8 and the run is marked as undone; with no
    // both stay as the run left them.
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
        const QString id = newestJournalRun().id;
        // The question names the run; it is answered as the user answers it.
        QString asked;
        // Must be set up before the question is asked, because the box holds up the call that
        // opens it. The timer fires inside the box's own event loop, finds it as the active modal
        // widget and clicks, so the text has been read by the time that call returns.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // Created before the undo is asked for, so that a run which ends quickly is not missed.
        QSignalSpy ended(window.get(), &Tiltmend::runEnded);
        if (fromTheLink)
            QVERIFY(QDesktopServices::openUrl(QUrl("tiltmend:undo/" + id)));
        else
            child<QAction>(*window, "actionUndo_last_run")->trigger();
        QVERIFY2(asked.contains(QDir::toNativeSeparators(dir.path())), qPrintable(asked));
        // Answering no starts no run, and waiting for its end would only use up the time limit.
        if (yes)
            QVERIFY(ended.wait(30000));
        QCOMPARE(orientationOf(photo), yes ? quint16(8) : quint16(1));
        QCOMPARE(newestJournalRun().undone, yes);
    }

    void undoQuestionSaysWhatCannotComeBack()
    {
        QTemporaryDir dir;
        PhotoTree(dir.path()).add("a.jpg", 8);
        const QString trimmed = dir.filePath("trimmed.jpg");
        writeFile(trimmed, encodeJpeg(quarterPattern(40, 24), cameraExifSegment(6), 80));
        auto window = makeWindow();
        window->show();
        window->setCurrentFolder(dir.path());
        runToEnd(*window, [&] { window->rotateFilesInCurrentDirectory(); });
        const QString id = newestJournalRun().id;
        // Opens the question through the menu, gives the chosen answer and returns the text that
        // was shown. The default answer is no, so the question can be read without anything being
        // taken back. An answer that the box does not offer fails the test before the click.
        const auto ask = [&](QMessageBox::StandardButton answer = QMessageBox::No) {
            QString asked;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                asked = box->text();
                QVERIFY2(box->button(answer), "the box does not offer that answer");
                box->button(answer)->click();
            });
            child<QAction>(*window, "actionUndo_last_run")->trigger();
            return asked;
        };
        QString asked = ask();
        // Both photos can come back at this point: a.jpg by turning it, trimmed.jpg from its kept
        // original.
        QVERIFY2(asked.contains("2 photo(s) will be brought back"), qPrintable(asked));
        QVERIFY2(!asked.contains("cannot be brought back"), qPrintable(asked));
        // The trash emptied since: the trimmed photo cannot come back exactly.
        for (const TurnRecord &record : RunJournal::records(RunJournal::defaultFolder(), id))
            if (record.trimmed)
                QVERIFY(QFile::remove(record.keptOriginal));
        QSignalSpy ended(window.get(), &Tiltmend::runEnded);
        // The same run is judged anew when the question is asked again. With the original gone,
        // the two photos split into one that can be restored and one that cannot.
        asked = ask(QMessageBox::Yes);
        QVERIFY2(asked.contains("1 photo(s) will be brought back"), qPrintable(asked));
#ifdef Q_OS_WIN
        const QString trash = "the Recycle Bin";
#else
        const QString trash = "the trash";
#endif
        QVERIFY2(asked.contains("1 photo(s) cannot be brought back: the run trimmed their edges, "
                                "and their originals are not in " +
                                trash),
                 qPrintable(asked));
        QVERIFY(ended.wait(30000));

        // What is left cannot come back: said, not asked again, and the menu says so.
        asked = ask(QMessageBox::Ok);
        QVERIFY2(asked.contains("Nothing of this run is left that can be brought back") &&
                     asked.contains("their originals are not in " + trash),
                 qPrintable(asked));
        QMenu *recent = child<QMenu>(*window, "menuRecent_runs");
        // The entries are made when the menu is about to open. The test never opens it, so it
        // sends the signal itself.
        emit recent->aboutToShow();
        QVERIFY(!recent->actions().isEmpty());
        const QString entry = recent->actions().first()->text();
        QVERIFY2(entry.contains("1 cannot be restored"), qPrintable(entry));
        // A run with nothing left to restore is still listed, but it cannot be chosen.
        QVERIFY(!recent->actions().first()->isEnabled());
    }

    void journalThatCannotBeWrittenStopsNoRun_data()
    {
        QTest::addColumn<QString>("state"); // what is where the journal's folder would be
        QTest::addColumn<QString>("why");
        QTest::newRow("a file") << "file"
                                << "cannot make the folder";
        QTest::newRow("a full disk") << "full disk"
                                     << "No space left on device";
    }

    // Puts the journal's folder where it cannot be made or cannot be filled, then runs over two
    // photos. Both must be turned all the same, with one notice about the journal and an exit code
    // of 0, since the journal is an aid and its failure is no failure of the run.
    void journalThatCannotBeWrittenStopsNoRun()
    {
#ifdef Q_OS_WIN
        QSKIP("The journal's folder is the local application data folder there, which a test "
              "cannot move");
#endif
        QFETCH(QString, state);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 6);
        const QString second = PhotoTree(dir.path()).add("b.jpg", 8);
        const QString journals = dir.filePath("state");
        QDir().mkdir(journals);
        // In this row a plain file takes the folder's name, so a folder cannot be made at that
        // path.
        if (state == "file") {
            QDir().rmdir(journals);
            // Mounting needs the rights of root. Where it is refused the exit code is not 0, and
            // the row is skipped instead of failing.
            writeFile(journals, "no folder");
        } else if (QProcess::execute("mount",
                                     {"-t", "tmpfs", "-o", "size=8k", "tmpfs", journals}) == 0) {
            // Filled up but for its inodes: a journal can be made, not written.
            QProcess::execute("sh", {"-c", "cat /dev/zero > '" + journals + "/fill'"});
        } else {
            QSKIP("a full disk needs a small file system of its own (mount as root)");
        }
        const QByteArray before = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", journals.toLocal8Bit());
        SessionTrace trace;
        trace.runFolder(dir.path());
        // Put back straight after the run and before the checks, which may return early. Other
        // slots would otherwise write their journals to this folder.
        qputenv("XDG_STATE_HOME", before);
        if (state != "file")
            QProcess::execute("umount", {journals});
        QCOMPARE(orientationOf(photo), quint16(1));
        QCOMPARE(orientationOf(second), quint16(1));
        // Two photos were turned and each wanted a record, but the notice is given once for the
        // run.
        QCOMPARE(trace.mainOutput().count("The journal of this run cannot be written ("), 1);
        QVERIFY2(trace.mainOutput().contains(why), qPrintable(trace.mainOutput()));
        QCOMPARE(trace.session.exitCode(), 0);
    }

    void journalKeepsItsBound()
    {
        QTemporaryDir folder;
        TurnRecord record;
        record.path = "/p/a.jpg";
        QString first;
        // Goes one beyond the bound on purpose. With keptRuns journals in place, the last pass
        // adds one more, and the oldest has to give way.
        for (int i = 0; i <= RunJournal::keptRuns; ++i) {
            RunJournal journal(folder.path(), "/p");
            // A record is added each time so that every journal has content of its own, which the
            // last check of this slot relies on.
            QVERIFY(journal.add(record));
            if (i == 0)
                first = journal.id();
        }
        const QVector<RunJournal::Run> runs = RunJournal::runs(folder.path());
        QCOMPARE(runs.size(), RunJournal::keptRuns);
        // The count alone would also be right if a newer journal had been dropped, so the first id
        // is looked for by name.
        QVERIFY(std::none_of(runs.begin(), runs.end(),
                             [&](const RunJournal::Run &run) { return run.id == first; }));
        // A line cut off by a run that was killed is left out.
        QFile last(QDir(folder.path()).filePath(runs.first().id + ".jsonl"));
        QVERIFY(last.open(QIODevice::Append));
        // The text breaks off inside a value, with no closing quote, brace or line end. The record
        // written before it must still be read, so the result is 1 and not 0 or 2.
        last.write("{\"path\":\"/p/b.j");
        last.close();
        QCOMPARE(RunJournal::records(folder.path(), runs.first().id).size(), 1);
    }
};

TILTMEND_TEST_MAIN(UndoTest)
#include "tst_undo.moc"
