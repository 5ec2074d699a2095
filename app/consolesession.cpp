/*
 * Does the program's work in a terminal, without a window. A session starts a run, turns the run's
 * signals into wording through `words` and `frame`, and these write to the output object, where
 * hidden text documents feed the echoes that print to the standard streams. The progress line
 * bypasses the documents and goes straight to standard error. One run exists at a time, marked by
 * a non-null `run`; in a watch, the schedule asks for the later ones. Counts add up over the runs
 * and decide the exit code once the event loop ends.
 */
#include "app/consolesession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextCursor>

#include "app/console.h"
#include "engine/phototurner.h"

ConsoleOutput::ConsoleOutput(bool verbose)
    : progressOnTerminal(isTerminal(stderr)), outputOnTerminal(isTerminal(stdout))
{
    // A document reports its changes only once it has a layout.
    main.documentLayout();
    detailed.documentLayout();
    mainEcho = std::make_unique<PaneEcho>(&main, stdout);
    if (verbose)
        detailEcho = std::make_unique<PaneEcho>(&detailed, stderr);
}

// Defined here because the header only declares PaneEcho, and destroying the unique_ptr members
// needs the complete type.
ConsoleOutput::~ConsoleOutput() = default;

class ConsoleOutput::ProgressAside
{
public:
    // The text is copied before the body runs, since taking the line away also empties
    // `output.progress`.
    explicit ProgressAside(ConsoleOutput &output) : out(output), shown(output.progress)
    {
        out.showProgress(QString());
    }
    ~ProgressAside() { out.showProgress(shown); }

private:
    ConsoleOutput &out;
    QString shown;
};

void ConsoleOutput::showProgress(const QString &text)
{
    if (!progressOnTerminal || text == progress)
        return;
    // The line rewrites itself on a row of its own, under the lines already written.
    if (progress.isEmpty() && !text.isEmpty()) {
        // Ending the open line puts the progress on a fresh row; PaneEcho then drops the leading
        // newline of the next paragraph, so no blank line follows. Output redirected to a file
        // shares no row and is left alone.
        if (outputOnTerminal)
            mainEcho->finish();
        if (detailEcho)
            detailEcho->finish();
    }
    // Spaces over what was there: a console without escape sequences erases it too.
    const QByteArray blank(progress.size(), ' ');
    // Going from 8 characters to 5 writes eight spaces, returns to the row's start and writes the
    // five, so no tail of the old text stays. Both arguments go into one arg() call, so a percent
    // sign in `text` is not taken for a placeholder.
    writeText(stderr, QStringLiteral("\r%1\r%2").arg(QString::fromLatin1(blank), text));
    progress = text;
}

void ConsoleOutput::appendLine(QTextDocument &document, const QString &message)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // The edit block makes the new paragraph and its text reach PaneEcho as one change.
    cursor.beginEditBlock();
    cursor.insertBlock();
    cursor.insertHtml(message);
    cursor.endEditBlock();
}

void ConsoleOutput::writeOutput(const QString &message, bool checkDuplicate, bool plainNoNewline)
{
    // Only the message just before counts as a duplicate: A, B, A prints all three.
    if (checkDuplicate && message == lastMain)
        return;
    // Progress dots are the window's: on a terminal the progress line says how
    // far the run is, and in a file they stand as lone dots or after a line's
    // own full stop.
    if (plainNoNewline)
        return;
    ProgressAside aside(*this);
    appendLine(main, message);
    lastMain = message;
}

void ConsoleOutput::writeDetailed(const QString &message, bool checkDuplicate)
{
    if (checkDuplicate && message == lastDetailed)
        return;
    writeDetailedLine(message);
    lastDetailed = message;
}

void ConsoleOutput::writeDetailedLine(const QString &message)
{
    if (!detailEcho)
        return; // nobody reads it: a watch that runs for months must not keep it
    ProgressAside aside(*this);

    // As a text pane appends: tool output stays plain text, with its line breaks.
    if (Qt::mightBeRichText(message)) {
        appendLine(detailed, message);
    } else {
        QTextCursor cursor(&detailed);
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(message);
    }
}

void ConsoleOutput::finish()
{
    showProgress(QString());
    mainEcho->finish();
    if (detailEcho)
        detailEcho->finish();
}

ConsoleSession::ConsoleSession(const ConsoleTask &consoleTask, QObject *parent)
    : QObject(parent), task(consoleTask), output(consoleTask.verbose)
{
    words.setForConsole(true);
    connect(&schedule, &WatchSchedule::runDue, this, [this] { startRun(true); });
    monitor.setNameFilters(photoNamePatterns());
    connect(&monitor, &FolderMonitor::changed, this, &ConsoleSession::wakeUp);
    connect(&monitor, &FolderMonitor::arrived, this, [this](const QString &path) {
        gate.completed(path);
        schedule.noticeArrival();
    });
    // An overflow is treated as a change to the whole task folder.
    connect(&monitor, &FolderMonitor::overflowed, this, [this] { wakeUp(task.path); });
    connect(&monitor, &FolderMonitor::polling, this,
            [this](const QString &folder, FolderMonitor::PollReason reason) {
                frame.polling(folder, reason, monitor.pollSeconds());
            });
    monitor.setPollInterval(task.pollSeconds);
}

ConsoleSession::~ConsoleSession() = default;

int ConsoleSession::exec()
{
    const QFileInfo target(task.path);
    // A photo given alone is a run of one photo; it is not watched.
    single = !target.isDir();
    // A folder's path is made absolute and native here, before the monitor and the runs use it; a
    // photo's path stays as given.
    const QString folder = QDir::toNativeSeparators(target.absoluteFilePath());
    task.path = single ? task.path : folder;
    if (!single)
        words.setFolder(folder);
    if (task.watch && !single) {
        monitor.addBelow(folder);
        monitor.add(folder);
        frame.watching(folder);
    }
    // A stop that came before the event loop could not end it, as quit() has no effect then, so
    // the flag is checked here.
    if (!stopped) {
        startRun(false);
        QCoreApplication::exec();
    }
    output.finish();
    return exitCode();
}

// With a run in hand, the handler of its finished signal sees `stopped` and quits the loop.
void ConsoleSession::stop()
{
    stopped = true;
    schedule.cancel();
    if (run)
        run->stop(); // the loop ends once the photos in hand are done
    else
        QCoreApplication::quit();
}

void ConsoleSession::startRun(bool watcherInitiated)
{
    if (stopped || run)
        return;
    FolderRunSettings settings;
    settings.folder = task.path;
    settings.nameFilters = photoNamePatterns();
    settings.dryRun = task.dryRun;
    settings.jobs = photosAtOnce(task.jobs);
    settings.watcherInitiated = watcherInitiated;
    settings.options = runOptions();
    words.setDryRun(task.dryRun);
    if (watcherInitiated)
        frame.changeDetected();
    else if (!single)
        frame.runHeader(task.path);
    if (!watcherInitiated && task.dryRun)
        frame.dryRunNotice();

    // Only a watch needs the gate: it remembers each photo judged, a stat apiece.
    run = new FolderRun(settings, task.watch ? &gate : nullptr, this);
    // Shared, because the handlers below use the timer after this function has returned.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    connect(run, &FolderRun::folderNotOpened, this, [this] { frame.folderNotOpened(task.path); });
    connect(run, &FolderRun::refused, this, [this](const TurnNote &note) { words.note(note); });
    connect(run, &FolderRun::assessed, this,
            [this, watcherInitiated, fixMirrored = settings.options.fixMirrored](
                const QString &path, const Assessment &assessment) {
                const Transform transform = words.assessment(path, assessment, fixMirrored,
                                                             !watcherInitiated && !single, nullptr);
                // A mirrored or odd photo given alone was spoken of already.
                if (single && transform.isNone() && assessment.kind == Assessment::Turn)
                    frame.noOrientation(path);
            });
    connect(run, &FolderRun::wouldTurn, this,
            [this](const QString &path, const Transform &transform) {
                words.rotation(path, transform, true);
            });
    connect(run, &FolderRun::turned, this,
            [this](const QString &, const TurnOutcome &outcome) { words.outcome(outcome); });
    connect(run, &FolderRun::stopping, this, [this] { frame.interrupted(); });
    if (!watcherInitiated)
        connect(run, &FolderRun::advanced, this, [this, elapsed](int looked, int expected) {
            output.showProgress(RunFrame::progressText(looked, expected, elapsed->elapsed()));
        });
    connect(
        run, &FolderRun::finished, this,
        [this, watcherInitiated, settings, elapsed](const RunSummary &summary, qint64 settling) {
            // The run is still emitting this signal, so its deletion waits for the event loop.
            // Clearing the pointer lets startRun() begin another.
            run->deleteLater();
            run = nullptr;
            // Cleared before the summary is written, or ProgressAside would put the line back
            // after it.
            output.showProgress(QString());
            needed += summary.found;
            turned += summary.turned;
            // A moved folder counts as one failure, so the exit code becomes 1.
            failed += summary.failed + (summary.movedFolder.isEmpty() ? 0 : 1);
            if (!summary.movedFolder.isEmpty())
                frame.folderMoved(summary);
            if (!watcherInitiated)
                frame.summary(summary, summary.turned, elapsed->elapsed(), settings.jobs > 1,
                              settings.dryRun);
            if (stopped || !task.watch)
                QCoreApplication::quit();
            else if (schedule.runEnded(settling) && summary.found > 0)
                frame.recheck();
        });
    // Comes after the connections, so that no signal of the run is missed.
    schedule.runStarted();
    run->start();
}

void ConsoleSession::wakeUp(const QString &directory)
{
    monitor.addBelow(directory);
    schedule.noticeChange();
}

// Read anew for each run; the command line can switch `fixMirrored` on but not off.
RunOptions ConsoleSession::runOptions() const
{
    RunOptions options = readRunOptions();
    options.fixMirrored = options.fixMirrored || task.fixMirrored;
    return options;
}

// With 5 photos needed and 4 turned the result is 1 even if none failed; a dry run turns nothing,
// so there only failures count.
int ConsoleSession::exitCode() const
{
    return failed > 0 || (!task.dryRun && turned < needed) ? 1 : 0;
}
