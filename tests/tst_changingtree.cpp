// SPDX-License-Identifier: GPL-3.0-or-later
// A tree that changes while a run goes through it: photos and folders swapped
// for links to places outside it, a folder moved away. Nothing outside the tree
// is touched and nothing is left behind.

#include <cstdio>

#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "folders/folderrun.h"
#include "support/folderrunrecorder.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

// The tests that change a tree mid-run do it from the assessed signal or after a timed wait, then
// compare the run's summary and notes with what is on disk.
class ChangingTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void photosSwappedForLinksDuringTheRunAreSkipped_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("run") << false;
        QTest::newRow("dry run") << true;
    }

    // The first photo assessed stays a file and the other five become links, which gives the
    // counts below: five refused, one assessed, one found.
    void photosSwappedForLinksDuringTheRunAreSkipped()
    {
        // The tree is read ahead of the looks; meanwhile its photos become links
        // to photos elsewhere (ln -s, then mv -T over the photo).
        QFETCH(bool, dryRun);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        PhotoTree tree(dir.path());
        for (int i = 0; i < 6; ++i)
            tree.add(QString("p%1.jpg").arg(i), 6);
        const QString outside = PhotoTree(elsewhere.path()).add("outside.jpg", 6);
        const QByteArray before = readFile(outside);

        FolderRun run(runSettingsFor(dir.path(), dryRun), nullptr);
        FolderRunRecorder record(run);
        QString first;
        // Connected without a context object, the lambda runs directly in the thread that emits,
        // so the swaps are done before the signal returns.
        QObject::connect(&run, &FolderRun::assessed, [&](const QString &path, const Assessment &) {
            if (!first.isEmpty())
                return;
            first = path;
            for (const QString &photo : tree.contents().keys()) {
                if (photo == path)
                    continue;
                // The link is made under a spare name because symlink fails where a name exists.
                // rename then replaces the photo in one step, so its name is never absent.
                const QByteArray swap = QFile::encodeName(photo + ".swap");
                // A failed QVERIFY in here returns from the lambda only; the failure is recorded
                // and the run goes on.
                QVERIFY(::symlink(QFile::encodeName(outside).constData(), swap.constData()) == 0);
                QVERIFY(::rename(swap.constData(), QFile::encodeName(photo).constData()) == 0);
            }
        });
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000);

        // The outside photo has orientation 6, so a run that followed a link and turned it would
        // change these bytes.
        QCOMPARE(readFile(outside), before);
        QCOMPARE(record.refused.size(), 5);
        for (const TurnNote &note : qAsConst(record.refused))
            QCOMPARE(note.kind, TurnNote::LinkSkipped);
        QCOMPARE(record.assessed, QStringList{first});
        // The one photo left is turned in a real run; in a dry run it is listed in wouldTurn
        // instead.
        QCOMPARE(record.summary.turned, dryRun ? 0 : 1);
        QCOMPARE(record.wouldTurn.size(), dryRun ? 1 : 0);
        QCOMPARE(record.summary.found, 1);
    }

    // The 160 photos in the tree have orientation 1 and need no turn, while the three outside have
    // 6. Any turn counted would therefore come from following the link.
    void folderSwappedForALinkDuringTheRunIsSkipped()
    {
        // Two folders of more photos than the run reads ahead: while it is in
        // the first, the second becomes a link to a folder elsewhere.
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        PhotoTree tree(dir.path());
        for (const char *folder : {"one", "two"})
            for (int i = 0; i < 80; ++i)
                tree.add(QString("%1/p%2.jpg").arg(folder).arg(i), 1);
        PhotoTree outside(elsewhere.path());
        for (int i = 0; i < 3; ++i)
            outside.add(QString("o%1.jpg").arg(i), 6);
        const auto before = outside.contents();

        FolderRun run(runSettingsFor(dir.path()), nullptr);
        FolderRunRecorder record(run);
        QObject::connect(&run, &FolderRun::assessed, [&](const QString &path, const Assessment &) {
            // The swap is made only while exactly one look is on record, so later signals leave
            // the tree alone.
            if (record.assessed.size() != 1)
                return;
            // Which folder comes first is not assumed: the one that does not hold the assessed
            // photo is replaced.
            const QString other =
                dir.filePath(QFileInfo(path).dir().dirName() == "one" ? "two" : "one");
            // The folder has to go first, as QFile::link does not replace an existing name.
            QVERIFY(QDir(other).removeRecursively());
            QVERIFY(QFile::link(elsewhere.path(), other));
        });
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000);
        QCOMPARE(outside.contents(), before);
        QCOMPARE(record.summary.turned, 0);
        // The number of refusals is left open, but each must be a skipped link.
        for (const TurnNote &note : qAsConst(record.refused))
            QCOMPARE(note.kind, TurnNote::LinkSkipped);
    }

    // Here the link is in place before the run starts and is the tree's only entry. It must show
    // up as a refusal, not as a failure.
    void linksInATreeAreSkipped()
    {
        QTemporaryDir outside;
        const QString target = PhotoTree(outside.path()).add("theirs.jpg", 6);
        QTemporaryDir dir;
        QVERIFY(QFile::link(target, dir.filePath("out.jpg")));
        const auto record = runToEnd(runSettingsFor(dir.path()));
        QCOMPARE(orientationOf(target), quint16(6));
        QCOMPARE(record->refused.size(), 1);
        QCOMPARE(record->refused.first().kind, TurnNote::LinkSkipped);
        QCOMPARE(record->summary.failed, 0);
    }

    void folderMovedDuringTheRunLeavesNothingBehind()
    {
        // A slow jpegtran, so that the folder moves while a photo is in hand.
        QTemporaryDir tools;
        // exec hands over to the real jpegtran with the arguments unchanged, so the run gets its
        // exit code after the one-second delay.
        writeScript(tools.filePath("jpegtran"), "sleep 1\nexec /usr/bin/jpegtran \"$@\"");
        qputenv("TILTMEND_TOOLS_DIR", tools.path().toLocal8Bit());
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            tree.add(QString("sub/") + name, 6);

        FolderRun run(runSettingsFor(dir.path()), nullptr);
        FolderRunRecorder record(run);
        run.start();
        // 400 ms is meant to fall within the first photo's one-second sleep, after the run has
        // started and before its jpegtran writes a result.
        QTest::qWait(400);
        QVERIFY(QDir(dir.path()).rename("sub", "moved"));
        QVERIFY(QTest::qWaitFor([&] { return record.finished; }, 30000));
        // Cleared before the checks, because a failed QCOMPARE returns at once and would leave the
        // variable set for later code in this process.
        qunsetenv("TILTMEND_TOOLS_DIR");

        QCOMPARE(record.summary.movedFolder, QDir::toNativeSeparators(dir.filePath("sub")));
        // All five count as not checked, including a photo in hand when the folder moved, so there
        // are neither outcomes nor refusals.
        QCOMPARE(record.summary.notChecked, 5);
        QVERIFY(record.outcomes.isEmpty());
        QVERIFY(record.refused.isEmpty());
        // Hidden files are listed too, so a leftover temporary file with a leading dot would raise
        // the count above five.
        QCOMPARE(QDir(dir.filePath("moved")).entryList(QDir::Files | QDir::Hidden).size(), 5);
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            QCOMPARE(orientationOf(dir.filePath(QString("moved/") + name)), quint16(6));
    }
};

TILTMEND_TEST_MAIN(ChangingTreeTest)
#include "tst_changingtree.moc"
