// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a whole: its form, its settings, closing and quitting,
// the dialogs and the application object.

#include <stdexcept>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "settings/options.h"
#include "support/probe.h"
#include "support/testapp.h"
#include "ui/startup.h"

namespace {

// Stands in for any object whose slot fails. Being a QObject with its own slots, it needs the moc
// file included at the end.
class Thrower : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
    QByteArray what = "abc";
public slots:
    void fail()
    {
        // Counted before the throw, so that a failing call shows in `calls` too.
        ++calls;
        throw std::runtime_error(what.constData());
    }
    void succeed() { ++calls; }
};

} // namespace

// A restart is played by making a second window in the same process: what the first one knew
// reaches it only through the stores. Tests that need a fresh start rely on init() having cleared
// them.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row of a data-driven test too, so no row sees what an earlier one stored.
    void init() { clearStores(); }

    void firstStartWritesOnlyTheTwoDefaults()
    {
        // The exact list of keys compared below holds only if nothing is stored before the first
        // window is made.
        OptionsStore().clear(); // a first start
        auto window = makeWindow();
        // With its welcome, whatever installed the program.
        QVERIFY(mainOutput(*window).contains("Welcome! :)"));
        // The store is not cleared in between, so this is a second start. The window lives for
        // this statement only.
        QVERIFY(!mainOutput(*makeWindow()).contains("Welcome! :)"));
        QStringList keys = OptionsStore().allKeys();
        // Sorted so that the comparison does not hang on the order the store returns its keys in.
        keys.sort();
        QCOMPARE(keys, (QStringList{"setFileToExifTimestamp", "trim"}));
        QVERIFY(readOption(SettingsKeys::trim));
        QVERIFY(readOption(SettingsKeys::setFileToExifTimestamp));

        auto *prefs = window->findChild<QDialog *>("Preferences");
        QVERIFY(child<QCheckBox>(*prefs, "trim")->isChecked());
        QVERIFY(child<QCheckBox>(*prefs, "setFileToExifTimestamp")->isChecked());
        QVERIFY(!child<QCheckBox>(*prefs, "perfect")->isChecked());
        QVERIFY(!child<QCheckBox>(*prefs, "closeAppAfterContextMenuRotate")->isChecked());
        QCheckBox *subfolders = child<QCheckBox>(*prefs, "watchSubfoldersToWatch");
        // Ticked although no key is stored for it, and disabled, so the user cannot change it.
        QVERIFY(subfolders->isChecked() && !subfolders->isEnabled());
        QCOMPARE(child<QCheckBox>(*prefs, "perfect")->text(),
                 QStringLiteral("Require perfect metadata for rotation"));
    }

    void storedChoicesSurviveARestart()
    {
        // Writes the defaults first, so that the values set next replace stored ones, as a user's
        // later choice does.
        makeWindow();
        OptionsStore().setValue(SettingsKeys::trim, false);
        OptionsStore().setValue(SettingsKeys::perfect, true);
        auto window = makeWindow();
        auto *prefs = window->findChild<QDialog *>("Preferences");
        // Read after the second start: the default of true must not be written over a stored
        // false.
        QCOMPARE(OptionsStore().value(SettingsKeys::trim).toBool(), false);
        QVERIFY(!child<QCheckBox>(*prefs, "trim")->isChecked());
        QVERIFY(child<QCheckBox>(*prefs, "perfect")->isChecked());
    }

    void preferencesClicksAreStoredAtOnce()
    {
        auto window = makeWindow();
        auto *prefs = window->findChild<QDialog *>("Preferences");
        // One click flips each box from its default: "perfect" goes from off to on, the other two
        // from on to off. The dialog is never accepted, so the click alone must store the choice.
        child<QCheckBox>(*prefs, "perfect")->click();
        child<QCheckBox>(*prefs, "trim")->click();
        child<QCheckBox>(*prefs, "setFileToExifTimestamp")->click();
        QVERIFY(readOption(SettingsKeys::perfect));
        QVERIFY(!readOption(SettingsKeys::trim));
        QVERIFY(!readOption(SettingsKeys::setFileToExifTimestamp));
    }

    void closeSwitchAndPreferencesStayInStep()
    {
        auto window = makeWindow();
        auto *prefs = window->findChild<QDialog *>("Preferences");
        QCheckBox *box = child<QCheckBox>(*prefs, "closeAppAfterContextMenuRotate");
        QSlider *toggle = child<QSlider>(*window, "closeAppAfterRotatingFinishes");

        // The box starts unticked, so the click turns it on, and the slider has to follow from 0
        // to 1.
        box->click();
        QCOMPARE(toggle->value(), 1);
        QVERIFY(toggle->styleSheet().contains("#7c7"));
        QVERIFY(readOption(SettingsKeys::closeAppAfterContextMenuRotate));

        // A click in a slider's groove arrives as a page step. Adding a step at 1 has to give 0,
        // and subtracting one at 0 has to give 1: the step flips the switch, where a plain slider
        // from 0 to 1 would stay put.
        toggle->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(toggle->value(), 0);
        QVERIFY(!box->isChecked());
        QVERIFY(toggle->styleSheet().contains("#B1B1B1"));
        QVERIFY(!readOption(SettingsKeys::closeAppAfterContextMenuRotate));

        toggle->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(toggle->value(), 1);
        QVERIFY(box->isChecked());
        QVERIFY(readOption(SettingsKeys::closeAppAfterContextMenuRotate));

        // The stored switch sets the main window's own switch at the next start.
        auto next = makeWindow();
        QCOMPARE(child<QSlider>(*next, "closeAppAfterRotatingFinishes")->value(), 1);
    }

    void formInitialState_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("property");
        // A QVariant lets one table hold switches, numbers, texts and key sequences. Its type
        // counts in the comparison, so each row gives the type the property has, or an int for
        // flags and enums.
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("F5 disabled") << "actionRotate_folder_now"
                                     << "enabled" << QVariant(false);
        QTest::newRow("F5 key") << "actionRotate_folder_now"
                                << "shortcut" << QVariant(QKeySequence("F5"));
        QTest::newRow("Ctrl+R disabled") << "actionRotate_currently_selected_file"
                                         << "enabled" << QVariant(false);
        QTest::newRow("Ctrl+R key") << "actionRotate_currently_selected_file"
                                    << "shortcut" << QVariant(QKeySequence("Ctrl+R"));
        QTest::newRow("autorotate all disabled") << "rotateNowButton"
                                                 << "enabled" << QVariant(false);
        QTest::newRow("tree disabled") << "tree"
                                       << "enabled" << QVariant(false);
        QTest::newRow("dry run switch") << "action_Dry_run"
                                        << "checkable" << QVariant(true);
        QTest::newRow("zoom in key") << "actionIncrease_font_size"
                                     << "shortcut" << QVariant(QKeySequence("Ctrl++"));
        QTest::newRow("help key") << "actionHelp"
                                  << "shortcut" << QVariant(QKeySequence("F1"));
        QTest::newRow("quit key") << "actionQuit"
                                  << "shortcut" << QVariant(QKeySequence("Ctrl+Q"));
        QTest::newRow("folder bar fixed")
            << "topdock"
            << "features" << QVariant::fromValue(int(QDockWidget::NoDockWidgetFeatures));
        // Closable alone: the dock can be neither moved to another side nor floated.
        QTest::newRow("tree dock closable only")
            << "leftdock"
            << "features" << QVariant::fromValue(int(QDockWidget::DockWidgetClosable));
        QTest::newRow("detailed output right only")
            << "detailedOutputDock"
            << "allowedAreas" << QVariant::fromValue(int(Qt::RightDockWidgetArea));
        QTest::newRow("preview right only")
            << "imagedock"
            << "allowedAreas" << QVariant::fromValue(int(Qt::RightDockWidgetArea));
        QTest::newRow("watch switch off") << "horizontalSlider"
                                          << "value" << QVariant(0);
        QTest::newRow("countdown bar full") << "closeAppAfterRotatingFinishesFrameProgressBar"
                                            << "value" << QVariant(85);
        QTest::newRow("autorotate label") << "rotateNowButton"
                                          << "text" << QVariant("Autorotate all");
        QTest::newRow("stop tip") << "stopRotatingButton"
                                  << "toolTip" << QVariant("Stop current rotating process");
        QTest::newRow("tree dock title without a literal &")
            << "leftdock"
            << "windowTitle" << QVariant("Select single photo to preview or rotate");
        QTest::newRow("open tip whole")
            << "openSingle"
            << "toolTip" << QVariant("Open this photo in the default viewer");
    }

    void formInitialState()
    {
        QFETCH(QString, object);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        auto window = makeWindow();
        // Looked up as a plain QObject, because the rows name actions, docks and buttons alike. A
        // renamed object gives null, and the message then says which one.
        QObject *target = window->findChild<QObject *>(object);
        QVERIFY2(target, qPrintable(object));
        QVariant actual = target->property(qPrintable(property));
        // Flags and enums come back as a type of their own, which would not equal an int of the
        // same value. Qt::RightDockWidgetArea, for one, becomes the int 2 here. A property that is
        // an int already is left alone.
        if (expected.userType() == QMetaType::Int && actual.userType() != QMetaType::Int)
            actual = QVariant(actual.toInt());
        QCOMPARE(actual, expected);
    }

    void constructionAdjustsTheForm()
    {
        auto window = makeWindow();
        // Shown first, because the children of a hidden window are never visible and the checks
        // below would then prove nothing.
        window->show();
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tiltmend 3"));
        QVERIFY(!child<QLabel>(*window, "counter")->isVisible());
        for (const char *dock : {"detailedOutputDock", "leftdock", "imagedock"})
            QVERIFY2(!child<QDockWidget>(*window, dock)->isVisible(), dock);
        QVERIFY(!child<QWidget>(*window, "closeAppAfterRotatingFinishesFrame")->isVisible());
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("This app uses Qt under the LGPL License. See the About... "
                                "dialog for details. "));
        QCOMPARE(child<QPushButton>(*window, "helpButton")->text(), QStringLiteral("Help"));
        QCOMPARE(child<QPushButton>(*window, "feedbackButton")->text(),
                 QStringLiteral("Feedback (web)"));
        QVERIFY(window->findChild<QDialog *>("About")->isModal());
        QVERIFY(window->findChild<QDialog *>("Preferences")->isModal());
    }

    void closingAndQuittingSaveTheLayout_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("closed") << false;
        QTest::newRow("quit (Ctrl+Q)") << true;
    }

    void closingAndQuittingSaveTheLayout()
    {
        QFETCH(bool, quit);
        auto window = makeWindow();
        window->show();
        // The signal tells the two ways apart: only the action emits it, while both must hide the
        // window and store its layout.
        QSignalSpy quitting(window.get(), &Tiltmend::quitApp);
        if (quit)
            child<QAction>(*window, "actionQuit")->trigger();
        else
            window->close();
        QCOMPARE(quitting.count(), quit ? 1 : 0);
        // Keep the queued quit from ending the test's own event processing.
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
        QVERIFY(!window->isVisible());
        QVERIFY(!WindowStore().value(SettingsKeys::windowGeometry).toByteArray().isEmpty());
        QVERIFY(!WindowStore().value(SettingsKeys::windowState).toByteArray().isEmpty());
    }

    void savedLayoutIsRestoredHigherUp()
    {
        // As far as the screen allows: the offscreen screen is 800x600, Wine's 1024x768.
        const auto onScreen = [](const QRect &wanted) {
            // QMargins takes left, top, right and bottom, so 31 is the top margin. Expected
            // rectangles pass through the same fitting as the window's own, which keeps the test
            // independent of the screen's size.
            return fittedGeometry(wanted, QGuiApplication::primaryScreen()->availableGeometry(),
                                  QMargins(8, 31, 8, 8));
        };
        auto window = makeWindow();
        restoreWindowLayout(*window);
        // Nothing is stored yet, so this is the default place and size.
        QCOMPARE(window->geometry(), onScreen(QRect(100, 100, 1024, 600)));

        // Differs from the default in place, size and open docks, so that a layout which was not
        // restored cannot pass for one that was. Closing the window is what stores it.
        window->setGeometry(200, 300, 1100, 700);
        window->show();
        child<QAction>(*window, "action_Detailed_output")->trigger();
        window->close();

        auto next = makeWindow();
        restoreWindowLayout(*next);
        // Takes the same stored bytes through Qt alone, which shows where Qt itself would put the
        // window. The restored one is expected 31 px higher: with the reference at (200, 300), the
        // rectangle asked for starts at (200, 269), before it is fitted to the screen.
        auto reference = makeWindow();
        reference->restoreGeometry(WindowStore().value(SettingsKeys::windowGeometry).toByteArray());
        QCOMPARE(next->geometry(),
                 onScreen(QRect(reference->pos() - QPoint(0, 31), QSize(1100, 700))));
        // A dock counts as visible only once its window is shown.
        next->show();
        QVERIFY(child<QDockWidget>(*next, "detailedOutputDock")->isVisible());
    }

    void helpTwiceShowsItOnce()
    {
        auto window = makeWindow();
        QAction *help = child<QAction>(*window, "actionHelp");
        help->trigger();
        help->trigger();
        // The button and the action share one memory of what was shown: three requests, one text.
        child<QPushButton>(*window, "helpButton")->click();
        QCOMPARE(occurrences(mainOutput(*window), "Tiltmend aims to provide"), 1);
        QVERIFY(mainOutput(*window).contains("About lossless rotation & caveats..."));

        // Once other text has been shown, help is written anew. The first copy stays in the
        // output, hence a count of 2.
        child<QAction>(*window, "actionFirst_use_introduction")->trigger();
        help->trigger();
        QCOMPARE(occurrences(mainOutput(*window), "Tiltmend aims to provide"), 2);
    }

    void theIconIsDrawnForEverySize()
    {
        // A size drawn for, not one scaled from another: whole and filling its square.
        const QIcon icon = applicationIcon();
        // QIcon does not enlarge a pixmap beyond what it holds, so a missing large size shows up
        // as an image smaller than asked for.
        for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            int opaqueRows = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (qAlpha(image.pixel(x, y)) == 255) {
                        // A row counts once, at its first fully opaque pixel; the break then goes
                        // on to the next row.
                        ++opaqueRows;
                        break;
                    }
            // Three quarters of the rows, in whole numbers: 12 of 16, 15 of 20, 192 of 256.
            QVERIFY2(opaqueRows >= size * 3 / 4, qPrintable(QString::number(size)));
        }
    }

    void aboutShowsTheVersionAndCredits()
    {
        auto window = makeWindow();
        child<QAction>(*window, "actionAbout")->trigger();
        auto *about = window->findChild<QDialog *>("About");
        QVERIFY(about->isVisible());
        QCOMPARE(child<QLabel>(*about, "version")->text(), QStringLiteral("3.02"));
        const QString credits = child<QLabel>(*about, "label_2")->text();
        for (const char *part : {"Qt under the LGPL License", "a binary of exiv2.",
                                 "a binary of jpegtran by Independent JPEG Group (IJG), ",
                                 "GNU General Public License, version 3 or (at your option) "
                                 "any later version (GPL-3.0-or-later)"})
            QVERIFY2(credits.contains(QLatin1String(part)), part);
        // Readable as it opens, without scrolling.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // A maximum of 0 means the content fits the viewport. The sizes are final only after the
        // dialog is exposed, hence the wait above. On failure the message gives the measurements,
        // as they depend on the platform's fonts and screen.
        const auto *scroller = child<QScrollArea>(*about, "scrollArea");
        QVERIFY2(
            scroller->verticalScrollBar()->maximum() == 0,
            qPrintable(QString("credits %1 px tall in %2x%3 px, box %4x%5, screen %6")
                           .arg(scroller->widget()->heightForWidth(scroller->viewport()->width()))
                           .arg(scroller->viewport()->width())
                           .arg(scroller->viewport()->height())
                           .arg(about->width())
                           .arg(about->height())
                           .arg(about->screen()->availableGeometry().height())));
        about->reject();
        QVERIFY(!about->isVisible());
    }

    void exceptionsFromSlotsAreContained_data()
    {
        QTest::addColumn<QByteArray>("what");
        QTest::addColumn<QString>("announced");
        QTest::newRow("ascii") << QByteArray("abc") << QStringLiteral("abc");
        // The byte e9 at the end of the text is not valid UTF-8, so the é comes out only if the
        // bytes are read as Latin-1.
        QTest::newRow("latin-1 bytes") << QByteArray("caf\xe9") << QStringLiteral("caf\u00e9");
    }

    void exceptionsFromSlotsAreContained()
    {
        QFETCH(QByteArray, what);
        QFETCH(QString, announced);
        // The cast gives null if the test's main function made an ordinary application object,
        // which would not contain the exception.
        auto *app = qobject_cast<CatchExceptionApplication *>(qApp);
        QVERIFY(app);
        QSignalSpy thrown(app, &CatchExceptionApplication::thrown);
        Thrower thrower;
        thrower.what = what;
        // The diagnostic is there for developers who ask for it.
        QLoggingCategory::setFilterRules("tiltmend.debug=true");
        // Besides hiding the message, this makes the test fail if it never arrives. The text has
        // to match exactly, so it is set up for the ASCII row alone.
        if (what == "abc")
            QTest::ignoreMessage(QtDebugMsg, "CatchExceptionApplication: abc");
        // Started by the event loop, as slots are in real use; a direct call would throw into the
        // test function itself.
        QTimer::singleShot(0, &thrower, &Thrower::fail);
        // Queued behind the failing slot to show that events are still delivered after an
        // exception.
        QTimer::singleShot(0, &thrower, &Thrower::succeed);
        // One call from each slot. The wait also runs the event loop that both timers need.
        QTRY_COMPARE(thrower.calls, 2);
        QLoggingCategory::setFilterRules(QString());
        // The second slot throws nothing, so the signal must have come once only.
        QCOMPARE(thrown.count(), 1);
        QCOMPARE(thrown.at(0).at(0).toString(), announced);
    }

    void screenshotWithEveryDock()
    {
        // Declared before the window, so it is deleted after it and the folder exists as long as
        // the window does.
        QTemporaryDir folder;
        auto window = makeWindow(false, false, folder.path());
        window->resize(1126, 832);
        window->show();
        child<QAction>(*window, "action_Detailed_output")->trigger();
        child<QAction>(*window, "actionFolderTree")->trigger();
        child<QDockWidget>(*window, "imagedock")->show();
        child<QAction>(*window, "actionHelp")->trigger();
        // Waits until the window is really on the screen, so that the picture has its final
        // layout.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The macro has to be a string literal, as it is joined to the file name at compile time.
        const QString path = QStringLiteral(TEST_OUTPUT_DIR "/tiltmend-window.png");
        // The picture is compared with nothing; it is there to be looked at. save() returns false
        // if the folder does not exist or cannot be written.
        QVERIFY(window->grab().save(path));
        qInfo("window screenshot: %s", qPrintable(path));
    }
};

TILTMEND_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
