// SPDX-License-Identifier: GPL-3.0-or-later
// The preview worked by the keyboard: the next and previous photo of the
// folder in a file manager's order, and the keys of its turns, shown in their
// tooltips and the Photo menu.

#include <QAction>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include "folders/photoneighbours.h"
#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/probe.h"
#include "support/testapp.h"
#include "ui/previewpanel.h"

// Checks the keys of the preview in two layers. First neighbourPhoto() is asked directly, with a
// file name and a step, and then a whole window gets real key events and its panel's signals are
// counted. Both layers share one temporary folder, filled once in initTestCase(), whose photos
// follow each other as IMG_2, img_3, IMG_10, IMG_010. The window test is one long sequence: each
// key starts from the photo the key before it left in the preview, so a step added in the middle
// shifts what follows.
class PreviewKeysTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Value 6 by default leaves the photo with a turn still to be made, which the mark-upright
    // step at the end of the window test depends on.
    QString photo(const QString &name, quint16 orientation = 6)
    {
        const QString path = dir.filePath(name);
        writeFile(path, encodeJpeg(quarterPattern(64, 48), cameraExifSegment(orientation)));
        return path;
    }

private slots:
    void initTestCase()
    {
        for (const char *name :
             {"IMG_2.jpg", "img_3.jpeg", "IMG_10.JPG", "IMG_010.jpg", ".hidden.jpg"})
            photo(name);
        // Sorts after the photos by name, so it would turn up as the neighbour of IMG_010.jpg if
        // other files were counted. It also serves as a starting point that is no photo.
        writeFile(dir.filePath("notes.txt"), "not a photo");
        // A folder whose name falls between img_3.jpeg and IMG_10.JPG: if it counted, the step
        // from 3 to 10 would stop at it.
        QVERIFY(QDir(dir.path()).mkdir("IMG_4.jpg.d"));
    }

    void neighbourPhotoFollowsTheFileManagersOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("expected");
        // As plain text "IMG_10" comes before "IMG_2"; by value 2 is followed by 3.
        QTest::newRow("a number by its value") << "IMG_2.jpg" << 1 << "img_3.jpeg";
        // Compared by character code, every "IMG" would come before "img" and nothing would follow
        // img_3.jpeg.
        QTest::newRow("case aside") << "img_3.jpeg" << 1 << "IMG_10.JPG";
        // Both names hold the value 10, so the leading zero decides the tie.
        QTest::newRow("zeros before the same value after") << "IMG_10.JPG" << 1 << "IMG_010.jpg";
        QTest::newRow("none after the last") << "IMG_010.jpg" << 1 << "";
        QTest::newRow("none before the first") << "IMG_2.jpg" << -1 << "";
        QTest::newRow("back") << "IMG_10.JPG" << -1 << "img_3.jpeg";
        QTest::newRow("a hidden one is passed over") << ".hidden.jpg" << 1 << "";
        QTest::newRow("not a photo") << "notes.txt" << 1 << "";
    }

    void neighbourPhotoFollowsTheFileManagersOrder()
    {
        QFETCH(QString, from);
        QFETCH(int, step);
        QFETCH(QString, expected);
        // An empty name is not passed to filePath(), which would answer with the folder's own path
        // instead of an empty string.
        QCOMPARE(neighbourPhoto(dir.filePath(from), step),
                 expected.isEmpty() ? QString() : dir.filePath(expected));
    }

    void keysMoveThroughTheFolderAndTurn()
    {
        clearStores();
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        const std::unique_ptr<Tiltmend> window = makeWindow();
        window->resize(1100, 800);
        window->setCurrentFolder(dir.path());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTreeView *tree = child<QTreeView>(*window, "tree");
        auto *model = qobject_cast<QFileSystemModel *>(tree->model());
        // The model reads the folder in the background, so the row is waited for.
        QTRY_VERIFY(model->index(dir.filePath("img_3.jpeg")).isValid());
        // Only the signal is sent, with no mouse event, so the tree does not select the row by
        // itself.
        emit tree->clicked(model->index(dir.filePath("img_3.jpeg")));
        QCOMPARE(TiltmendProbe::previewedFile(*window), dir.filePath("img_3.jpeg"));

        // In the tree the arrows are the tree's; in the preview they move.
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        QTest::keyClick(tree, Qt::Key_Right);
        QCOMPARE(TiltmendProbe::previewedFile(*window), dir.filePath("img_3.jpeg"));
        QWidget *preview = child<QDockWidget>(*window, "imagedock")->widget();
        preview->setFocus();
        QTRY_VERIFY(preview->hasFocus());
        const auto shown = [&window] { return TiltmendProbe::previewedFile(*window); };
        // Each entry is a key and the photo expected after it. The third and the last key press
        // against an end of the folder, where the photo stays as it is.
        const QList<QPair<Qt::Key, QString>> moves{
            {Qt::Key_Right, "IMG_10.JPG"},  {Qt::Key_PageDown, "IMG_010.jpg"},
            {Qt::Key_Right, "IMG_010.jpg"}, {Qt::Key_PageUp, "IMG_10.JPG"},
            {Qt::Key_Left, "img_3.jpeg"},   {Qt::Key_Left, "IMG_2.jpg"},
            {Qt::Key_Left, "IMG_2.jpg"}};
        for (const auto &move : moves) {
            QTest::keyClick(preview, move.first);
            QCOMPARE(shown(), dir.filePath(move.second));
            // The tree's current row has to move along with the preview.
            QCOMPARE(model->filePath(tree->currentIndex()), dir.filePath(move.second));
        }

        auto *panel = window->findChild<PreviewPanel *>();
        QVERIFY(panel);
        QSignalSpy turns(panel, &PreviewPanel::turnRequested);
        QSignalSpy marks(panel, &PreviewPanel::markUprightRequested);
        QTest::keyClick(preview, Qt::Key_BracketRight);
        QTRY_COMPARE(turns.count(), 1);
        QCOMPARE(turns.at(0).at(0).toString(), dir.filePath("IMG_2.jpg"));
        QCOMPARE(turns.at(0).at(1).value<Transform>().angle, 90);
        // The shortcut of a disabled action does nothing, so the next key waits until the action
        // can be used again.
        QTRY_VERIFY(child<QAction>(*window, "actionTurn_left")->isEnabled());
        QTest::keyClick(preview, Qt::Key_BracketLeft);
        QTRY_COMPARE(turns.count(), 2);
        // A turn to the left is asked for as 270° clockwise, not as -90.
        QCOMPARE(turns.at(1).at(1).value<Transform>().angle, 270);
        // IMG_2.jpg has had turns requested by now, so the mark is tried on a photo that had none.
        QTest::keyClick(preview, Qt::Key_Right); // img_3, still value 6
        QTRY_VERIFY(child<QAction>(*window, "actionMark_upright")->isEnabled());
        QTest::keyClick(preview, Qt::Key_U);
        QCOMPARE(marks.count(), 1);
        QCOMPARE(marks.at(0).at(0).toString(), dir.filePath("img_3.jpeg"));

        // Each key is said where the user looks for it.
        QVERIFY(
            child<QPushButton>(*window, "rotateSingleClockwiseButton")->toolTip().endsWith(" (])"));
        QVERIFY(child<QPushButton>(*window, "rotateSingleCounterclockwiseButton")
                    ->toolTip()
                    .endsWith(" ([)"));
        QVERIFY(child<QPushButton>(*window, "markUprightButton")->toolTip().endsWith(" (U)"));
        QCOMPARE(child<QAction>(*window, "actionNext_photo")->shortcut(),
                 QKeySequence(Qt::Key_Right));
    }
};

TILTMEND_TEST_MAIN(PreviewKeysTest)
#include "tst_previewkeys.moc"
