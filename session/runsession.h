// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "engine/runjournal.h"
#include "folders/folderlook.h"
#include "folders/folderrun.h"
#include "folders/folderwatch.h"
#include "folders/undorun.h"
#include "session/photoresult.h"
#include "session/runframe.h"
#include "session/runline.h"
#include "session/runselection.h"
#include "session/runwords.h"
#include "session/undowords.h"

/// The work below both faces: runs over the current folder tree, turns of one
/// photo (by its orientation or by hand), and watching the folder, with the
/// counts they come to. What it has to say arrives as RunLine values through
/// line(); the window and the console only render them. Every turn runs on
/// the worker pool, never on the thread of the event loop.
class RunSession : public QObject, private RunLineSink
{
    Q_OBJECT

public:
    explicit RunSession(QObject *parent = nullptr);
    ~RunSession() override;

    /// The folder that runs and watching are about, or one photo given alone.
    void setFolder(const QString &path);
    QString folder() const { return currentFolder; }
    void setDryRun(bool dry) { dry_ = dry; }
    bool dryRun() const { return dry_; }
    /// How many photos a run turns at once: `jobs` > 0 fixes it (the console's
    /// -j), 0 follows the preference.
    void setJobs(int jobs) { fixedJobs = jobs; }
    int jobs() const;
    /// Mirrored photos are fixed too, whatever the preference says.
    void setAlwaysFixMirrored(bool always) { alwaysFixMirrored = always; }
    /// Photos are turned only perfectly (-perfect), whatever the preference says.
    void setAlwaysPerfect(bool always) { alwaysPerfect = always; }
    /// Originals are kept in the trash, whatever the preference says.
    void setAlwaysKeepOriginals(bool always) { alwaysKeepOriginals = always; }
    /// Turns photos that look upright already as their value says.
    void setTurnAnyway(bool anyway) { turnAnyway = anyway; }
    /// The words of the console, which has no buttons or Preferences to point to.
    void setForConsole(bool console) { runWords.setForConsole(console); }
    /// Asks for a folder to be looked at every so many seconds rather than waited on.
    void setPollSeconds(int seconds) { watch.setPollSeconds(seconds); }
    /// The folder's watches are taken down during a run the user starts, so
    /// that its own turns do not wake the watcher.
    void setPauseWatchDuringRuns(bool pause) { watch.setPauseDuringRuns(pause); }
    /// Asked between photos of a run over a folder: false ends it quietly.
    void setContinueCheck(std::function<bool()> check) { continueCheck = std::move(check); }

    /// Says what the folder holds, from a look through it in the background
    /// that changes nothing; a run that starts, or another folder, stops it.
    void lookThroughFolder();
    /// The user's run over the folder: its header, its lines and its summary.
    void runFolder();
    /// Turns one photo as a run of one: by its orientation, or `byHand`
    /// leaving `orientationAfter`. `unattended` (a photo given at start-up or to
    /// the console) follows the dry run and ends with a summary.
    void turnPhoto(const QString &path, const Transform &byHand = Transform(),
                   quint16 orientationAfter = 1, bool unattended = false);
    /// Turns photos and folders chosen together (in a file manager) as one run:
    /// one header, each path in turn, one summary. While such a run goes,
    /// further paths join it; false, taking nothing, while another run goes.
    bool runSelection(const QStringList &paths);
    /// Marks the photo `path`, whose pixels are upright already, as upright: its
    /// orientation value (and its thumbnail's) becomes 1, as a run of one photo
    /// with all the care of a turn; its pixels stay as they are.
    void markUpright(const QString &path);
    /// Takes back run `id` of the journal, or only its `photo` when one is
    /// given: a dry run says what would be restored.
    void undoRun(const QString &id, const QString &photo = QString());
    /// Ends the run that is going after the photos in hand; a tool still
    /// running a moment later (one that hangs) is ended.
    void stop();
    /// Ends watching for good (the console's SIGINT, SIGTERM): the run that is
    /// going ends after the photos in hand, and what the watch leaves for its
    /// next run is said.
    void endWatch();
    /// The settings were changed: photos judged under the old ones are looked at
    /// again by the watch.
    void reloadSettings();
    bool isRunning() const { return run != nullptr || undo != nullptr; }

    /// Photos dropped into the folder are turned once they are complete.
    void setWatching(bool on) { watch.setOn(on); }
    bool isWatching() const { return watch.isOn(); }
    /// Watches the folder (and, while watching, the folders below it) afresh.
    void rewatch() { watch.rewatch(); }
    /// Watches `path`, and the folders below it while watching.
    void watchFolder(const QString &path) { watch.watchFolder(path); }
    QStringList watchedPaths() const { return watch.paths(); }
    QStringList watcherDirectories() const { return watch.watcherDirectories(); }

    int turnedCount() const { return turned; }
    int failedCount() const { return failed; }
    /// Photos that stopped runs did not come to (or a watch left for its next run).
    int uncheckedCount() const { return unchecked; }
    /// The first photo that failed, and why, as plain text.
    QString firstFailure() const { return firstFailureText; }
    /// 0 when every photo that needed a turn got it (or a dry run found no
    /// fault), 1 otherwise.
    int exitCode() const;

    RunWords &words() { return runWords; }
    RunFrame &frame() { return runFrame; }

signals:
    void line(const RunLine &line);
    /// A run has started; `watcherInitiated` for one the watcher started.
    void runStarted(bool watcherInitiated);
    /// How far a run the user started is: `expected` -1 while not known.
    void advanced(int looked, int expected, qint64 elapsedMs);
    void progressed(int found, int total);
    void photoTurned();
    /// The user asked a run to stop, and it stops.
    void stopping();
    /// What came of one photo of a run, for a list of its results.
    void photoResult(const PhotoResult &result);
    /// A run is over and its closing lines follow: progress is not shown any more.
    void runEnding();
    /// A run is over, its summary (if it has one) written.
    void runFinished(const RunSummary &summary, bool watcherInitiated);

private:
    void add(const RunLine &line) override;
    void start(FolderRunSettings settings, bool withSummary);
    void startSelectionPart();
    /// Counts what the part of a run that ended came to, and says what it left.
    void countPart(const RunSummary &part, const FolderRunSettings &settings);
    void connectLines(FolderRun *folderRun, const FolderRunSettings &settings, bool single);
    /// Writes a note of a photo, and remembers the first failure.
    void say(const TurnNote &note);
    void finish(const RunSummary &summary, qint64 settling, const FolderRunSettings &settings,
                bool withSummary);
    void noteFailure(const QString &text, const QString &path);
    /// Writes the photo `outcome` turned to the journal.
    void record(const TurnOutcome &outcome);
    void reportUndone(const TurnRecord &record, const UndoOutcome &outcome);
    RunOptions runOptions() const;

    RunWords runWords{*this};
    RunFrame runFrame{*this};
    UndoWords undoWords{*this};
    FolderWatch watch;
    FolderLook look;
    FolderRun *run = nullptr;
    UndoRun *undo = nullptr;
    /// What the run that is going changes, photo by photo; none for a dry run.
    std::unique_ptr<RunJournal> journal;
    bool journalFailureSaid = false;
    RunSelection selection;
    QElapsedTimer runTimer;
    std::function<bool()> continueCheck;
    QString currentFolder;
    QString firstFailureText;
    RunLine lastMain;
    RunLine lastDetailed;
    bool dry_ = false;
    bool alwaysFixMirrored = false;
    bool alwaysPerfect = false;
    bool alwaysKeepOriginals = false;
    bool turnAnyway = false;
    int fixedJobs = 0;
    int needed = 0;
    int turned = 0;
    int failed = 0;
    int unchecked = 0;
};
