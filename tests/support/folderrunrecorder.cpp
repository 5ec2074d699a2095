// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/folderrunrecorder.h"

#include <QFileInfo>

FolderRunRecorder::FolderRunRecorder(FolderRun &run)
{
    QObject::connect(&run, &FolderRun::assessed,
                     [this](const QString &path, const Assessment &assessment) {
                         assessed << path;
                         readFromDisk += assessment.readFromDisk ? 1 : 0;
                         if (assessment.kind == Assessment::Turn && assessment.angle == 0)
                             assessedUpright << QFileInfo(path).fileName();
                     });
    QObject::connect(&run, &FolderRun::turned,
                     [this](const QString &path, const TurnOutcome &outcome) {
                         outcomes.insert(QFileInfo(path).fileName(), outcome);
                     });
    QObject::connect(&run, &FolderRun::wouldTurn, [this](const QString &path, const Transform &) {
        wouldTurn << QFileInfo(path).fileName();
    });
    QObject::connect(&run, &FolderRun::refused, [this](const TurnNote &note) { refused << note; });
    QObject::connect(&run, &FolderRun::stopping, [this] { stopping = true; });
    QObject::connect(&run, &FolderRun::finished, [this](const RunSummary &ended, qint64) {
        summary = ended;
        finished = true;
    });
}
