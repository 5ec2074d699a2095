// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>

#include "session/runsession.h"

class About;
class QDockWidget;
class QProgressBar;
class FolderChooser;
class OutputPanes;
class Preferences;
class PreviewPanel;
class QuitGuard;
class ResultsPanel;
class RunControls;
class ToggleSwitch;
class UnattendedBanner;
class UndoMenu;

namespace Ui {
class Tiltmend;
}

/// The main window: the form and its parts (the output panes, the folder
/// chooser, the preview, the watch switch, the run controls, the unattended
/// banner), showing what its session (the runs, the turns and watching)
/// reports. The session holds the state; the parts show it.
class Tiltmend : public QMainWindow
{
    Q_OBJECT

    friend struct TiltmendProbe; // read-only window state for the tests

public:
    Tiltmend(bool force, bool watch, bool tutorial, QString startFolder, QString startFile,
             QWidget *parent = nullptr);
    ~Tiltmend() override;

    /// Shows a folder, or a photo in its folder with its preview, and turns nothing:
    /// what opening a photo or folder with Tiltmend does.
    void openWithoutTurning(const QString &path);
    /// Makes `path` the current folder: shown, watched while watching is on,
    /// and, when it is the user's choice, among the recent folders.
    void setCurrentFolder(const QString &path, bool userChoice = true);
    /// The user's run over the current folder.
    void rotateFilesInCurrentDirectory();
    /// Photos and folders chosen together in a file manager (at start-up, or
    /// by a later start): one run, or they join the run of earlier ones that goes.
    void takeChosenPaths(const QStringList &paths);

    /// Photos turned since the window was built.
    int rotatedCount() const { return session.turnedCount(); }
    /// Photos that were not turned for a fault since the window was built.
    int failedCount() const { return session.failedCount(); }
    /// Whether a run over the folder, or a turn of one photo, is going.
    bool runInProgress() const { return session.isRunning(); }
    RunSession &runSession() { return session; }

    /// A line of the window's own in the main output (rich text).
    void appendOutput(const QString &message, bool checkDuplicate = false,
                      bool continueLine = false);
    void appendOutputDetailed(const QString &message, bool checkDuplicate = false);
    /// Closes the window as a signal asks it to (SIGTERM): a run going ends
    /// after the photo in hand, without a question, and the window closes then.
    void closeWhenStopped();

signals:
    void quitApp();
    /// A run is over, its summary written.
    void runEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildParts();
    void connectParts();
    void connectSession();
    void carryOutStartupArgument(bool watch, QString startFolder, const QString &startFile);
    /// Turns one photo as a run of one photo: by its orientation, or `byHand`
    /// leaving `orientationAfter`. `unattended`: the start-up photo, which
    /// follows the dry run and ends with a summary.
    void turnOnePhoto(const QString &path, const Transform &byHand, quint16 orientationAfter,
                      bool unattended);
    /// Runs what was chosen, `ms` from now (the window is drawn, and a file
    /// manager's further starts come in).
    void runChosenAfter(int ms);
    void sayWindowReady();
    /// The first start's first look: the Pictures folder, and what it holds.
    void showPicturesFolder();
    /// The folder chosen last, at a later start without a path given.
    void showLastFolder();
    void setWatching(bool on);
    void runStarted(bool watcherInitiated);
    void runFinished();
    void showHelp();
    void showWelcome();
    /// Quit and the end of the unattended countdown: the window closes, then the program ends.
    void quit();

    Ui::Tiltmend *ui;
    RunSession session;
    About *about;
    Preferences *preferences;
    OutputPanes *panes = nullptr;
    FolderChooser *folders = nullptr;
    PreviewPanel *preview = nullptr;
    ToggleSwitch *watchSwitch = nullptr;
    RunControls *controls = nullptr;
    ResultsPanel *results = nullptr;
    QDockWidget *resultsDock = nullptr;
    UnattendedBanner *banner = nullptr;
    UndoMenu *undoMenu = nullptr;
    QuitGuard *quitGuard = nullptr;
    QStringList chosen; ///< paths chosen at start-up or by later starts, not run yet
    bool chosenDue = false;
    /// The next run acts on a row of the results list: the list keeps its rows.
    bool keepResultsOnce = false;
};
