// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include "settings/options.h"

/// How one run of an external tool ended, and what it wrote.
struct ToolResult
{
    enum State
    {
        Finished,
        NotStarted,
        TimedOut, ///< ended by us after the wait
        Crashed,
        Stopped, ///< ended by us because the run was stopped (endToolsAfter)
    };
    State state = NotStarted;
    int exitCode = -1;
    QProcess::ProcessError error = QProcess::UnknownError;
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return state == Finished && exitCode == 0; }
};

/// The one wait for any tool: a photo's tool run that has not ended by then is ended.
inline constexpr int toolTimeoutMs = RunOptions().toolTimeoutMs;

/// Runs `program` with `arguments`, feeding it `input` on standard input, and
/// waits for it. The only place the program starts processes.
ToolResult runTool(const QString &program, const QStringList &arguments,
                   const QByteArray &input = QByteArray(), int timeoutMs = toolTimeoutMs);

/// How long the tools of a stopped run may still run: a photo's tool takes well
/// under a second; one that runs on hangs.
inline constexpr int stopGraceMs = 2000;

/// Ends every tool still running `graceMs` from now, and any started after
/// that at once: a run that is stopped (SIGINT, SIGTERM) lets the photos in
/// hand finish, but does not wait out a tool that hangs. Safe from any thread.
void endToolsAfter(int graceMs);
/// Lets tools run their whole time again (a new run in the same process).
void letToolsRun();

/// The environment tools run in: this process's, and on Linux glibc's malloc
/// settings that keep jpegtran's page faults down (see bench/); a user's own
/// GLIBC_TUNABLES come after them and win.
QProcessEnvironment toolEnvironment();

/// A tool's output as text: UTF-8 up to its first zero byte.
QString toolText(const QByteArray &bytes);

/// Where the tool `name` (jpegtran, exiv2) is: on Linux the folder named by
/// TILTMEND_TOOLS_DIR, then the program's folder, then the PATH; on Windows the
/// program's folder. `found` tells whether it is there.
QString locateTool(const QString &name, bool *found = nullptr);
