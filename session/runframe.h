// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/runjournal.h"
#include "engine/turnundo.h"
#include "folders/folderlook.h"
#include "folders/foldermonitor.h"
#include "folders/folderrun.h"
#include "metadata/assessment.h"
#include "session/runwords.h"

/// The words around a run, the same for both faces: its header, its progress
/// and summary, a folder that cannot be run on, a photo that needs no turn,
/// and watching.
class RunFrame
{
    Q_DECLARE_TR_FUNCTIONS(Tiltmend)

public:
    explicit RunFrame(RunLineSink &output) : sink(output) {}

    void runHeader(const QString &folder);
    /// The header of a run over photos and folders chosen together.
    void selectionHeader(const QStringList &paths);
    /// `count` more photos or folders, chosen later, join the run that goes.
    void selectionGrows(int count);
    /// A stopped run over a selection did not begin `count` of its photos and
    /// folders (nothing is said of none).
    void notBegun(int count);
    void folderNotOpened(const QString &folder);
    /// A folder that does not exist (any more): nothing is run.
    void folderMissing(const QString &folder);
    /// A photo or folder given at start-up that does not exist (any more).
    void pathMissing(const QString &path);
    void interrupted();
    /// What a chosen folder holds, before anything is done.
    void folderContents(const QString &folder, const FolderContents &contents);
    /// One line of the media in a tree that no run turns (HEIC photos, videos),
    /// in the main output, and `inDetailToo` in the detailed output as well.
    void otherMedia(const OtherMedia &others, bool inDetailToo);
    /// A watch that ended left `count` photos that arrived for its next run
    /// (nothing is said of none).
    void arrivalsLeft(int count);
    /// The summary of a run the user started: counts, what a stopped run left,
    /// what a dry run would have turned and how many photos were not rotated,
    /// then the time it took. `hints` say what to do about the photos left.
    void summary(const RunSummary &summary, int rotated, qint64 elapsedMs, bool concurrent,
                 bool wasDry, const RunWords &hints);
    /// The folder that moved away during a run, and what it took unchecked.
    void folderMoved(const RunSummary &summary);
    /// "n of N photos" and, once it can be told, the time left; "n photos"
    /// while N is not known (`expected` -1).
    static QString progressText(int done, int expected, qint64 elapsedMs);
    /// What the face says of a dry run as it starts.
    void dryRunNotice();
    void elapsed(qint64 elapsedMs, const QString &minutesText, const QString &secondsText,
                 const QString &mode);
    void watching(const QString &folder);
    /// Watching was asked for several paths that no one folder among them holds.
    void watchApart(const QStringList &paths);
    /// The settings were read again.
    void settingsReloaded();
    /// The watched folder went away; the watch waits for it.
    void watchedFolderGone(const QString &folder);
    /// It is back, and watched again.
    void watchedFolderBack(const QString &folder);
    void watchedFolderCovered(const QString &folder);
    /// A watched folder that is looked at every `seconds` s, and why.
    void polling(const QString &folder, FolderMonitor::PollReason reason, int seconds);
    /// A watcher's run follows one during which changes came in.
    void recheck();
    /// What a photo given alone (or chosen in the preview) comes to when its
    /// assessment asks for no turn: upright, or without a value. A mirrored or
    /// odd value has its own line already.
    void needsNoTurn(const QString &filePath, const Assessment &assessment);
    /// The line (detailed output) and status text for a change the watcher saw.
    QString changeDetectedText() const;
    void changeDetected();

private:
    void write(const RunLine &line);
    /// A single photo that needs no turn.
    void noOrientation(const QString &filePath);

    RunLineSink &sink;
};
