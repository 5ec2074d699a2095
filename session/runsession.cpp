// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/runsession.h"

#include <QFileInfo>

#include "engine/toolrunner.h"
#include "folders/watcherdescriptors.h"
#include "session/log.h"
#include "session/reasonwords.h"

// Carries out one run at a time over a folder, a photo or a selection, and turns what the run and
// the watch signal into lines, results and counts. Each way in, the watch's included, fills a
// FolderRunSettings and goes through start, which creates the FolderRun and connects it. Its
// finished signal leads to finish, which starts the selection's next part or closes the run. The
// pointer `run` marks a run as going: start sets it, finish clears it, and the ways in check it
// first. The counts add up over successive runs, and exitCode judges by them.
RunSession::RunSession(QObject *parent) : QObject(parent)
{
    connect(&look, &FolderLook::looked, this,
            [this](const QString &folder, const FolderContents &contents) {
                // A look reports later, by signal. By then another folder may be chosen or a run
                // may have begun, and its contents would be out of place among the lines.
                if (folder == currentFolder && !run)
                    runFrame.folderContents(folder, contents);
            });
    connect(&watch, &FolderWatch::changeWaits, this, [this] {
        // A dot for each change that waits for a run already due or going.
        add(RunLine::make(RunLine::Pane::Main, RunLine::Kind::Dot, QStringLiteral(". ")));
    });
    connect(&watch, &FolderWatch::gone, this,
            [this](const QString &folder) { runFrame.watchedFolderGone(folder); });
    connect(&watch, &FolderWatch::back, this,
            [this](const QString &folder) { runFrame.watchedFolderBack(folder); });
    connect(&watch, &FolderWatch::covered, this,
            [this](const QString &folder) { runFrame.watchedFolderCovered(folder); });
    connect(&watch, &FolderWatch::polling, this,
            [this](const QString &folder, FolderMonitor::PollReason reason, int seconds) {
                runFrame.polling(folder, reason, seconds);
            });
    connect(&watch, &FolderWatch::runDue, this, [this] {
        // start overwrites `run` without looking, so this check is what keeps a change from
        // starting a second run beside one that goes.
        if (!watch.isOn() || run)
            return;
        runFrame.changeDetected();
        FolderRunSettings settings;
        settings.folder = currentFolder;
        settings.dryRun = dry_;
        settings.watcherInitiated = true;
        // No summary: a watcher's run would otherwise print one after every change.
        start(settings, false);
    });
}

RunSession::~RunSession() = default;

void RunSession::setFolder(const QString &path)
{
    // Setting the same folder again leaves a look that is under way alone.
    if (path != currentFolder)
        look.stop();
    currentFolder = path;
    watch.setRoot(path);
    runWords.setFolder(path);
}

int RunSession::jobs() const
{
    return photosAtOnce(fixedJobs, readOption(SettingsKeys::turnSeveralAtOnce));
}

void RunSession::reloadSettings()
{
    runFrame.settingsReloaded();
    watch.forgetJudgements();
}

void RunSession::lookThroughFolder()
{
    if (!run && QFileInfo(currentFolder).isDir())
        look.start(currentFolder, runOptions());
}

void RunSession::runFolder()
{
    if (run)
        return; // one run at a time
    makeWatcherDescriptorsNonBlocking();
    // Whatever is not a directory counts as a single photo, a path that does not exist included.
    const bool single = !QFileInfo(currentFolder).isDir();
    // finish calls the counterpart, resumeAfterRun, once the run is over.
    watch.pauseForRun();
    if (!single)
        runFrame.runHeader(currentFolder);
    if (dry_)
        runFrame.dryRunNotice();
    FolderRunSettings settings;
    settings.folder = currentFolder;
    settings.dryRun = dry_;
    start(settings, true);
}

// Returns false only when the paths were not taken, because a run that is no selection is going.
// While a selection goes, new paths join its queue; an empty list with no run going is accepted
// and does nothing.
bool RunSession::runSelection(const QStringList &paths)
{
    if (run) {
        if (!selection.isGoing())
            return false;
        selection.grow(paths);
        runFrame.selectionGrows(paths.size());
        return true;
    }
    if (paths.isEmpty())
        return true;
    makeWatcherDescriptorsNonBlocking();
    watch.pauseForRun();
    runFrame.selectionHeader(paths);
    if (dry_)
        runFrame.dryRunNotice();
    // Must come before the first part starts: start asks the selection whether it is going and
    // whether this part is a later one, to decide on the timer and the journal.
    selection.begin(paths);
    startSelectionPart();
    return true;
}

// Called by runSelection for the first path and by finish for each later one, so a path must be
// left. Every part asks for a summary, but finish returns before printing it while another part
// follows.
void RunSession::startSelectionPart()
{
    FolderRunSettings settings;
    settings.folder = selection.next();
    settings.dryRun = dry_;
    start(settings, true);
}

// The path goes into settings.folder, and start sees that it is no directory. `unattended` decides
// two things: whether dry_ applies and whether a summary follows. With dry_ set, a turn chosen by
// hand is still carried out, and without a summary.
void RunSession::turnPhoto(const QString &path, const Transform &byHand, quint16 orientationAfter,
                           bool unattended)
{
    if (run)
        return;
    FolderRunSettings settings;
    settings.folder = path;
    // The start-up photo is what a dry run is asked about; a turn chosen in the
    // preview is the user's own.
    settings.dryRun = unattended && dry_;
    settings.byHand = byHand;
    settings.orientationAfter = orientationAfter;
    start(settings, unattended);
}

void RunSession::markUpright(const QString &path)
{
    if (run)
        return;
    FolderRunSettings settings;
    settings.folder = path;
    settings.markUpright = true;
    start(settings, false);
}

// `run` is cleared in finish, not here, so a new run is refused until the stopped one has sent its
// finished signal.
void RunSession::stop()
{
    if (undo)
        undo->stop();
    if (!run)
        return;
    // The photos in hand may finish; a tool that hangs is not waited for.
    endToolsAfter(stopGraceMs);
    run->stop();
}

void RunSession::endWatch()
{
    // The watch ends before the run is stopped, because countPart looks at watch.isOn() to tell
    // that the leftovers of a watcher's run will not be picked up by a next one.
    const bool due = watch.end();
    if (run) {
        stop(); // a watcher's run counts what it leaves
    } else if (due) {
        // No run goes that could count these, so the photos that waited for the due run are
        // counted here. With a run going, countPart does it, and nothing is counted twice.
        const int left = countUnjudgedPhotos(currentFolder, photoNamePatterns(), watch.judged());
        unchecked += left;
        runFrame.arrivalsLeft(left);
    }
}

RunOptions RunSession::runOptions() const
{
    RunOptions options = readRunOptions();
    // The always… members can switch an option on but not off: a stored false with
    // alwaysFixMirrored true gives true, and a stored true stays true. turnAnyway, in contrast,
    // replaces whatever was read.
    options.fixMirrored = options.fixMirrored || alwaysFixMirrored;
    options.perfect = options.perfect || alwaysPerfect;
    options.keepOriginals = options.keepOriginals || alwaysKeepOriginals;
    options.turnAnyway = turnAnyway;
    return options;
}

// The caller must have made sure that no run goes. The settings come by value: the filters,
// options and jobs are filled in on this copy, and the finished handler captures it, so finish
// works with what the run began with even if the user changes the settings meanwhile.
void RunSession::start(FolderRunSettings settings, bool withSummary)
{
    const bool single = !QFileInfo(settings.folder).isDir();
    settings.nameFilters = photoNamePatterns();
    settings.options = runOptions();
    settings.jobs = photosAtOnce(fixedJobs, settings.options.severalAtOnce);
    runWords.setDryRun(settings.dryRun);
    look.stop();   // the run says it all
    letToolsRun(); // after a run that was stopped
    qCDebug(lcTiltmend) << "rotate while iterating directory start";
    // A selection of three paths is one run to the user: its first part starts the timer, makes
    // the journal and emits runStarted, and the other two go on with them.
    const bool continuing = selection.isLaterPart();
    if (!continuing) {
        runTimer.start();
        // A dry run leaves `journal` null, which the write-ahead, record() and the offer to undo
        // each check for.
        if (!settings.dryRun)
            journal = std::make_unique<RunJournal>(
                RunJournal::defaultFolder(), selection.isGoing() ? currentFolder : settings.folder,
                settings.options.keepOriginals);
    }
    // Only a watch needs the gate: it remembers each photo judged, a stat apiece.
    run = new FolderRun(settings, watch.runGate(), this);
    if (!single && continueCheck)
        run->setContinueCheck(continueCheck);
    // The lambda keeps a bare pointer, so the journal has to outlive the run's work. finish resets
    // it only after the last part has finished.
    if (journal)
        run->setWriteAhead([journal = journal.get()](const TurnRecord &record) {
            journal->writeAhead(record);
            return true; // the run goes on without it: said once, when its photo is confirmed
        });
    connectLines(run, settings, single);
    connect(run, &FolderRun::progressed, this, &RunSession::progressed);
    if (!settings.watcherInitiated)
        connect(run, &FolderRun::advanced, this, [this](int looked, int expected) {
            emit advanced(looked, expected, runTimer.elapsed());
        });
    connect(run, &FolderRun::stopping, this, [this] {
        runFrame.interrupted();
        emit stopping();
    });
    connect(run, &FolderRun::finished, this,
            [this, settings, withSummary](const RunSummary &summary, qint64 settling) {
                finish(summary, settling, settings, withSummary);
            });
    if (!continuing) {
        watch.runStarted();
        emit runStarted(settings.watcherInitiated);
    }
    // Comes last, when all signals are connected, so that nothing the run emits is missed and
    // runStarted goes out ahead of the first result.
    run->start();
}

void RunSession::connectLines(FolderRun *folderRun, const FolderRunSettings &settings, bool single)
{
    connect(folderRun, &FolderRun::folderNotOpened, this,
            [this, folder = settings.folder] { runFrame.folderNotOpened(folder); });
    connect(folderRun, &FolderRun::refused, this, [this](const TurnNote &note) {
        say(note);
        emit photoResult({note.path, notTurnedKind(note), ReasonWords::resultReason(note)});
    });
    connect(folderRun, &FolderRun::assessed, this,
            [this, single, dot = !settings.watcherInitiated && !single,
             fixMirrored = settings.options.fixMirrored](const QString &path,
                                                         const Assessment &assessment) {
                bool failedHere = false;
                const Transform transform =
                    runWords.assessment(path, assessment, fixMirrored, dot, &failedHere);
                // These branches cover the photos that end here. One with a transform left gets no
                // result yet: the wouldTurn or turned handler below reports it, and a result here
                // as well would list it twice.
                if (failedHere) {
                    noteFailure(shownPath(path) + (assessment.error.isEmpty()
                                                       ? QString()
                                                       : QStringLiteral(": ") + assessment.error),
                                path);
                    emit photoResult({path, PhotoResult::Failed, runWords.lastFailureText()});
                } else if (assessment.kind == Assessment::LooksUpright) {
                    emit photoResult({path, PhotoResult::LooksUpright,
                                      tr("Its image looks upright already; not turned.")});
                } else if (transform.isNone()) {
                    const bool mirrored = assessment.kind == Assessment::Mirrored ||
                                          assessment.kind == Assessment::ReaderMirrored;
                    emit photoResult({path, mirrored ? PhotoResult::Mirrored : PhotoResult::Upright,
                                      mirrored ? runWords.mirroredHint()
                                               : orientationInWords(assessment.value)});
                }
                // A mirrored or odd photo given alone was spoken of already.
                if (single && transform.isNone())
                    runFrame.needsNoTurn(path, assessment);
            });
    connect(folderRun, &FolderRun::wouldTurn, this,
            [this](const QString &path, const Transform &transform, bool forGood) {
                runWords.rotation(path, transform, true);
                QString reason = tr("Would be turned %1° clockwise.").arg(transform.angle);
                if (forGood)
                    reason += QLatin1Char(' ') + runWords.wouldBeForGood(path);
                emit photoResult({path, PhotoResult::WouldTurn, reason});
            });
    connect(folderRun, &FolderRun::turned, this,
            [this](const QString &path, const TurnOutcome &outcome) {
                for (const TurnNote &note : outcome.notes)
                    say(note);
                PhotoResult result = turnResultOf(path, outcome);
                if (outcome.result == TurnOutcome::Turned) {
                    // Has to come before hasPhotos() is asked: for the first photo turned in a run
                    // the journal would still be empty, and its result would carry no run to undo.
                    record(outcome);
                    // A turned photo can still have another kind, such as ForGood, which no undo
                    // brings back; it gets no run id.
                    if (journal && journal->hasPhotos() && result.kind == PhotoResult::Turned)
                        result.run = journal->id();
                }
                emit photoResult(result);
                if (outcome.result == TurnOutcome::Turned) {
                    ++turned;
                    emit photoTurned();
                }
            });
}

void RunSession::say(const TurnNote &note)
{
    if (runWords.note(note))
        noteFailure(ReasonWords::notRotatedText(note), note.path);
}

// The condition does the work: journal->add is reached only with a journal and a valid record, and
// the code below it only when add failed. Every photo is still tried, but the failure is told
// once: three failed records give one message.
void RunSession::record(const TurnOutcome &outcome)
{
    if (!journal || !outcome.record.isValid() || journal->add(outcome.record))
        return;
    // The run goes on: its photos are turned all the same.
    if (!journalFailureSaid)
        undoWords.journalNotWritten(journal->errorText());
    journalFailureSaid = true;
}

// Keeps the first failure only; later ones are ignored. For /p/a.jpg, "Oops, jpegtran says:
// Failure" becomes "a.jpg: Oops, jpegtran says: Failure", while a text that already contains
// "a.jpg" stays as it is.
void RunSession::noteFailure(const QString &text, const QString &path)
{
    if (!firstFailureText.isEmpty())
        return;
    firstFailureText = text;
    const QString name = QFileInfo(path).fileName();
    if (!firstFailureText.contains(name)) // jpegtran's words name no photo
        firstFailureText = name + QStringLiteral(": ") + firstFailureText;
}

void RunSession::finish(const RunSummary &part, qint64 settling, const FolderRunSettings &settings,
                        bool withSummary)
{
    // This is called from the run's own finished signal, so the object must not be deleted before
    // control has returned from it.
    run->deleteLater();
    // Cleared before anything else is started or emitted: startSelectionPart needs the place free,
    // and a slot on the signals below may begin a run.
    run = nullptr;
    // add() also sums this part into the selection, so it has to be called exactly once for each
    // part.
    const bool more = selection.isGoing() && selection.add(part);
    if (!more)
        emit runEnding();
    // Done for every part, before the early return, as each part has its own leftovers and perhaps
    // a moved folder.
    countPart(part, settings);
    if (more) {
        startSelectionPart();
        return;
    }
    RunSummary summary = part;
    if (selection.isGoing()) {
        int notBegun = 0;
        summary = selection.end(&notBegun);
        unchecked += notBegun;
        runFrame.notBegun(notBegun);
    }
    // The id is read before the reset drops the journal. A journal without photos gives an empty
    // id, and no undo is offered.
    const QString undoable = journal && journal->hasPhotos() ? journal->id() : QString();
    journal.reset();
    watch.resumeAfterRun();
    if (withSummary) {
        runFrame.summary(summary, summary.turned, runTimer.elapsed(), settings.jobs > 1,
                         settings.dryRun, runWords);
        if (!undoable.isEmpty())
            undoWords.undoable(undoable, runWords.isForConsole());
    }
    emit runFinished(summary, settings.watcherInitiated);
    // runEnded stands first so that the watch hears of the end even when nothing was found; the
    // other way round, && would skip the call.
    if (watch.runEnded(settling) && summary.found > 0)
        runFrame.recheck();
}

void RunSession::countPart(const RunSummary &part, const FolderRunSettings &settings)
{
    needed += part.found;
    // A folder that moved away counts as one failure more: two failed photos and a moved folder
    // add three.
    failed += part.failed + (part.movedFolder.isEmpty() ? 0 : 1);
    // For an ended watch the two counts overlap, so the larger is taken, not the sum: 5 photos
    // left by the run and 7 unjudged in the folder give 7.
    int notChecked = part.notChecked;
    // A watch ended during its run leaves what the run had not come to, and
    // what arrived meanwhile, which the run never listed.
    if (part.stopped && settings.watcherInitiated && !watch.isOn())
        notChecked = qMax(notChecked,
                          countUnjudgedPhotos(currentFolder, photoNamePatterns(), watch.judged()));
    unchecked += notChecked;
    // A stopped run also leaves what it expected but did not reach: 100 expected and 40 done add
    // 60. qMax keeps an expected count below the total from lowering the sum.
    if (part.stopped && !settings.watcherInitiated)
        unchecked += qMax(0, part.expected - part.total);
    if (part.stopped && settings.watcherInitiated)
        runFrame.arrivalsLeft(notChecked);
    if (!part.movedFolder.isEmpty())
        runFrame.folderMoved(part);
}

// The condition of ?: is the whole || expression. With 5 photos needed and 4 turned the code is 1;
// a dry run, which turns none, gives 0 unless something failed. `unchecked` plays no part.
int RunSession::exitCode() const
{
    return failed > 0 || (!dry_ && turned < needed) ? 1 : 0;
}

// Each pane remembers its own last line, and dots are not remembered: a once-line, a dot and the
// same once-line again show the line once. With a different line of that pane in between, both are
// shown.
void RunSession::add(const RunLine &said)
{
    if (said.kind != RunLine::Kind::Dot) {
        RunLine &last = said.pane == RunLine::Pane::Main ? lastMain : lastDetailed;
        if (said.once && said == last)
            return;
        last = said;
    }
    emit line(said);
}
