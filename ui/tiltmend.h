#pragma once

#include <functional>
#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QModelIndex>
#include <QStringList>
#include <QTextCursor>
#include <QTimer>

#include "metadata/assessment.h"
#include "session/runsession.h"

class QProgressBar;
class QTextEdit;
class About;
class Preferences;

namespace Ui {
class Tiltmend;
}

/// The main window: the form, the dialogs and the folder model, showing what
/// its session (the runs, the turns and watching) reports.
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

    // Orientation assessment.
    Transform assessOrientation(const QString &filePath, bool progressDot);
    /// Writes what an assessment found; returns what makes the photo upright
    /// (with `fixMirrored`, a mirrored photo too).
    Transform showAssessment(const QString &filePath, const Assessment &assessment,
                             bool progressDot, bool fixMirrored);

    // Folder selection and watching.
    void loadRecentFolders();
    void rememberRecentFolder(const QString &path);
    void setCurrentFolder(const QString &path);
    QFileInfo selectedFileInfo() const;

    // Single-photo preview.
    void loadPreview(const QString &filePath);
    void showPreview();
    /// Empties the preview panes: nothing, or no photo, is selected.
    void clearPreview();
    /// Turns the photo a quarter turn by hand, keeping a mirror its orientation asks for.
    void turnByHand(const QString &filePath, int angle);

    // Unattended completion.
    void startCloseAppCountdown();
    void updateCloseAppToggleStyle();

    /// Photos turned since the window was built.
    int rotatedCount() const { return session.turnedCount(); }
    /// Photos that were not turned for a fault since the window was built.
    int failedCount() const { return session.failedCount(); }
    /// Whether a run over the folder, or a turn by hand, is going.
    bool runInProgress() const { return session.isRunning(); }
    RunSession &runSession() { return session; }

    // Texts.
    void buildHelpText();
    void showWelcomeText();

signals:
    void closeAppAfterContextMenuRotate_toggled(bool checked);
    void quitApp();
    void queueSlowLineAppend(QString message, QTextEdit *editWidget);
    void queueFastLineAppend(QString message, QTextEdit *editWidget);
    void queueFastAppendPlainText(QString message, QTextEdit *editWidget);
    /// A run over the folder is over, its summary written.
    void runEnded();

public slots:
    void appendOutput(QString message, bool checkduplicate, bool plaintextNoNewline = false);
    void appendOutput(QString message);
    void appendOutputDetailed(QString message, bool checkduplicate);
    void rotateSingle(QString filePath, const Transform &transform);
    void rotateFilesInCurrentDirectory(bool watcherInitiated = false,
                                       bool continueWatcherAfterBlock = false);

private slots:
    void fastLineAppend(QString message, QTextEdit *editWidget);
    void fastAppendPlainText(QString message, QTextEdit *editWidget);
    void slowLineAppend(QString message, QTextEdit *editWidget);
    void on_actionPreferences_triggered();
    void on_browse_clicked();
    void on_directoryComboBox_currentIndexChanged(QString arg1);
    void on_action_Detailed_output_triggered(bool checked);
    void on_actionAbout_triggered();
    void on_detailedOutputDock_visibilityChanged(bool visible);
    void on_horizontalSlider_sliderPressed();
    void on_horizontalSlider_actionTriggered(int value);
    void setWatchFolderSetting(bool checked);
    void on_actionFolderTree_triggered(bool checked);
    void on_rotateNowButton_clicked();
    void on_tree_clicked(QModelIndex index);
    void on_leftdock_visibilityChanged(bool visible);
    void on_showTreeButton_clicked(bool checked);
    void on_autorotateSingleButton_clicked();
    void on_rotateSingleClockwiseButton_clicked();
    void on_rotateSingleCounterclockwiseButton_clicked();
    void on_actionBrowse_folder_triggered();
    void on_actionRotate_folder_now_triggered();
    void on_action_Dry_run_toggled(bool checked);
    void on_actionRotate_currently_selected_file_triggered();
    void helpTextShow();
    void on_closeContextMenuRotateNotification_clicked();
    void on_closeAppAfterRotatingFinishes_sliderPressed();
    void on_closeAppAfterRotatingFinishes_actionTriggered(int action);
    void on_actionSend_feedback_about_app_triggered();
    void feedbackShow();
    void toggleCloseAppAfterContextMenuRotate(bool checked);
    void on_actionQuit_triggered();
    void on_tree_activated(QModelIndex index);
    void closeAppAfterRotatingFinishesAndDelayHasPassed();
    void on_openSingleFolder_clicked();
    void on_openSingle_clicked();
    void on_stopRotatingButton_clicked();
    void on_actionIncrease_font_size_triggered();
    void on_actionDecrease_font_size_triggered();
    void on_actionFirst_use_introduction_triggered();
    void on_actionHelp_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildStatusBarPanel();
    void showFolderTree(const QString &path);
    void carryOutStartupArgument(bool watch, QString startFolder, const QString &startFile);
    /// Shows a line of the session in its pane.
    void showLine(const RunLine &line);
    /// Turns one photo as a run of one photo: by its orientation, or `byHand`
    /// leaving `orientationAfter`. `unattended`: the start-up photo, which
    /// follows the dry run and ends with a summary.
    void turnOnePhoto(const QString &path, const Transform &byHand, quint16 orientationAfter,
                      bool unattended);
    void connectSession();
    void runStarted(bool watcherInitiated);
    void runFinished(const RunSummary &summary, bool watcherInitiated);
    /// Marks a run as going (or over) and locks the controls that would start another.
    void setRunGoing(bool going);
    void toggleCloseAppSwitch();
    RunWords &runWords() { return session.words(); }
    RunFrame &runFrame() { return session.frame(); }

    Ui::Tiltmend *ui;
    About *about;
    Preferences *preferences;
    QFileSystemModel folderModel;
    RunSession session;

    QHash<QObject *, bool> enabledBeforeRun;
    bool startedFromShell = false;
    QStringList nameFilters;
    int recentFolderMax = 20;
    QString helpText;
    QProgressBar *runProgress = nullptr; // in the status bar, while a run goes
    QString autorotateLabel;             // the main button's text when not a dry run
    QTextCursor helpPlace;               // where the help last went into the main output
    QString feedbackPageAddress;
    QString majorVersion = QStringLiteral("3");
    QString perfectOptionLabel;
    QString lastOutputMessage;
    QString lastDetailedOutputMessage;
    QModelIndex currentTreeIndex;
    QString currentSingleFile;
    QImage rawPreviewImage;
    QImage transformedPreviewImage;
    bool previewNeedsRotation = false;
    quint16 previewMirroredValue = 0; // the mirrored orientation of the previewed photo, if any
    bool previewUpright = false;      // the previewed photo's orientation value is 1
    QString previewedFile;
};
