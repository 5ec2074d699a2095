// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
