// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

/// What the command line asks of a start.
struct StartupOptions
{
    bool force = false;
    bool watch = false;
    bool tutorial = false;
    bool open = false; ///< show the folder or photo, turn nothing
    bool dryRun = false;
    QString startFolder;
    QString startFile;
    /// Every path given, as given: several chosen together make one run.
    QStringList paths;
    /// -w with several paths that no one of them holds: nothing can watch them all.
    bool watchApart = false;
};

/// Name, organisation, version, text codec and language of the application.
void applyApplicationIdentity();

/// Reads a processed parser: the flags, and the first positional argument as a
/// start folder when it names an existing directory, otherwise as a start file.
/// With -w, several paths held by one folder given among them come to that
/// folder alone: it is watched, and the others are in it.
StartupOptions readStartupOptions(const QCommandLineParser &parser);

/// The deepest folder that holds each of `paths` (folders and photos alike),
/// which a run over them shows their names relative to.
QString commonFolder(const QStringList &paths);

/// The folder among `paths` that holds all the others (or is one of them);
/// empty when there is none.
QString folderHoldingAll(const QStringList &paths);

/// The paths as absolute ones, for a process that works elsewhere.
QStringList absolutePaths(const QStringList &paths);

/// What starts must share for their photos to make one run in one window:
/// the settings store, and the options that change what a run does.
QString startKey(const QCommandLineParser &parser);

/// -f writes "perfect" permanently, before the window reads it.
void recordForceOption(const StartupOptions &options);
