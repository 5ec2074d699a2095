// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QMap>
#include <QStringList>
#include <QVector>

#include "folders/folderrun.h"

/// What a run reported, collected from its signals.
struct FolderRunRecorder
{
    QStringList assessed; ///< every photo assessed, in the order reported
    int readFromDisk = 0;
    QStringList assessedUpright;
    QMap<QString, TurnOutcome> outcomes;
    QStringList wouldTurn;
    QVector<TurnNote> refused;
    RunSummary summary;
    bool finished = false;
    bool stopping = false;

    explicit FolderRunRecorder(FolderRun &run);
};

/// The options of the tests' runs: file times are left as they are.
RunOptions testRunOptions();

/// The settings of a run over `folder` as the tests make it.
FolderRunSettings runSettingsFor(const QString &folder, bool dryRun = false, int jobs = 1,
                                 bool watcherInitiated = false);

/// Runs `settings` to its end and returns what it reported.
std::unique_ptr<FolderRunRecorder> runToEnd(const FolderRunSettings &settings);
