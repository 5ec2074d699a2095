// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: tools run through QProcess, each in a process group of its own.

#include <windows.h>

#include <QElapsedTimer>

#include "engine/toolrunner.h"
#include "engine/toolrunner_p.h"

namespace {

/// A tool in a process group of its own: Ctrl+C in a console goes to every
/// process attached to it, and must reach Tiltmend alone, which finishes the
/// photos in hand, rather than kill the tool turning one of them.
class ToolProcess : public QProcess
{
public:
    ToolProcess()
    {
        setCreateProcessArgumentsModifier([](CreateProcessArguments *arguments) {
            arguments->flags |= CREATE_NEW_PROCESS_GROUP;
        });
    }
};

} // namespace

void wakeToolWaits() {}
void clearToolWakes() {}

ToolResult runTool(const QString &program, const QStringList &arguments, const QByteArray &input,
                   int timeoutMs)
{
    ToolResult result;
    ToolProcess process;
    process.setProcessEnvironment(toolEnvironment());
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.error = process.error();
        return result;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    // In slices, so that a stopped run ends a tool that hangs.
    QElapsedTimer timer;
    timer.start();
    bool finished = false;
    bool stopped = false;
    while (!finished && !stopped && timer.elapsed() < timeoutMs) {
        finished = process.waitForFinished(int(qMin<qint64>(100, timeoutMs - timer.elapsed()))) ||
                   process.state() == QProcess::NotRunning;
        stopped = !finished && msUntilToolsEnd() == 0;
    }
    if (!finished) {
        // Nothing may write to the photo's files once its outcome is judged.
        process.kill();
        process.waitForFinished(5000);
        result.state = stopped ? ToolResult::Stopped : ToolResult::TimedOut;
    } else {
        result.state = process.exitStatus() == QProcess::CrashExit ? ToolResult::Crashed
                                                                   : ToolResult::Finished;
    }
    result.exitCode = process.exitCode();
    result.error = process.error();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}
