// Finding the tools.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/tiltmend.h"

namespace {

// Finds the path of an external tool by trying places in a fixed order, and reports when the last
// resort, the program's own folder, does not have it.
QString executableName(const QString &toolName)
{
#ifdef Q_OS_WIN
    return toolName + QStringLiteral(".exe");
#else
    return toolName;
#endif
}

bool isExecutableFile(const QString &path)
{
    // Folders can carry the execute permission too, so being a regular file is checked as well.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString Tiltmend::locateTool(const QString &toolName)
{
    const QString fileName = executableName(toolName);
    const QString besideProgram = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                           QLatin1Char('/') + fileName);
#ifndef Q_OS_WIN
    // Linux: a tools folder named by the environment first (also how the tests
    // bring stand-in tools), then the program's folder, then the PATH.
    const QString toolsDir = qEnvironmentVariable("TILTMEND_TOOLS_DIR");
    // A tool missing from this folder is no error: the search goes on to the next place.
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
    if (!QFileInfo::exists(besideProgram))
        appendOutput(tr("Couldn't find %1").arg(besideProgram), true, false);
    // This path is returned even when nothing exists there, so a non-empty result does not prove
    // that the tool was found.
    return besideProgram;
}
