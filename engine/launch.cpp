// Building jpegtran's command line and running it.

#include <QCoreApplication>

#include "app/log.h"
#include "app/settingskeys.h"
#include "app/tiltmend.h"
#include "engine/jpegtranargs.h"
#include "engine/safereplace.h"

bool Tiltmend::perfectModeEnabled() const
{
    return readOption(SettingsKeys::perfect);
}

QStringList Tiltmend::buildJpegtranArguments(const QString &filePath, int angle,
                                             const QString &outputPath) const
{
    return jpegtranArguments(angle, perfectModeEnabled(), readOption(SettingsKeys::trim),
                             outputPath.isEmpty() ? filePath : outputPath, filePath);
}

void Tiltmend::rotateFile(const QString &filePath, int angle)
{
    // jpegtran writes a new file beside the photo; the photo is replaced only
    // once that file is whole, so nothing that goes wrong can damage it.
    const QString workPath = createWorkFileBeside(filePath);
    if (workPath.isEmpty()) {
        appendOutput(tr("<span style='color:#000'>Not rotated: cannot create a temporary file in "
                        "the folder of %1.</span>")
                         .arg(filePath));
        return;
    }
    launchJpegtran(buildJpegtranArguments(filePath, angle, workPath), filePath, angle, false,
                   QString(), QString(), workPath);
}

void Tiltmend::launchJpegtran(const QStringList &arguments, const QString &filePath, int angle,
                              bool encoded, const QString &originalName, const QString &originalDir,
                              const QString &outputPath)
{
    auto *process = new QProcess(this);
    const QString output = outputPath.isEmpty() ? filePath : outputPath;
    connect(
        process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        [=](int exitCode, QProcess::ExitStatus exitStatus) {
            handleJpegtranFinished(exitCode, exitStatus, filePath, angle, process, encoded,
                                   originalName, originalDir, output);
        },
        Qt::DirectConnection);
    process->start(locateTool(QStringLiteral("jpegtran")), arguments, QIODevice::ReadWrite);
    qCDebug(lcTiltmend) << "nonthreaded" << filePath;
    QCoreApplication::processEvents();
    if (!process->waitForStarted(30000)) {
        qCDebug(lcTiltmend) << "jpegtran launch failed";
        // No outcome will come for this run, so its work file must go now.
        if (output != filePath || encoded)
            QFile::remove(output);
    }
    if (!process->waitForFinished(30000))
        qCDebug(lcTiltmend) << "jpegtran finish wait out failed";
}
