// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the current folder, the recent-folder list and the dock toggles.

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include "settings/settingskeys.h"
#include "support/phototree.h"
#include "support/testapp.h"
#include "ui/recentfolders.h"

// Follows a folder choice from the pure functions that pick a start folder and order the recent
// list to the window that uses them. The window tests set the stored list before the window is
// made, act through its widgets, and then read the store, the widgets and the main output. Stored
// folders, list entries and messages use native separators, so expected paths are converted first.
// Looks through a folder finish later, so their results are waited for.
class FolderSelectionTest : public QObject
{
    Q_OBJECT

    static QStringList stored()
    {
        // Opens the store afresh at each call, so the tests see what the window has written and
        // not a copy kept from before.
        return OptionsStore().value(SettingsKeys::recentFolderList).toStringList();
    }

private slots:
    void browseStartsWhereTheUserKeepsPhotos()
    {
        QTemporaryDir last;
        QCOMPARE(browseStart(last.path()), last.path());
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // The Pictures folder may be named by the system and yet not exist, and then browsing
        // starts at home.
        QCOMPARE(browseStart(QString()), QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
        // A last folder that is gone counts as none at all, and gets the same start as an empty
        // path.
        QCOMPARE(browseStart(last.filePath("gone")), browseStart(QString()));
    }

    // Runs before each test and each data row, so a recent folder stored by one cannot turn up in
    // the next.
    void init() { clearStores(); }

    void recentList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("new folder at the head")
            << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
        // The folder is moved, not added again: /c leaves the third place and the list stays at
        // three entries.
        QTest::newRow("known folder moves to the head")
            << QStringList{"/a", "/b", "/c"} << "/c" << QStringList{"/c", "/a", "/b"};
        QTest::newRow("letter case makes a different folder")
            << QStringList{"/Photos"} << "/photos" << QStringList{"/photos", "/Photos"};
        QStringList twenty;
        for (int i = 0; i < 20; ++i)
            twenty << QString("/f%1").arg(i);
        // With the limit of 20, /new takes the head and mid(0, 19) keeps /f0 to /f18, so /f19
        // falls off the end.
        QTest::newRow("the oldest of 21 is dropped")
            << twenty << "/new" << QStringList{"/new"} + twenty.mid(0, 19);
        QTest::newRow("native separators") << QStringList{} << "C:/Photos/x"
                                           << QStringList{QDir::toNativeSeparators("C:/Photos/x")};
    }

    void recentList()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        // The list holds folders as the system writes them.
        for (QString *folder : {&path})
            *folder = QDir::toNativeSeparators(*folder);
        for (QStringList *folders : {&list, &expected})
            for (QString &folder : *folders)
                folder = QDir::toNativeSeparators(folder);
        QCOMPARE(updatedRecentFolders(list, path, 20), expected);
    }

    void makingAFolderCurrent()
    {
        QTemporaryDir a;
        QTemporaryDir b;
        const QString aPath = QDir::toNativeSeparators(a.path());
        const QString bPath = QDir::toNativeSeparators(b.path());
        auto window = makeWindow();
        window->setCurrentFolder(a.path());
        window->setCurrentFolder(b.path());
        window->setCurrentFolder(a.path());
        // Choosing a, b and a again leaves two entries with a at the head, because the second
        // choice of a moves it.
        QCOMPARE(stored(), (QStringList{aPath, bPath}));
        QComboBox *folders = child<QComboBox>(*window, "directoryComboBox");
        QCOMPARE(folders->currentText(), aPath);
        QCOMPARE(folders->count(), 2);
        QCOMPARE(folders->toolTip(), aPath);
        QVERIFY(child<QPushButton>(*window, "rotateNowButton")->isEnabled());
        QVERIFY(child<QAction>(*window, "actionRotate_folder_now")->isEnabled());
        QTreeView *tree = child<QTreeView>(*window, "tree");
        // The window is not shown, so isVisible() would be false for all its widgets. isHidden()
        // tells whether the widget itself was hidden.
        QVERIFY(tree->isEnabled() && !tree->isHidden());
        QVERIFY(child<QLabel>(*window, "leftDockHelp")->isHidden());
    }

    void storedFoldersFillTheListAtStart()
    {
        QTemporaryDir a;
        QTemporaryDir gone;
        const QString aPath = QDir::toNativeSeparators(a.path());
        const QString gonePath = QDir::toNativeSeparators(gone.path());
        // Stored before the window is made, since it fills its list from the store at the start.
        // The folder is deleted after that, so the list names one that no longer exists.
        OptionsStore().setValue(SettingsKeys::recentFolderList, QStringList{gonePath, aPath});
        gone.remove();
        auto window = makeWindow();
        QComboBox *folders = child<QComboBox>(*window, "directoryComboBox");
        // Two stored folders and a blank entry at the head. The blank one is current, which is why
        // the button is off.
        QCOMPARE(folders->count(), 3);
        QCOMPARE(folders->itemText(0), QString());
        QVERIFY(!child<QPushButton>(*window, "rotateNowButton")->isEnabled());

        // A deleted folder shows the help text and keeps its place in the list.
        folders->setCurrentIndex(1);
        QVERIFY(!child<QLabel>(*window, "leftDockHelp")->isHidden());
        // Merely picking the deleted folder must not move or drop it, whereas the folder picked
        // next, which exists, goes to the head.
        QCOMPARE(stored(), (QStringList{gonePath, aPath}));

        folders->setCurrentIndex(2);
        QCOMPARE(stored(), (QStringList{aPath, gonePath}));
        QVERIFY(child<QPushButton>(*window, "rotateNowButton")->isEnabled());

        // The blank entry: help text, "Autorotate all" off, F5 stays on and
        // says that no folder is chosen; the folder chosen before is not run on.
        const QString photo = PhotoTree(a.path()).add("six.jpg", 6);
        folders->setCurrentIndex(0);
        QVERIFY(!child<QLabel>(*window, "leftDockHelp")->isHidden());
        QVERIFY(!child<QPushButton>(*window, "rotateNowButton")->isEnabled());
        QAction *rotateNow = child<QAction>(*window, "actionRotate_folder_now");
        QVERIFY(rotateNow->isEnabled());
        rotateNow->trigger();
        QVERIFY(!window->runInProgress());
        // A run started by mistake would need the event loop to do its work. The wait gives it
        // that time, so a tag still at 6 means that none was started.
        QTest::qWait(200);
        QCOMPARE(orientationOf(photo), quint16(6));
        QVERIFY2(mainOutput(*window).endsWith("No folder is chosen: choose a folder to rotate its "
                                              "photos."),
                 qPrintable(mainOutput(*window)));
    }

    void chosenFolderSaysWhatItHolds()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("a.jpg", 6);
        tree.add("sub/b.jpg", 8);
        tree.add("c.jpg", 2);
        tree.add("d.jpg", 1);
        tree.addOther("e.jpg", "not a photo");
#ifdef Q_OS_WIN
        // The shortcut has a name of its own that does not end in .jpg, which leaves the five
        // files added above.
        const int photos = 5; // Qt makes a shortcut of a link there, a file of its own
        const QString links;
#else
        QVERIFY(QFile::link(dir.filePath("d.jpg"), dir.filePath("link.jpg")));
        const int photos = 6;
        const QString links = ", 1 symbolic link(s), passed over";
#endif
        auto window = makeWindow();
        window->setCurrentFolder(dir.path());
        // As many photos as a run counts, a link among them.
        const QString line =
            QDir::toNativeSeparators(dir.path()) +
            QString(" holds %1 photo(s): 2 to turn, 1 mirrored, 1 that cannot be turned%2.")
                .arg(photos)
                .arg(links);
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains(line), 5000);
        QCOMPARE(orientationOf(dir.filePath("a.jpg")), quint16(6));

        // A run started at once says it all: the look is not said as well.
        auto second = makeWindow();
        second->setCurrentFolder(dir.path());
        // The run begins before the event loop has let the look report. The wait after it gives a
        // late report the chance to appear before the output is checked.
        runToEnd(*second, [&] { second->rotateFilesInCurrentDirectory(); });
        QTest::qWait(300);
        QVERIFY2(!mainOutput(*second).contains(" holds "), qPrintable(mainOutput(*second)));
    }

    void firstLookIsAtThePicturesFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("The Pictures folder is the user's own there, which a test cannot move");
#endif
        QTemporaryDir pictures;
        PhotoTree tree(pictures.path());
        tree.add("a.jpg", 6);
        tree.add("b.jpg", 1);
        // Qt reads the place of the Pictures folder from this file, so writing it points the
        // window at the temporary folder.
        QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + pictures.path().toUtf8() + "\"\n");
        // Closing writes the buffered text out; the lookup below reads the file by its name and
        // would otherwise find it empty.
        dirs.close();
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                 pictures.path());

        OptionsStore().clear(); // a first start
        auto window = makeWindow();
        const QString line =
            QDir::toNativeSeparators(pictures.path()) + " holds 2 photo(s): 1 to turn.";
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains(line), 5000);
        QCOMPARE(window->runSession().folder(), QDir::toNativeSeparators(pictures.path()));
        // Looked at, not chosen: it does not become a recent folder.
        QVERIFY(OptionsStore().value(SettingsKeys::recentFolderList).toStringList().isEmpty());

        // Later starts begin where the user chooses.
        auto later = makeWindow();
        QTest::qWait(300);
        QVERIFY(later->runSession().folder().isEmpty());
        // Left behind, the file would still name this temporary folder as Pictures for the tests
        // that follow, after the folder itself is gone.
        QVERIFY(dirs.remove());
    }

    void dockTogglesFollowTheDocks()
    {
        auto window = makeWindow();
        // A dock is visible only inside a visible window, so the window has to be shown before the
        // checks below mean anything.
        window->show();
        child<QPushButton>(*window, "showTreeButton")->click();
        QVERIFY(child<QDockWidget>(*window, "leftdock")->isVisible());
        QVERIFY(child<QAction>(*window, "actionFolderTree")->isChecked());
        // Closes the dock by itself, not through its button or menu entry, and both of those have
        // to follow.
        child<QDockWidget>(*window, "leftdock")->close();
        QVERIFY(!child<QAction>(*window, "actionFolderTree")->isChecked());
        QVERIFY(!child<QPushButton>(*window, "showTreeButton")->isChecked());

        child<QAction>(*window, "action_Detailed_output")->trigger();
        QVERIFY(child<QDockWidget>(*window, "detailedOutputDock")->isVisible());
        child<QDockWidget>(*window, "detailedOutputDock")->close();
        QVERIFY(!child<QAction>(*window, "action_Detailed_output")->isChecked());
    }
};

TILTMEND_TEST_MAIN(FolderSelectionTest)
#include "tst_folderselection.moc"
