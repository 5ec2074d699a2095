// The batch run over the current folder tree: one pass, each photo assessed,
// turned and reported before the next entry is taken.

#include <exception>

#include <QDirIterator>
#include <QSet>
#include <QStatusBar>

#include "app/log.h"
#include "app/textformat.h"
#include "app/tiltmend.h"
#include "engine/debris.h"
#include "folders/undecodablenames.h"
#include "folders/watcherdescriptors.h"
#include "ui_tiltmend.h"

// Starts a run for the user or the watcher, walks the folder tree, turns what needs it and sums
// up. Control goes from here to scanAndRotateFolder and on to finishRun, which may come back here
// for a recheck while the first scan is still on the stack. runGoing keeps two scans from
// overlapping, and moreFilesWaiting carries a change seen meanwhile to that recheck. The arrival
// gate is asked only in watcher runs, but learns the judgements of both kinds.
void Tiltmend::rotateFilesInCurrentDirectory(bool watcherInitiated, bool continueWatcherAfterBlock)
{
    if (runGoing) {
        // One run at a time: a wake-up of the watcher looks again a little later.
        if (watcherInitiated)
            settleTimer.start(500);
        return;
    }
    retriggerPending = false;
    makeWatcherDescriptorsNonBlocking();
    if (!watcherInitiated) {
        if (!watchedPaths.isEmpty())
            removeAllWatches();
        ui->horizontalSlider->setEnabled(false);
        // Read by finishRun, which then watches the folder again and gives the slider back.
        watchSuspendedForRun = true;
        appendOutput(tr("<hr>Folder: %1<br>Scanning folder contents. <br><b>Please wait. A summary "
                        "will be shown after rotating is finished...</b><br>")
                         .arg(ui->directoryComboBox->currentText()));
        qCDebug(lcTiltmend) << "no watcher";
    } else {
        qCDebug(lcTiltmend) << "watcher";
        const QString detected = tr("%1 Possible folder content change detected, please wait...");
        statusBar()->showMessage(detected.arg(timeOfDay()), 10);
        appendOutputDetailed(detected.arg(timeOfDay()), true);
        // A wake-up during an unfinished watcher run only leaves a request, which finishRun turns
        // into a recheck. The recheck passes continueWatcherAfterBlock, or it would be stopped
        // here by the run it continues.
        if (watcherRunOngoing && !continueWatcherAfterBlock) {
            moreFilesWaiting = true;
            qCDebug(lcTiltmend) << "watcher ongoing,block";
            return;
        }
        if (watcherRunOngoing)
            qCDebug(lcTiltmend) << "continue, not blocking";
        watcherRunOngoing = true;
    }
    scanAndRotateFolder(watcherInitiated);
}

void Tiltmend::scanAndRotateFolder(bool watcherInitiated)
{
    rotatedInRun = 0;
    failedInRun = 0;
    // Drops a stop that was pressed while no run was going, which would otherwise end this one at
    // its first entry.
    stopRequested = false;
    setRunGoing(true);
    qCDebug(lcTiltmend) << "rotate while iterating directory start";
    runTimer.start();

    int found = 0;
    int total = 0;
    const int jobs = jobLimit();
    const std::unique_ptr<QDirIterator> entries = createFolderIterator();
    // The run goes on without an iterator: the loop is passed over and finishRun still gives back
    // the controls and the watches.
    if (!entries) {
        appendOutput(tr("Failed opening directory %1, this usually indicates corrupted file system "
                        "or hardware.")
                         .arg(ui->directoryComboBox->currentText()));
    }
    // Left to the user's runs, so that the same names are not reported at each wake-up of the
    // watcher.
    if (entries && !watcherInitiated) {
        const QStringList unnamed = undecodablePhotoNames(
            QDir::cleanPath(QDir::fromNativeSeparators(ui->directoryComboBox->currentText())));
        for (const QString &name : unnamed)
            reportNotRotated(tr("<span style='color:#000'>Not rotated: %1 has a name that "
                                "cannot be represented in this system's character set; rename "
                                "it to turn it.</span>")
                                 .arg(name));
        total += unnamed.size();
    }
    // Pairs with endPass after the loop. A run of the user opens no pass; its judgements carry the
    // last pass's number until the next watcher pass meets the photos and stamps them.
    if (watcherInitiated)
        arrivals.beginPass();
    else
        removeStaleRetryCopies(QDir::tempPath());
    QSet<QString> visited; // folders whose leftover work files were looked for
    while (entries && entries->hasNext()) {
        ++total;
        const QString path = entries->next();
        // A closed window ends the run quietly, unless the user also asked to stop.
        if (!headless && !isVisible() && !isMinimized() && !stopRequested)
            break;
        // Looked at between entries, so a photo being turned is finished first; those handed to
        // other jobs are waited for after the loop.
        if (stopRequested) {
            appendOutput(tr("\n\nRotating interrupted."));
            startedFromShell = false;
            ui->closeAppAfterRotatingFinishesFrame->hide();
            stopRequested = false;
            break;
        }
        if (!watcherInitiated && total % 10 == 0)
            statusBar()->showMessage(
                tr("%1 photos with orientation tag were found, out of %2 photos total.")
                    .arg(found)
                    .arg(total));
        const QFileInfo entry(path);
        // Done once for each folder, when its first entry comes up and before a photo in it is
        // turned: for /a/b.jpg the folder is /a.
        if (!watcherInitiated && !visited.contains(entry.path())) {
            visited.insert(entry.path());
            removeStaleWorkFiles(entry.path());
        }
        if (entry.isDir())
            continue;
        // QDir::System lets pipes, sockets and devices through. A dangling link comes with them
        // but does not exist, so it passes on to the claim.
        if (entry.exists() && !entry.isFile()) {
            reportNotRotated(tr("<span style='color:#000'>Not rotated: %1 is not a regular "
                                "file.</span>")
                                 .arg(path));
            continue;
        }
        // Skips photos still arriving as well as those judged. The waiting ones are met again when
        // the settle timer, set after the loop, fires.
        if (watcherInitiated && arrivals.check(path) != ArrivalGate::Verdict::Take)
            continue;
        // Held from the assessment to the replacement, so that no other run
        // turns the photo meanwhile and a change to it shows.
        const std::shared_ptr<PhotoClaim> claim = claimPhoto(path);
        // Not noted as judged, so a later watcher pass can take the photo up again.
        if (!claim)
            continue;
        // The turn and the release go by the claim's path, while the gate is told the iterator's
        // path, since that is the one check looks up.
        const QString photo = claim->realPath();
        const int angle = assessOrientation(path, !watcherInitiated);
        if (angle != 0) {
            ++found;
            if (!ui->action_Dry_run->isChecked()) {
                qCDebug(lcTiltmend) << "go" << path;
                if (jobs > 1) {
                    // Makes room under the limit before another job starts. The `continue` below
                    // skips the release and the judgement, because the turn is still going and the
                    // gate would remember the file as it was before.
                    waitForJobs(jobs);
                    rotateFileConcurrently(photo, angle);
                    continue; // the claim goes when its outcome is judged
                }
                rotateFile(photo, angle);
            } else {
                // A dry run's photo counts as found and is judged below like the others, so the
                // watcher leaves it alone until it changes.
                reportRotation(path, angle, true);
            }
        }
        // Reached with no turn, a dry run or a turn done here. The judgement comes after the turn,
        // so that the gate remembers the file as the turn left it and does not take it for a new
        // change.
        releaseClaim(photo);
        // Also after a run the user started, so that the watcher does not
        // assess the whole folder again.
        arrivals.judged(path);
    }
    if (watcherInitiated) {
        const qint64 settling = arrivals.endPass();
        // The margin lets the settle time run out before the next pass: with 500 ms left the timer
        // fires after 600. A result of -1 means that no photo waits, and no timer is set.
        if (settling >= 0)
            settleTimer.start(int(settling) + 100);
    }

    // Photos in hand are finished and reported before the run ends.
    if (jobs > 1)
        waitForJobs(1);
    emit scanFinished(found);
    // May run a whole recheck before it returns; `found` below is still the count of this scan.
    finishRun(watcherInitiated, found, total, jobs > 1);
    if (!watcherInitiated)
        startCloseAppCountdown();
    qCDebug(lcTiltmend) << "remaining:" << found;
    // finishRun rechecks only when something was found, so a request left over from an empty scan
    // is dropped here.
    if (found == 0) {
        watcherRunOngoing = false;
        watchSuspendedForRun = false;
        moreFilesWaiting = false;
        ui->horizontalSlider->setEnabled(true);
    }
}

std::unique_ptr<QDirIterator> Tiltmend::createFolderIterator()
{
    const QString folder = ui->directoryComboBox->currentText();
    // An empty name gives no iterator, and so no scan of some default folder.
    if (folder.isEmpty())
        return nullptr;
    qCDebug(lcTiltmend) << "initialize QDirIterator for " << folder;
    try {
        // Subdirectories alone does not follow links to folders, so a link back up the tree cannot
        // make the scan go round in circles.
        return std::make_unique<QDirIterator>(QDir::cleanPath(folder), nameFilters,
                                              QDir::Files | QDir::Dirs | QDir::Drives |
                                                  QDir::System | QDir::NoDotAndDotDot,
                                              QDirIterator::Subdirectories);
    } catch (const std::exception &) {
        appendOutput(tr("Failed opening directory %1, this usually indicates corrupted file system "
                        "or hardware.")
                         .arg(folder));
    } catch (...) {
        appendOutput(tr("Failed opening directory %1, this usually indicates corrupted file system "
                        "or hardware...")
                         .arg(folder));
    }
    return nullptr;
}

void Tiltmend::finishRun(bool watcherInitiated, int found, int total, bool concurrent)
{
    // Must come before the recheck, which would otherwise be turned away as a second run.
    setRunGoing(false);
    if (watchSuspendedForRun) {
        rewatchCurrentFolder();
        ui->horizontalSlider->setEnabled(true);
        qCDebug(lcTiltmend) << "rewatch";
    }
    watchSuspendedForRun = false;

    if (moreFilesWaiting) {
        if (!watcherInitiated)
            qCDebug(lcTiltmend) << "more files waiting";
        if (found > 0) {
            // The recheck consumes the request: only a change that arrives while
            // it runs asks for another one, so the chain ends when changes do.
            moreFilesWaiting = false;
            appendOutput(tr("Rechecking for changed photos since start of previous operation... "));
            rotateFilesInCurrentDirectory(true, true);
            return;
        }
    }
    watcherRunOngoing = false;
    qCDebug(lcTiltmend) << "finish";
    // The photo shown may be one that the run turned, so it is loaded again.
    loadPreview(previewedFile);
    statusBar()->clearMessage();

    if (!watcherInitiated) {
        // Two texts, because each %n picks the plural form for its own number.
        appendOutput(tr("<hr>%n image(s) with orientation tag were found,", "", found) +
                     tr(" out of %n photo(s) total.", "", total));
        appendOutput(tr("%n image(s) were successfully rotated.", "", rotatedInRun));
        appendElapsedTime(
            runTimer.elapsed(), tr("<b>The operation took %1 minutes %2 seconds (%3). </b>"),
            tr("<b>The operation took  %2 seconds (%3). </b>"),
            concurrent ? QStringLiteral("multi-process") : QStringLiteral("single-process"));
        appendOutput(QStringLiteral("\n"));
    }
    rotatedInRun = 0;
    startCloseAppCountdown();
}

void Tiltmend::appendElapsedTime(qint64 elapsedMs, const QString &minutesText,
                                 const QString &secondsText, const QString &mode)
{
    const qint64 minutes = elapsedMs / 60000;
    // Whole seconds beyond the minutes: 125400 ms gives 2 minutes and 125 - 120 = 5 seconds.
    const qint64 seconds = elapsedMs / 1000 - 60 * minutes;
    QString line = timeOfDay() + QLatin1Char(' ');
    // arg() fills the lowest numbered place left. The short text starts at %2, so its seconds go
    // there; the long one takes minutes in %1 and seconds in %2. Both leave %3 for the mode. Under
    // a minute fractions are kept: 12345 ms shows as 12.345.
    if (minutes == 0)
        line += secondsText.arg(QString::number(double(elapsedMs) / 1000.0, 'g', 6));
    else
        line += minutesText.arg(minutes).arg(seconds);
    if (!mode.isEmpty())
        line = line.arg(mode);
    appendOutput(line);
}

void Tiltmend::on_rotateNowButton_clicked()
{
    rotateFilesInCurrentDirectory(false, false);
}

void Tiltmend::on_actionRotate_folder_now_triggered()
{
    on_rotateNowButton_clicked();
}

// Calls must alternate: a second call with true would record the controls as disabled, and the end
// of the run would leave them so.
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
            // Keeps each control's own state, so that one disabled before the run stays disabled
            // after it. The property is set by name because actions and widgets share only
            // QObject.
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
    // Only a request: the scan loop acts on it at its next entry, and the start of a run clears
    // it.
    stopRequested = true;
}
