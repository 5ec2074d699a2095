// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/folderrunrecorder.h"

#include <QFileInfo>
#include <QTest>

// Turns the signals of a FolderRun into plain fields that a test can check afterwards.
// runSettingsFor() prepares the settings, and runToEnd() connects a recorder before it starts the
// run, so that no early signal is missed, then waits until the finished signal sets the flag.
FolderRunRecorder::FolderRunRecorder(FolderRun &run)
{
    // The lambdas hold this without a context object, so the recorder must stay alive and at its
    // address while the run can emit.
    QObject::connect(&run, &FolderRun::assessed,
                     [this](const QString &path, const Assessment &assessment) {
                         assessed << path;
                         readFromDisk += assessment.readFromDisk ? 1 : 0;
                         if (assessment.kind == Assessment::Turn && assessment.angle == 0)
                             assessedUpright << QFileInfo(path).fileName();
                     });
    QObject::connect(&run, &FolderRun::turned,
                     [this](const QString &path, const TurnOutcome &outcome) {
                         // Keyed by file name without folder: of two photos with the same name,
                         // the later outcome replaces the earlier.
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

RunOptions testRunOptions()
{
    RunOptions options;
    // The table's default is true; the other options keep their defaults, whatever the user's
    // store says.
    options.setFileTime = false;
    return options;
}

FolderRunSettings runSettingsFor(const QString &folder, bool dryRun, int jobs,
                                 bool watcherInitiated)
{
    FolderRunSettings settings;
    settings.folder = folder;
    settings.nameFilters = photoNamePatterns();
    settings.dryRun = dryRun;
    settings.jobs = jobs;
    settings.watcherInitiated = watcherInitiated;
    settings.options = testRunOptions();
    return settings;
}

std::unique_ptr<FolderRunRecorder> runToEnd(const FolderRunSettings &settings)
{
    FolderRun run(settings, nullptr);
    // On the heap because the connections keep its address: returning the pointer does not move
    // the recorder.
    auto record = std::make_unique<FolderRunRecorder>(run);
    run.start();
    if (!QTest::qWaitFor([&] { return record->finished; }, 30000))
        qFatal("the run did not end");
    return record;
}
