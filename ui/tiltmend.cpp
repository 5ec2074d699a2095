// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tiltmend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "folders/watcherdescriptors.h"
#include "metadata/assessment.h"
#include "session/links.h"
#include "session/platformwords.h"
#include "session/startupoptions.h"
#include "settings/options.h"
#include "ui/about.h"
#include "ui/folderchooser.h"
#include "ui/helptexts.h"
#include "ui/outputpanes.h"
#include "ui/preferences.h"
#include "ui/previewpanel.h"
#include "ui/quitguard.h"
#include "ui/resultsfilter.h"
#include "ui/resultspanel.h"
#include "ui/runcontrols.h"
#include "ui/statusbarpanel.h"
#include "ui/themefollower.h"
#include "ui/toggleswitch.h"
#include "ui/unattendedbanner.h"
#include "ui/undomenu.h"
#include "ui_tiltmend.h"

// The images are compiled into the library; register them before main() runs,
// as nothing else references the generated resource code.
static int registerResources()
{
    Q_INIT_RESOURCE(tiltmend);
    // The value itself means nothing: a function with a result can initialise a static, and that
    // makes it run while the statics are set up.
    return 0;
}
static const int resourcesRegistered = registerResources();

// The order matters. The first-start test reads the options before the preferences are built and
// apply their defaults, so nothing those steps may store can hide a first start. `setupUi()` comes
// before `buildParts()`, whose parts take the form's widgets, and both come before the
// connections, which need the parts as senders and receivers. Startup paths come last, when output
// and banner are ready to report on them.
Tiltmend::Tiltmend(bool force, bool watch, bool tutorial, QString startFolder, QString startFile,
                   QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags()), ui(new Ui::Tiltmend)
{
    // Recorded as "perfect" by the entry function, but for a dry run, which stores nothing.
    session.setAlwaysPerfect(force);
    Q_UNUSED(resourcesRegistered)
    // A store that holds nothing yet: no installer has started the program
    // on Linux, so the welcome comes with the first start everywhere.
    const bool firstStart = OptionsStore().allKeys().isEmpty();
    about = new About(this);
    preferences = new Preferences(this);
    ui->setupUi(this);
    buildParts();
    connectParts();
    connectSession();

    ui->counter->hide();
    // An empty widget in place of the title bar leaves the dock without a visible one; a null
    // pointer would bring the standard title bar back.
    ui->topdock->setTitleBarWidget(new QWidget(ui->topdock));
    about->setModal(true);
    preferences->setModal(true);
    preferences->applyOptionDefaults();
    preferences->setPerfectUILabel(tr("Require perfect metadata for rotation"));
    QApplication::setApplicationDisplayName(QCoreApplication::applicationName() +
                                            QStringLiteral(" 3"));

    setWatching(watch || OptionsStore().value(SettingsKeys::watch).toBool());
    // Replaces the message `setWatching()` may just have shown. It has no timeout, so it stays
    // until the next message or a clear.
    statusBar()->showMessage(
        tr("This app uses Qt under the LGPL License. See the About... dialog for details. "));
    ui->detailedOutputDock->hide();
    ui->leftdock->hide();
    ui->imagedock->hide();
    makeWatcherDescriptorsNonBlocking();

    if (tutorial || firstStart)
        showWelcome();
    carryOutStartupArgument(watch, startFolder, startFile);
    // Only without any path: a folder or photo given at the start has already been dealt with
    // above, even if it turned out to be missing.
    if (startFolder.isEmpty() && startFile.isEmpty())
        firstStart ? showPicturesFolder() : showLastFolder();
}

// `session` is destroyed after this body, and the child widgets later still, in the base classes.
// Both can therefore emit signals when `ui` is already gone, so the connections are silenced
// before it is deleted. Deleting `ui` frees only the struct of pointers; the widgets belong to the
// window.
Tiltmend::~Tiltmend()
{
    // The handlers of the session's and the docks' signals use the form, and the
    // docks still say that they are hidden while the window is being taken down.
    session.blockSignals(true);
    disconnect(ui->detailedOutputDock, nullptr, this, nullptr);
    disconnect(ui->leftdock, nullptr, folders, nullptr);
    delete ui;
}

// Makes the parts that the connections rely on, once each. The progress bar comes first among the
// status bar's pieces, because the panel lays it out and the run controls drive the same one.
void Tiltmend::buildParts()
{
    panes = new OutputPanes(ui->cmdLineOutput, ui->cmdLineOutput_2, this);
    folders = new FolderChooser(*ui, this);
    preview = new PreviewPanel(*ui, session, this);
    watchSwitch = new ToggleSwitch(ui->horizontalSlider);
    auto *progress = new QProgressBar;
    const StatusBarPanel panel = buildStatusBarPanel(this, progress);
    // A permanent widget stands at the right, where temporary messages do not cover it; stretch 0
    // leaves the spare width to those messages.
    statusBar()->addPermanentWidget(panel.panel, 0);
    connect(panel.help, &QPushButton::clicked, this, &Tiltmend::showHelp);
    // The button triggers the menu's action instead of opening the page itself, so both go through
    // the one handler in `connectParts()`.
    connect(panel.feedback, &QPushButton::clicked, ui->actionSend_feedback_about_app,
            &QAction::trigger);
    statusBar()->setStyleSheet(QStringLiteral("QPushButton{margin:0;padding:0;}"));
    controls = new RunControls(*ui, progress, this);
    results = new ResultsPanel;
    undoMenu = new UndoMenu(*ui, session, this);
    quitGuard = new QuitGuard(this, session);
    resultsDock = results->dockInto(*this, ui->menuView, ui->action_Detailed_output);
    banner = new UnattendedBanner(
        ui->closeAppAfterRotatingFinishesFrame, ui->closeAppAfterRotatingFinishesLabel,
        ui->closeAppAfterRotatingFinishesFrameProgressBar, ui->closeAppAfterRotatingFinishes,
        ui->closeContextMenuRotateNotification, this);
    // No pointer is kept, as nothing here talks to it again. It comes last, when the form, the
    // panes and the status bar's own style sheet are in place.
    new ThemeFollower(this, panes);
}

void Tiltmend::connectParts()
{
    // The lambda lets `userChoice` take its default of true, so a folder picked here counts as the
    // user's choice. The folders shown at start-up pass false.
    connect(folders, &FolderChooser::chosen, this,
            [this](const QString &path) { setCurrentFolder(path); });
    connect(folders, &FolderChooser::entryClicked, preview, &PreviewPanel::select);
    connect(results, &ResultsPanel::photoChosen, preview, &PreviewPanel::select);
    connect(preview, &PreviewPanel::moved, folders, &FolderChooser::selectInTree);
    connect(results, &ResultsPanel::undoAsked, undoMenu, &UndoMenu::askUndo);
    // An action on a row of the results keeps the list's other rows.
    const auto onARow = [this](auto act) {
        // Wraps an action so that it does nothing during a run. The flag must not be set in that
        // case, or it would wait for some later run and keep rows that should go. It is set before
        // `act` because `runStarted()` reads it and may be called from within the action.
        return [this, act](const auto &...arguments) {
            if (session.isRunning())
                return;
            keepResultsOnce = true;
            act(arguments...);
        };
    };
    connect(results, &ResultsPanel::markUprightAsked, this,
            onARow([this](const QString &path) { session.markUpright(path); }));
    connect(results, &ResultsPanel::turnAnywayAsked, this, onARow([this](const QString &path) {
                // By hand, as the value says: what the check would have kept from it.
                turnOnePhoto(path, uprightTransform(assessPhoto(path).value), 1, false);
            }));
    connect(
        results, &ResultsPanel::takeBackAsked, this,
        onARow([this](const QString &run, const QString &path) { session.undoRun(run, path); }));
    connect(folders, &FolderChooser::said, this,
            [this](const QString &line) { appendOutput(line); });
    // The last argument marks the turn as not unattended: it is the user's own, and so it stands
    // outside the dry run, as the notice below tells the user.
    connect(preview, &PreviewPanel::turnRequested, this,
            [this](const QString &path, const Transform &byHand, quint16 orientationAfter) {
                turnOnePhoto(path, byHand, orientationAfter, false);
            });
    // Not wrapped in `onARow`: the request comes from the preview, so `keepResultsOnce` stays as
    // it is and a run started by it clears the list as usual.
    connect(preview, &PreviewPanel::markUprightRequested, this, [this](const QString &path) {
        if (!session.isRunning())
            session.markUpright(path);
    });
    connect(watchSwitch, &ToggleSwitch::flipped, this, &Tiltmend::setWatching);
    connect(controls, &RunControls::runAsked, this, &Tiltmend::rotateFilesInCurrentDirectory);
    connect(controls, &RunControls::stopAsked, &session, &RunSession::stop);
    connect(controls, &RunControls::dryRunSwitched, this, [this](bool on) {
        session.setDryRun(on);
        if (!on)
            return;
        session.frame().dryRunNotice();
        // Turns chosen in the preview are the user's own, outside the dry run.
        appendOutput(tr("The preview's buttons still turn the photo they show."));
    });
    connect(banner, &UnattendedBanner::closeDue, this, &Tiltmend::quit);
    // The choice can be changed on the banner and in the preferences; this connection and the next
    // carry a change from each to the other.
    connect(banner, &UnattendedBanner::closeAfterRunChanged, preferences,
            &Preferences::toggleCloseAppAfterContextMenuRotate);
    connect(preferences, &Preferences::closeAppAfterContextMenuRotate_toggled, banner,
            &UnattendedBanner::setCloseAfterRun);
    // Queued, so that the program ends from the event loop, after the close that led here has been
    // handled. A direct `quit()` would also have no effect while the event loop is not running
    // yet.
    connect(this, &Tiltmend::quitApp, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    connect(ui->actionHelp, &QAction::triggered, this, &Tiltmend::showHelp);
    connect(ui->actionFirst_use_introduction, &QAction::triggered, this, &Tiltmend::showWelcome);
    connect(ui->actionSend_feedback_about_app, &QAction::triggered, this, [] {
        QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromLatin1(Links::feedbackPage)));
    });
    connect(ui->actionAbout, &QAction::triggered, about, &QWidget::show);
    connect(ui->actionPreferences, &QAction::triggered, preferences, &QWidget::show);
    connect(ui->actionQuit, &QAction::triggered, this, &Tiltmend::quit);
    connect(ui->actionIncrease_font_size, &QAction::triggered, panes, &OutputPanes::zoomIn);
    connect(ui->actionDecrease_font_size, &QAction::triggered, panes, &OutputPanes::zoomOut);
    connect(ui->action_Detailed_output, &QAction::triggered, ui->detailedOutputDock,
            &QWidget::setVisible);
    // The dock can also be hidden by other means than the menu, and the tick has to follow.
    // `setChecked()` does not emit `triggered`, so this does not call back into the connection
    // above.
    connect(ui->detailedOutputDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            ui->action_Detailed_output->setChecked(false);
    });
}

// Ties the session's reports to the parts that show them. The slots use parts made in
// `buildParts()`, so this must not run before it.
void Tiltmend::connectSession()
{
    session.setPauseWatchDuringRuns(true);
    // A closed window ends a run over a folder quietly, unless the user also
    // asked to stop; the one photo in hand is finished anyway.
    session.setContinueCheck([this] { return isVisible() || isMinimized(); });
    connect(&session, &RunSession::line, panes, &OutputPanes::show);
    connect(&session, &RunSession::photoResult, results, &ResultsPanel::add);
    connect(&session, &RunSession::runStarted, this, &Tiltmend::runStarted);
    connect(&session, &RunSession::runFinished, this, &Tiltmend::runFinished);
    connect(&session, &RunSession::photoTurned, this,
            [this] { ui->counter->setText(QString::number(session.turnedCount())); });
    // Two strings, because a translation can take only one `%n` each and both numbers need their
    // own plural. With 3 found of 10 the untranslated text reads "3 photos with orientation tag
    // were found, out of 10 photos total."
    connect(&session, &RunSession::progressed, this, [this](int found, int total) {
        statusBar()->showMessage(tr("%n photos with orientation tag were found,", "", found) +
                                 tr(" out of %n photos total.", "", total));
    });
    connect(&session, &RunSession::advanced, controls, &RunControls::advance);
    // A run that is being stopped takes the unattended closing back.
    connect(&session, &RunSession::stopping, banner, &UnattendedBanner::disarm);
}

// A folder wins over a photo: with both given, the photo is never looked at. With neither, the
// banner is disarmed. A path that can be used is put into `chosen` and run a second later, the
// same way as paths from `takeChosenPaths()`.
void Tiltmend::carryOutStartupArgument(bool watch, QString startFolder, const QString &startFile)
{
    if (!startFolder.isEmpty()) {
        // Made absolute first, so that the path no longer depends on the working directory.
        startFolder = QDir::toNativeSeparators(QFileInfo(startFolder).absoluteFilePath());
        const QFileInfo folder(startFolder);
        if (folder.isDir() && folder.isReadable()) {
            // When watching was asked for at the start, the window has to stay open after the run,
            // so the banner is left unarmed.
            if (!watch)
                banner->arm();
            appendOutput(PlatformWords::startedWithFolder());
            setCurrentFolder(startFolder);
            sayWindowReady();
            chosen << startFolder;
            runChosenAfter(1000);
        } else {
            setCurrentFolder(startFolder); // says that it is gone
        }
        return;
    }
    if (!startFile.isEmpty()) {
        const QFileInfo file(startFile);
        // `exists()` follows a link and is false when its target is gone. Such a link is still
        // there itself, so it is passed on instead of being reported as missing.
        if (!file.exists() && !file.isSymLink()) {
            session.frame().pathMissing(startFile);
            return;
        }
        appendOutput(PlatformWords::startedWithPhoto().arg(startFile));
        // It closes itself after its photo, also when watching: the strip says so.
        banner->arm();
        setCurrentFolder(file.absoluteDir().path());
        sayWindowReady();
        chosen << startFile;
        runChosenAfter(1000);
        return;
    }
    banner->disarm();
}

void Tiltmend::showPicturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Where a system keeps no Pictures folder it names the home folder itself:
    // no look through all of that.
    if (session.isWatching() || !QFileInfo(pictures).isDir() || QDir(pictures) == QDir::home())
        return;
    // Not the user's choice, so it stays out of the recent folders.
    setCurrentFolder(pictures, false);
}

void Tiltmend::showLastFolder()
{
    // Shown, not run on; a watch left on waits for a folder to be chosen, as
    // it did before, rather than turning what arrived since on its own.
    const QStringList recent = OptionsStore().value(SettingsKeys::recentFolderList).toStringList();
    // The test for an empty list must stand before `first()`, which may not be called on one. A
    // folder deleted since fails `isDir()`, and the window opens without a folder.
    if (session.isWatching() || recent.isEmpty() || !QFileInfo(recent.first()).isDir())
        return;
    setCurrentFolder(recent.first(), false);
}

// Missing paths are reported one by one and the others still run. `chosen` may already hold paths
// from earlier calls that have not run yet; the new ones are added to them, so several starts in
// quick succession can end up in one run.
void Tiltmend::takeChosenPaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            session.frame().pathMissing(path);
        else
            chosen << QDir::toNativeSeparators(info.absoluteFilePath());
    }
    // Reached with nothing to run when every path was missing and none was waiting: the banner is
    // then not armed.
    if (chosen.isEmpty())
        return;
    banner->arm();
    if (!session.isRunning()) {
        // With a run of the chosen paths already due, the line has been written for it and is not
        // repeated.
        if (!chosenDue)
            sayWindowReady();
        runChosenAfter(1000);
    } else if (session.runSelection(chosen)) { // they join the run going
        // The session has taken them over. Left in the list, they would be run a second time by
        // `runFinished()`.
        chosen.clear();
    } // otherwise they wait for the run
}

void Tiltmend::sayWindowReady()
{
    appendOutput(timeOfDay() + QLatin1Char(' ') + tr("Waiting for window to initialize... done."));
}

// The one place where watching is switched, from the constructor and from the switch alike. The
// session goes first, because the message depends on the paths it then watches; the switch is set
// as well, for calls that did not come from it.
void Tiltmend::setWatching(bool on)
{
    session.setWatching(on);
    watchSwitch->setOn(on);
    if (!on) {
        statusBar()->clearMessage();
    } else if (session.watchedPaths().isEmpty()) {
        statusBar()->showMessage(tr("No folder selected for watching."));
    } else {
        statusBar()->showMessage(tr("Watching for changes in %1").arg(session.folder()));
        session.frame().watching(session.folder());
    }
}

// A run the watcher started leaves early: no progress bar, the list of results kept, and the
// switch still usable so that watching can be turned off. Nor does it use up `keepResultsOnce`,
// which is meant for an action of the user's.
void Tiltmend::runStarted(bool watcherInitiated)
{
    controls->setRunGoing(true);
    if (watcherInitiated) {
        statusBar()->showMessage(session.frame().changeDetectedText(), 10);
        return;
    }
    watchSwitch->setEnabled(false);
    controls->showProgress();
    if (!keepResultsOnce)
        results->clear();
    keepResultsOnce = false;
}

// Undoes what `runStarted()` set, whichever kind of run it was, then reports. The preview is
// refreshed because the photo it shows may have been changed by the run.
void Tiltmend::runFinished()
{
    controls->setRunGoing(false);
    watchSwitch->setEnabled(true);
    preview->refresh();
    statusBar()->clearMessage();
    controls->hideProgress();
    results->runEnded();
    // The problems, where the user looks after a run.
    if (results->hasProblems() && !resultsDock->isVisible()) {
        // The filter is set only together with opening the dock; a dock already open keeps the
        // view the user has chosen.
        results->showOnly(ResultsFilter::Problems);
        resultsDock->show();
    }
    banner->runEnded(session.failedCount(), session.firstFailure());
    emit runEnded();
    if (!chosen.isEmpty()) // chosen while a run of another kind went
        runChosenAfter(0);
}

void Tiltmend::appendOutput(const QString &message, bool checkDuplicate, bool continueLine)
{
    panes->append(message, checkDuplicate, continueLine);
}

void Tiltmend::appendOutputDetailed(const QString &message, bool checkDuplicate)
{
    panes->appendDetailed(message, checkDuplicate);
}

void Tiltmend::showHelp()
{
    panes->showInView(helpText());
}

void Tiltmend::showWelcome()
{
    appendOutput(welcomeText(), true);
}

// `close()` returns false when `closeEvent()` ignores the event, and then the program goes on
// running.
void Tiltmend::quit()
{
    // Through the window's close: a run going is asked about, the layout stored.
    if (close())
        emit quitApp();
}

// The guard is asked with false here, and `close()` then asks it once more through `closeEvent()`,
// this time with its default argument.
void Tiltmend::closeWhenStopped()
{
    if (quitGuard->mayClose(false))
        close();
}

// Ignoring the event keeps the window open and makes `close()` return false, which `quit()` relies
// on. The layout is stored only once the window may really close.
void Tiltmend::closeEvent(QCloseEvent *event)
{
    if (!quitGuard->mayClose()) {
        event->ignore();
        return;
    }
    WindowStore store;
    store.setValue(SettingsKeys::windowGeometry, saveGeometry());
    // The 0 is the layout's version and must match the one `restoreWindowLayout()` passes to
    // `restoreState()`; with a different number Qt refuses the stored layout.
    store.setValue(SettingsKeys::windowState, saveState(0));
    QMainWindow::closeEvent(event);
}
