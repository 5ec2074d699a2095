// SPDX-License-Identifier: GPL-3.0-or-later
// What a chosen folder holds, looked through before anything is done.

#include <QTemporaryDir>

#include "folders/folderlook.h"
#include "folders/folderrun.h"
#include "support/folderrunrecorder.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

// Fills one folder with many kinds of file, looks it through without changing it, then does a dry
// run over the same files to check that both give the same counts. The look is called directly and
// returns its counts, while the run reports through a recorder as the event loop turns. Fixed
// numbers are checked as well, so that the two cannot simply agree on a wrong count.
class FolderLookTest : public QObject
{
    Q_OBJECT

private slots:
    void lookThroughForeseesTheDryRun()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("six.jpg", 6);
        tree.add("sub/three.jpg", 3);
        tree.add("sub/upright.jpg", 1);
        tree.add("plain.jpg", 0);
        tree.add("mirrored.jpg", 2);
        tree.addOther("broken.jpg", fakeJpeg(cameraExifSegment(8)));
        tree.addOther("text.jpg", "no photo");
        tree.add(".hidden.jpg", 6);
        tree.addOther("notes.txt", "text");
        QFile::setPermissions(tree.add("readonly.jpg", 6), QFile::ReadOwner);
        // The run counts a link among the photos and passes over it: so does the look.
        QVERIFY(QFile::link(tree.add("sub/target.jpg", 1), dir.filePath("link.jpg")));
        // A phone's other photos and videos, counted apart and left.
        tree.addOther("phone/IMG_1.HEIC", "heic");
        tree.addOther("phone/IMG_2.heic", "heic");
        tree.addOther("phone/IMG_3.png", "png");
        tree.addOther("phone/clip.MOV", "video");
        tree.addOther("phone/.hidden.mov", "video");
        const auto before = tree.contents();

        const std::atomic<bool> go{false};
        const FolderContents contents =
            lookThrough(dir.path(), photoNamePatterns(), RunOptions(), go);
        QCOMPARE(tree.contents(), before);
        QVERIFY(contents.complete);
        FolderRunSettings settings;
        settings.folder = dir.path();
        settings.nameFilters = photoNamePatterns();
        settings.dryRun = true;
        FolderRun run(settings, nullptr);
        FolderRunRecorder dry(run);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(dry.finished, 30000);
        QCOMPARE(contents.photos, dry.summary.total);
        QCOMPARE(contents.toTurn, dry.summary.wouldTurn);
        QCOMPARE(contents.cannot, dry.summary.failed);
        // These are six.jpg and sub/three.jpg. The hidden photo and the read-only one carry tag 6
        // too, but the first is left out and the second counts under cannot.
        QCOMPARE(contents.toTurn, 2);
        QCOMPARE(contents.mirrored, 1);
        QCOMPARE(contents.cannot, 3); // broken, text, read-only
        QCOMPARE(contents.links, 1);
        // The keys are upper-case endings, so IMG_1.HEIC and IMG_2.heic share one entry with the
        // count 2.
        const QMap<QString, int> otherPhotos{{"HEIC", 2}, {"PNG", 1}};
        QCOMPARE(contents.others.photos, otherPhotos);
        QCOMPARE(contents.others.videos, 1);
        QCOMPARE(dry.summary.others.photos, otherPhotos);
        QCOMPARE(dry.summary.others.videos, 1);

        RunOptions fixingMirrored;
        fixingMirrored.fixMirrored = true;
        const FolderContents fixing =
            lookThrough(dir.path(), photoNamePatterns(), fixingMirrored, go);
        // With the option on, mirrored.jpg moves from one count to the other: 2 + 1 = 3 to turn,
        // and 0 left as mirrored.
        QCOMPARE(fixing.toTurn, 3);
        QCOMPARE(fixing.mirrored, 0);
        // Set before the call, so the look is told to stop from the outset and has to return with
        // complete false.
        const std::atomic<bool> stopped{true};
        QVERIFY(!lookThrough(dir.path(), photoNamePatterns(), RunOptions(), stopped).complete);
    }
};

TILTMEND_TEST_MAIN(FolderLookTest)
#include "tst_folderlook.moc"
