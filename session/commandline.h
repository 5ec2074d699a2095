// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QCommandLineParser;

/// One option of the command line. The help and the manual page are both made
/// from these, so that they cannot tell different stories.
struct CommandLineEntry
{
    QStringList names;
    const char *description; ///< translatable in the context "main"
    QString valueName;       ///< for an option that takes a value
    bool windowOnly = false; ///< accepted by the console, but not listed in its help
};

/// Every option but the help, in the order the help lists them.
const QVector<CommandLineEntry> &commandLineEntries();

/// Declares the positional argument and the options; `forConsole` lists only
/// what the console mode takes (without Qt's window options).
void setUpCommandLine(QCommandLineParser &parser, bool forConsole = false);

/// What the program does, in one line: the head of the console's help.
QString programDescription();

/// "Tiltmend 3.02".
QString versionText();

/// The manual page, tiltmend(1), in roff.
QString manualPage();
