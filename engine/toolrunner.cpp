// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/toolrunner.h"

#include <atomic>
#include <chrono>
#include <limits>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/toolrunner_p.h"

namespace {

using Clock = std::chrono::steady_clock;
/// When tools are ended, in ms of the steady clock; none while it is the largest.
std::atomic<qint64> cutOff{std::numeric_limits<qint64>::max()};

qint64 now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

} // namespace

void endToolsAfter(int graceMs)
{
    cutOff = now() + qMax(0, graceMs);
    wakeToolWaits();
}

void letToolsRun()
{
    cutOff = std::numeric_limits<qint64>::max();
    clearToolWakes();
}

qint64 msUntilToolsEnd()
{
    const qint64 at = cutOff;
    return at == std::numeric_limits<qint64>::max() ? -1 : qMax<qint64>(0, at - now());
}

QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_LINUX
    // jpegtran zeroes its coefficient arrays in fresh memory, and page faults were
    // half of its time: glibc's malloc is asked to take them from a heap that grows
    // in large steps on transparent huge pages. Other C libraries ignore the
    // setting, as does a system without huge pages; the user's own tunables come
    // last, so that they win.
    const QString tunables = environment.value(QStringLiteral("GLIBC_TUNABLES"));
    const QString hugePages = QStringLiteral("glibc.malloc.hugetlb=1:"
                                             "glibc.malloc.mmap_threshold=33554432:"
                                             "glibc.malloc.top_pad=16777216");
    environment.insert(QStringLiteral("GLIBC_TUNABLES"),
                       tunables.isEmpty() ? hugePages : hugePages + QLatin1Char(':') + tunables);
#endif
    return environment;
}

QString toolText(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

namespace {

QString executableName(const QString &toolName)
{
#ifdef Q_OS_WIN
    return toolName + QStringLiteral(".exe");
#else
    return toolName;
#endif
}

#ifndef Q_OS_WIN
bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
#endif

} // namespace

QString locateTool(const QString &name, bool *found)
{
    const QString fileName = executableName(name);
    const QString besideProgram = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                           QLatin1Char('/') + fileName);
    if (found)
        *found = true;
#ifndef Q_OS_WIN
    // Linux: a tools folder named by the environment first (also how the tests
    // bring stand-in tools), then the program's folder, then the PATH.
    const QString toolsDir = qEnvironmentVariable("TILTMEND_TOOLS_DIR");
    if (!toolsDir.isEmpty()) {
        const QString candidate = QDir::toNativeSeparators(toolsDir + QLatin1Char('/') + fileName);
        if (isExecutableFile(candidate))
            return candidate;
    }
    if (isExecutableFile(besideProgram))
        return besideProgram;
    const QString onPath = QStandardPaths::findExecutable(fileName);
    if (!onPath.isEmpty())
        return QDir::toNativeSeparators(onPath);
#endif
    if (found)
        *found = QFileInfo::exists(besideProgram);
    return besideProgram;
}
