// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start: with a folder or a photo from the file manager, with a
// folder to watch, with a path that is gone, and with watching left on.

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>

#include "session/platformwords.h"
#include "settings/options.h"
#include "support/probe.h"
#include "support/testapp.h"

// Windows are built by makeWindow with the start's arguments: whether to watch, a folder as the
// third and a photo as the fourth. What the start did is then read from the widgets, found by
// object name, and from the output text. Stored settings have to be written before the window is
// made, because the start is what takes them up.
class WindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so a watch state or folder list stored by one
    // cannot change the start of the next.
    void init() { clearStores(); }

    void storedWatchStateSwitchesWatchingOn()
    {
        OptionsStore().setValue(SettingsKeys::watch, true);
        auto window = makeWindow();
        // The slider serves as a switch: 1 is watching, 0 is not.
        QCOMPARE(child<QSlider>(*window, "horizontalSlider")->value(), 1);
        QCOMPARE(window->statusBar()->currentMessage().isEmpty(), false);
    }

    void lastFolderIsShownAtALaterStart_data()
    {
        QTest::addColumn<bool>("watch");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("shown");
        QTest::newRow("there") << false << false << true;
        QTest::newRow("gone since") << false << true << false;
        // A watch left on does not take it up by itself.
        QTest::newRow("watching left on") << true << false << false;
    }

    void lastFolderIsShownAtALaterStart()
    {
        QFETCH(bool, watch);
        QFETCH(bool, gone);
        QFETCH(bool, shown);
        QTemporaryDir last;
        QTemporaryDir before;
        const QString lastPath = QDir::toNativeSeparators(last.path());
        // The newest folder stands first, and only that one is a candidate for being shown. The
        // second entry shows that a folder that is gone is not replaced by the next in the list.
        OptionsStore().setValue(SettingsKeys::recentFolderList,
                                QStringList{lastPath, QDir::toNativeSeparators(before.path())});
        OptionsStore().setValue(SettingsKeys::watch, watch);
        // Removed only after its path was stored, so the list names a folder that no longer
        // exists.
        if (gone)
            last.remove();
        auto window = makeWindow();
        QCOMPARE(child<QComboBox>(*window, "directoryComboBox")->currentText(),
                 shown ? lastPath : QString());
        QCOMPARE(child<QPushButton>(*window, "rotateNowButton")->isEnabled(), shown);
        // Showing the folder only prepares a run; it must not start one.
        QVERIFY(!window->runInProgress());
        // The entry stays first in the list even when it is not shown, so a missing folder is not
        // forgotten.
        QCOMPARE(OptionsStore().value(SettingsKeys::recentFolderList).toStringList().first(),
                 lastPath);
    }

    void startupFolder_data()
    {
        QTest::addColumn<bool>("watch");
        QTest::newRow("from the file manager") << false;
        QTest::newRow("watching") << true;
    }

    void startupFolder()
    {
        QFETCH(bool, watch);
        QTemporaryDir folder;
        auto window = makeWindow(watch, true, folder.path());
        const QString output = mainOutput(*window);
        QVERIFY(output.indexOf("Welcome! :)") < output.indexOf(PlatformWords::startedWithFolder()));
        QVERIFY(output.contains(PlatformWords::startedWithFolder()));
        QVERIFY(output.contains(QRegularExpression("\\d\\d:\\d\\d:\\d\\d Waiting for window to "
                                                   "initialize\\.\\.\\. done\\.")));
        QCOMPARE(child<QComboBox>(*window, "directoryComboBox")->currentText(),
                 QDir::toNativeSeparators(folder.path()));
        // A folder given for watching does not count as a start from the file manager, though the
        // same folder without watching does.
        QCOMPARE(TiltmendProbe::startedFromShell(*window), !watch);
        // isVisibleTo asks whether the frame would show if the window did, so the answer does not
        // depend on the window being on screen.
        QVERIFY(child<QWidget>(*window, "closeAppAfterRotatingFinishesFrame")
                    ->isVisibleTo(window.get()));
        QCOMPARE(child<QSlider>(*window, "horizontalSlider")->value(), watch ? 1 : 0);
    }

    void startupFile()
    {
        QTemporaryDir folder;
        const QString photo = folder.filePath("photo.jpg");
        // The photo has to exist on disk, since a missing one gets another message and no offer to
        // turn it.
        QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(photo));
        auto window = makeWindow(true, false, QString(), photo);
        QVERIFY(mainOutput(*window).contains(PlatformWords::startedWithPhoto().arg(photo)));
        // Unlike a folder, a photo counts as a start from the file manager even with watching
        // asked for.
        QVERIFY(TiltmendProbe::startedFromShell(*window));
        QCOMPARE(child<QComboBox>(*window, "directoryComboBox")->currentText(),
                 QDir::toNativeSeparators(folder.path()));
    }

    void startupFileMissing()
    {
        auto window = makeWindow(false, false, QString(), "nowhere/lost.jpg");
        // Nothing to turn: no line that offers to turn it.
        QCOMPARE(mainOutput(*window).trimmed(),
                 QDir::toNativeSeparators("nowhere/lost.jpg") +
                     " does not exist (any more); nothing was rotated.");
        // With the photo gone, the start is treated as an ordinary one.
        QVERIFY(!TiltmendProbe::startedFromShell(*window));
        QVERIFY(child<QWidget>(*window, "closeAppAfterRotatingFinishesFrame")
                    ->isVisibleTo(window.get()));
    }

    void missingStartupFolderIsNamed()
    {
        auto window = makeWindow(false, false, "/no/such/folder");
        // The whole text is compared, so neither a welcome nor an offer to turn may stand beside
        // the message. The path is made absolute as the message shows it, which adds the drive on
        // Windows.
        QCOMPARE(
            mainOutput(*window).trimmed(),
            QString("Folder %1 does not exist (any more); nothing was rotated.")
                .arg(QDir::toNativeSeparators(QFileInfo("/no/such/folder").absoluteFilePath())));
        QVERIFY(child<QWidget>(*window, "closeAppAfterRotatingFinishesFrame")
                    ->isVisibleTo(window.get()));
    }
};

TILTMEND_TEST_MAIN(WindowStartTest)
#include "tst_windowstart.moc"
