// The window's face of a run over the current folder tree: its header, its
// lines as the run reports each photo, its summary, and the controls it locks.

#include <QProgressBar>
#include <QStatusBar>

#include "app/log.h"
#include "app/textformat.h"
#include "app/tiltmend.h"
#include "folders/folderrun.h"
#include "folders/watcherdescriptors.h"
#include "ui_tiltmend.h"

void Tiltmend::rotateFilesInCurrentDirectory(bool watcherInitiated, bool continueWatcherAfterBlock)
{
    // The watch schedule starts a watcher's run only when none is going.
    Q_UNUSED(continueWatcherAfterBlock)
    if (runGoing)
        return; // one run at a time
    const QString folder = ui->directoryComboBox->currentText();
    if (!watcherInitiated && !folder.isEmpty() && !QFileInfo(folder).isDir()) {
        setCurrentFolder(folder); // says so, and locks what would start a run
        return;
    }
    makeWatcherDescriptorsNonBlocking();
    if (!watcherInitiated) {
        if (!monitor.paths().isEmpty())
            removeAllWatches();
        ui->horizontalSlider->setEnabled(false);
        watchSuspendedForRun = true;
        runFrame().runHeader(ui->directoryComboBox->currentText());
        if (ui->action_Dry_run->isChecked())
            runFrame().dryRunNotice();
        qCDebug(lcTiltmend) << "no watcher";
    } else {
        qCDebug(lcTiltmend) << "watcher";
        statusBar()->showMessage(runFrame().changeDetectedText(), 10);
        runFrame().changeDetected();
    }
    scanAndRotateFolder(watcherInitiated);
}

void Tiltmend::scanAndRotateFolder(bool watcherInitiated)
{
    FolderRunSettings settings;
    settings.folder = ui->directoryComboBox->currentText();
    settings.dryRun = ui->action_Dry_run->isChecked();
    settings.watcherInitiated = watcherInitiated;
    startRun(settings, !watcherInitiated);
}

void Tiltmend::startRun(FolderRunSettings settings, bool withSummary)
{
    rotatedInRun = 0;
    stopRequested = false;
    setRunGoing(true);
    qCDebug(lcTiltmend) << "rotate while iterating directory start";
    runTimer.start();

    const bool single = !QFileInfo(settings.folder).isDir();
    const bool watcherInitiated = settings.watcherInitiated;
    settings.nameFilters = nameFilters;
    settings.jobs = jobLimit();
    settings.options = readRunOptions();
    runWords().setDryRun(settings.dryRun);
    // Only a watch needs the gate: it remembers each photo judged, a stat apiece.
    auto *run = new FolderRun(settings, getWatchFolderToggleValue() ? &arrivals : nullptr, this);
    // A closed window ends a run over a folder quietly, unless the user also
    // asked to stop; the one photo in hand is finished anyway.
    if (!single)
        run->setContinueCheck([this] { return isVisible() || isMinimized(); });
    connect(run, &FolderRun::folderNotOpened, this,
            [this] { runFrame().folderNotOpened(ui->directoryComboBox->currentText()); });
    connect(run, &FolderRun::refused, this, &Tiltmend::showNote);
    connect(run, &FolderRun::assessed, this,
            [this, watcherInitiated, single, fixMirrored = settings.options.fixMirrored](
                const QString &path, const Assessment &assessment) {
                if (showAssessment(path, assessment, !watcherInitiated && !single, fixMirrored)
                        .isNone() &&
                    single)
                    runFrame().needsNoTurn(path, assessment);
            });
    connect(run, &FolderRun::wouldTurn, this,
            [this](const QString &path, const Transform &transform) {
                reportRotation(path, transform, true);
            });
    connect(run, &FolderRun::turned, this,
            [this](const QString &, const TurnOutcome &outcome) { showOutcome(outcome); });
    connect(run, &FolderRun::progressed, this, [this](int found, int total) {
        statusBar()->showMessage(
            tr("%1 photos with orientation tag were found, out of %2 photos total.")
                .arg(found)
                .arg(total));
    });
    if (!watcherInitiated)
        showRunProgress(*run);
    connect(run, &FolderRun::stopping, this, [this] {
        runFrame().interrupted();
        startedFromShell = false;
        ui->closeAppAfterRotatingFinishesFrame->hide();
        stopRequested = false;
    });
    connect(run, &FolderRun::finished, this,
            [this, run, settings, withSummary](const RunSummary &summary, qint64 settling) {
                currentRun = nullptr;
                run->deleteLater();
                endRun(settings, summary, withSummary);
                if (watchSchedule.runEnded(settling) && summary.found > 0)
                    runFrame().recheck();
            });
    currentRun = run;
    watchSchedule.runStarted();
    run->start();
}

void Tiltmend::showRunProgress(const FolderRun &run)
{
    runProgress->setRange(0, 0); // busy until the count is in
    runProgress->setValue(0);
    runProgress->show();
    connect(&run, &FolderRun::advanced, runProgress, [this](int looked, int expected) {
        if (expected >= 0)
            runProgress->setRange(0, qMax(1, expected));
        runProgress->setValue(qMin(looked, runProgress->maximum()));
        runProgress->setFormat(RunFrame::progressText(looked, expected, runTimer.elapsed()));
    });
}

void Tiltmend::endRun(const FolderRunSettings &settings, const RunSummary &summary,
                      bool withSummary)
{
    emit scanFinished(summary.found);
    finishRun(settings, summary, withSummary);
    if (!settings.watcherInitiated)
        startCloseAppCountdown();
    qCDebug(lcTiltmend) << "remaining:" << summary.found;
    if (summary.found == 0) {
        watchSuspendedForRun = false;
        ui->horizontalSlider->setEnabled(true);
    }
    emit runEnded();
}

void Tiltmend::finishRun(const FolderRunSettings &settings, const RunSummary &summary,
                         bool withSummary)
{
    setRunGoing(false);
    if (watchSuspendedForRun) {
        rewatchCurrentFolder();
        ui->horizontalSlider->setEnabled(true);
        qCDebug(lcTiltmend) << "rewatch";
    }
    watchSuspendedForRun = false;

    qCDebug(lcTiltmend) << "finish";
    loadPreview(previewedFile);
    statusBar()->clearMessage();
    runProgress->hide();

    if (!summary.movedFolder.isEmpty())
        runFrame().folderMoved(summary);
    if (withSummary)
        runFrame().summary(summary, rotatedInRun, runTimer.elapsed(), settings.jobs > 1,
                           settings.dryRun);
    rotatedInRun = 0;
    startCloseAppCountdown();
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
    runGoing = going;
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
    stopRequested = true;
    if (currentRun)
        currentRun->stop();
}
