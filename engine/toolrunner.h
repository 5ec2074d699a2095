#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

/// How one run of an external tool ended, and what it wrote.
struct ToolResult
{
    enum State
    {
        Finished,
        NotStarted,
        TimedOut, ///< ended by us after the wait
        Crashed,
    };
    State state = NotStarted;
    int exitCode = -1;
    QProcess::ProcessError error = QProcess::UnknownError;
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return state == Finished && exitCode == 0; }
};

/// The one wait for any tool: a photo's tool run that has not ended by then is ended.
inline constexpr int toolTimeoutMs = 60000;

/// Runs `program` with `arguments`, feeding it `input` on standard input, and
/// waits for it. The only place the program starts processes.
ToolResult runTool(const QString &program, const QStringList &arguments,
                   const QByteArray &input = QByteArray(), int timeoutMs = toolTimeoutMs);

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
