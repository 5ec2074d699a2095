// The window's face of a run: the controls it locks, its progress, and what
// the window does once it is over.

#include <QProgressBar>
#include <QStatusBar>

#include "session/log.h"
#include "ui/tiltmend.h"
#include "ui_tiltmend.h"

void Tiltmend::connectSession()
{
    // What the window shows, the session holds: the watch switch and the dry
    // run are set in it as the user sets them.
    session.setPauseWatchDuringRuns(true);
    // A closed window ends a run over a folder quietly, unless the user also
    // asked to stop; the one photo in hand is finished anyway.
    session.setContinueCheck([this] { return isVisible() || isMinimized(); });
    connect(&session, &RunSession::line, this, &Tiltmend::showLine);
    connect(&session, &RunSession::runStarted, this, &Tiltmend::runStarted);
    connect(&session, &RunSession::runFinished, this, &Tiltmend::runFinished);
    connect(&session, &RunSession::photoTurned, this,
            [this] { ui->counter->setText(QString::number(session.turnedCount())); });
    connect(&session, &RunSession::progressed, this, [this](int found, int total) {
        statusBar()->showMessage(
            tr("%1 photos with orientation tag were found, out of %2 photos total.")
                .arg(found)
                .arg(total));
    });
    connect(&session, &RunSession::advanced, runProgress,
            [this](int looked, int expected, qint64 elapsedMs) {
                if (expected >= 0)
                    runProgress->setRange(0, qMax(1, expected));
                runProgress->setValue(qMin(looked, runProgress->maximum()));
                runProgress->setFormat(RunFrame::progressText(looked, expected, elapsedMs));
            });
    connect(&session, &RunSession::stopping, this, [this] {
        startedFromShell = false;
        ui->closeAppAfterRotatingFinishesFrame->hide();
    });
}

void Tiltmend::rotateFilesInCurrentDirectory(bool watcherInitiated, bool continueWatcherAfterBlock)
{
    // The session starts the watcher's runs itself.
    Q_UNUSED(watcherInitiated)
    Q_UNUSED(continueWatcherAfterBlock)
    if (session.isRunning())
        return; // one run at a time
    const QString folder = session.folder();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        setCurrentFolder(folder); // says so, and locks what would start a run
        return;
    }
    session.runFolder();
}

void Tiltmend::runStarted(bool watcherInitiated)
{
    setRunGoing(true);
    if (watcherInitiated) {
        statusBar()->showMessage(runFrame().changeDetectedText(), 10);
        return;
    }
    ui->horizontalSlider->setEnabled(false);
    runProgress->setRange(0, 0); // busy until the count is in
    runProgress->setValue(0);
    runProgress->show();
}

void Tiltmend::runFinished(const RunSummary &summary, bool watcherInitiated)
{
    Q_UNUSED(summary)
    setRunGoing(false);
    ui->horizontalSlider->setEnabled(true);
    loadPreview(previewedFile);
    statusBar()->clearMessage();
    runProgress->hide();
    if (!watcherInitiated)
        startCloseAppCountdown();
    emit runEnded();
}

void Tiltmend::on_rotateNowButton_clicked()
{
    rotateFilesInCurrentDirectory(false, false);
}

void Tiltmend::on_actionRotate_folder_now_triggered()
{
    on_rotateNowButton_clicked();
}

void Tiltmend::on_action_Dry_run_toggled(bool checked)
{
    session.setDryRun(checked);
    // Where the user looks: the button that starts the run, and the output.
    ui->rotateNowButton->setText(checked ? tr("Dry run: show what would turn") : autorotateLabel);
    if (checked) {
        runFrame().dryRunNotice();
        // Turns chosen in the preview are the user's own, outside the dry run.
        appendOutput(tr("The preview's buttons still turn the photo they show."));
    }
}

void Tiltmend::setRunGoing(bool going)
{
    // What would start a second turn of the same photos, or change the folder
    // under the run, waits until the run is over.
    QList<QObject *> controls{ui->rotateNowButton,
                              ui->actionRotate_folder_now,
                              ui->autorotateSingleButton,
                              ui->actionRotate_currently_selected_file,
                              ui->rotateSingleClockwiseButton,
                              ui->rotateSingleCounterclockwiseButton,
                              ui->browse,
                              ui->actionBrowse_folder,
                              ui->directoryComboBox};
    if (going) {
        enabledBeforeRun.clear();
        for (QObject *control : controls) {
            enabledBeforeRun.insert(control, control->property("enabled").toBool());
            control->setProperty("enabled", false);
        }
    } else {
        for (auto it = enabledBeforeRun.cbegin(); it != enabledBeforeRun.cend(); ++it)
            it.key()->setProperty("enabled", it.value());
        enabledBeforeRun.clear();
    }
    ui->stopRotatingButton->setStyleSheet(going ? QStringLiteral("background:#f2b8b5; width:10")
                                                : QStringLiteral("background:none; width:10"));
    ui->stopRotatingButton->setToolTip(going ? tr("Stop the run that is going")
                                             : tr("Stop current rotating process"));
}

void Tiltmend::on_stopRotatingButton_clicked()
{
    session.stop();
}
