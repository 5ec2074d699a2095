#pragma once

#include <cstdio>
#include <memory>

#include <QObject>
#include <QTextDocument>

#include "folders/arrivalgate.h"
#include "folders/foldermonitor.h"
#include "folders/folderrun.h"
#include "folders/watchschedule.h"
#include "ui/runframe.h"
#include "ui/runwords.h"

class PaneEcho;

/// The console's output: the main and the detailed output as text documents
/// that nobody sees, each line printed as plain text as soon as it is added.
class ConsoleOutput : public OutputSink
{
public:
    /// `verbose` prints the detailed output on standard error.
    explicit ConsoleOutput(bool verbose);
    ~ConsoleOutput() override;

    void writeOutput(const QString &message, bool checkDuplicate, bool plainNoNewline) override;
    void writeDetailed(const QString &message, bool checkDuplicate) override;
    void writeDetailedLine(const QString &message) override;
    /// Ends the last lines.
    void finish();
    /// Shows `text` as a line of standard error that rewrites itself, when
    /// standard error is a terminal; an empty text takes the line away.
    void showProgress(const QString &text);

private:
    static void appendLine(QTextDocument &document, const QString &message);
    /// Takes the progress line off the terminal while a line is written, and puts it back.
    class ProgressAside;

    QTextDocument main;
    QTextDocument detailed;
    std::unique_ptr<PaneEcho> mainEcho;
    std::unique_ptr<PaneEcho> detailEcho;
    QString lastMain;
    QString lastDetailed;
    QString progress;
    bool progressOnTerminal;
    bool outputOnTerminal;
};

/// What the console is asked to do.
struct ConsoleTask
{
    QString path; ///< a folder, or a single photo
    bool watch = false;
    bool dryRun = false;
    bool verbose = false;
    int jobs = 0;             ///< 0 follows the preference
    int pollSeconds = 0;      ///< with `watch`: look every so many seconds instead of waiting
    bool fixMirrored = false; ///< also for this run, whatever the preference says
};

/// The console face: runs over a folder (and watches it), or turns one photo,
/// writing the run's words as plain text. Needs no window.
class ConsoleSession : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleSession(const ConsoleTask &task, QObject *parent = nullptr);
    ~ConsoleSession() override;

    /// Does the work; returns the exit code once it is done (for a watch, once
    /// stopped).
    int exec();
    /// Ends the work after the photos in hand (SIGINT, SIGTERM).
    void stop();

private:
    void startRun(bool watcherInitiated);
    void wakeUp(const QString &directory);
    int exitCode() const;
    /// The preferences, with what the command line adds for this run.
    RunOptions runOptions() const;

    ConsoleTask task;
    ConsoleOutput output;
    RunWords words{output};
    RunFrame frame{output};
    ArrivalGate gate;
    FolderMonitor monitor;
    WatchSchedule schedule;
    FolderRun *run = nullptr;
    bool stopped = false;
    bool single = false; ///< the work is one photo
    int needed = 0;
    int turned = 0;
    int failed = 0;
};
