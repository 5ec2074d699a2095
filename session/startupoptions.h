// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCommandLineParser;

/// What the command line asks of a start.
struct StartupOptions
{
    bool force = false;
    bool watch = false;
    bool tutorial = false;
    bool open = false; ///< show the folder or photo, turn nothing
    QString startFolder;
    QString startFile;
};

/// Name, organisation, version and text codec of the application.
void applyApplicationIdentity();

/// Reads a processed parser: the flags, and the first positional argument as a
/// start folder when it names an existing directory, otherwise as a start file.
StartupOptions readStartupOptions(const QCommandLineParser &parser);

/// -f writes "perfect" permanently, before the window reads it.
void recordForceOption(const StartupOptions &options);
