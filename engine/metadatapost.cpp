// Resetting the orientation value of a turned photo, and setting its file time
// from the EXIF date with exiv2.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "app/log.h"
#include "app/settingskeys.h"
#include "app/textformat.h"
#include "app/tiltmend.h"
#include "engine/orientationreset.h"

namespace {

/// Whether a viewer would still turn or mirror the photo at `path`.
bool asksForTransformation(const QString &path)
{
    QImageReader reader(path);
    // False also when Qt finds no way to read the file, so an unreadable image counts as asking
    // for nothing.
    return reader.canRead() && reader.transformation() != QImageIOHandler::TransformationNone;
}

} // namespace

// Runs one exiv2 command and returns once it has ended or a wait has run out. The direct
// connection makes `finished` run inside those waits, so after ToolWait::Finished whatever it set
// through its captures is ready for the caller. It can also run on the way to TimedOut, so it has
// to judge the exit status itself.
Tiltmend::ToolWait
Tiltmend::runExiv2(const QString &program, const QStringList &arguments,
                   const QString &startErrorText, const char *diagnosticName,
                   const std::function<void(QProcess *, int, QProcess::ExitStatus)> &finished)
{
    auto *process = new QProcess(this);
    qCDebug(lcTiltmend) << program << arguments;
    connect(
        process, &QProcess::errorOccurred, this,
        [this, startErrorText](QProcess::ProcessError error) {
            // Comes for other process errors too, not just a failed start: the number is
            // QProcess's own, 0 for FailedToStart, 1 for Crashed, which a kill also brings.
            appendOutput(startErrorText.arg(int(error)));
        },
        Qt::DirectConnection);
    connect(
        process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        [process, finished](int exitCode, QProcess::ExitStatus exitStatus) {
            // The callback reads the output here, while the process object still exists;
            // deleteLater leaves its destruction to the event loop.
            finished(process, exitCode, exitStatus);
            process->deleteLater();
        },
        Qt::DirectConnection);
    process->start(program, arguments, QIODevice::ReadWrite);
    // Other slots may run during this call, so members can change before the wait begins.
    QCoreApplication::processEvents();
    if (!process->waitForStarted(30000)) {
        qCDebug(lcTiltmend) << "exiv2" << diagnosticName << "launch failed";
        process->deleteLater();
        return ToolWait::NotStarted;
    }
    qCDebug(lcTiltmend) << "exiv2" << diagnosticName << "started";
    if (!process->waitForFinished(30000)) {
        qCDebug(lcTiltmend) << "exiv2" << diagnosticName << "finish wait out failed";
        // The photo is replaced right after this: nothing may write to it later.
        process->kill();
        // The finished signal of the killed process arrives in this second wait, with CrashExit,
        // so the callback has its say before TimedOut is returned.
        process->waitForFinished(5000);
        return ToolWait::TimedOut;
    }
    qCDebug(lcTiltmend) << "exiv2" << diagnosticName << "finished.";
    return ToolWait::Finished;
}

// Settles the orientation first, then, if the option is on, sets the file time. The result speaks
// for the orientation alone: a failed date step still returns true. `timeSet` may be null and is
// written only on success, so the caller has to start it at false.
bool Tiltmend::postProcessMetadata(const QString &filePath, const QString &shownPath, bool *timeSet)
{
    const QString shown = shownPath.isEmpty() ? filePath : shownPath;
    const bool setFileTime = readOption(SettingsKeys::setFileToExifTimestamp);
    const QString native = QDir::toNativeSeparators(filePath);
    // Targets are kept under the name the photo is shown by, which can differ from the file worked
    // on here. Without an entry the target is 1, the EXIF value for an upright image.
    const quint16 orientation = orientationTargets.value(shown, 1);
    // -k keeps the file's times as they were while exiv2 rewrites it.
    const QStringList resetArguments{
        QStringLiteral("-v"), QStringLiteral("-k"), QStringLiteral("-M"),
        QStringLiteral("set Exif.Image.Orientation Short %1").arg(orientation), native};
    const QStringList timeArguments{QStringLiteral("-T"), QStringLiteral("-v"), native};
    const QString program = locateTool(QStringLiteral("exiv2"));
    if (!QFileInfo::exists(filePath)) {
        qCDebug(lcTiltmend) << "target file not found for exiv2" << filePath;
        return false;
    }

    const QString cleared =
        QStringLiteral("<br>") + shown + QLatin1Char(' ') + tr("Cleared orientation");
    // Overwriting the value's own two bytes touches nothing else; exiv2 rewrites
    // the whole metadata and has been seen to empty maker notes doing it.
    bool reset = false;
    // exiv2 steps in for NoValue alone. After Failed nothing else is tried, and the photo counts
    // as not reset.
    switch (resetOrientationInPlace(filePath, orientation)) {
    case OrientationReset::Done:
        appendOutputDetailed(cleared, false);
        reset = true;
        break;
    case OrientationReset::Failed:
        appendOutput(tr("Failed clearing orientation tag."));
        break;
    case OrientationReset::NoValue: {
        const ToolWait wait = runExiv2(
            program, resetArguments, tr("Clear orientation start error  %1 "), "clear orientation",
            [this, cleared, &reset](QProcess *process, int exitCode,
                                    QProcess::ExitStatus exitStatus) {
                appendOutputDetailed(toolText(process->readAllStandardOutput()), false);
                reset = exitCode == 0 && exitStatus == QProcess::NormalExit;
                if (!reset)
                    appendOutput(tr("Failed clearing orientation tag."));
                else
                    appendOutputDetailed(cleared, true);
            });
        if (wait == ToolWait::NotStarted)
            appendOutput(tr("Failed clearing orientation tag."));
        else if (wait == ToolWait::TimedOut)
            appendOutput(
                tr("Failed clearing orientation tag (unable to detect successful finish)."));
        // Without a value that asks for a turn, e.g. a photo turned by hand that
        // had none, there was nothing to reset.
        if (wait != ToolWait::Finished || !reset)
            reset = !asksForTransformation(filePath);
        break;
    }
    }
    if (!reset)
        return false;

    if (!setFileTime) {
        qCDebug(lcTiltmend) << "restore date from exif setting off";
        return true;
    }
    // Has to come after the orientation step, because overwriting bytes in the photo moves the
    // very modification time that -T sets.
    runExiv2(program, timeArguments, tr("Timestamp restore start error  %1 "), "-T",
             [this, filePath, shown, timeSet](QProcess *process, int exitCode,
                                              QProcess::ExitStatus exitStatus) {
                 const QString output = toolText(process->readAllStandardOutput());
                 appendOutputDetailed(output, false);
                 if (exitCode != 0 || exitStatus != QProcess::NormalExit) {
                     appendOutput(tr("<br>Failed restoring file modification date from EXIF date "
                                     "field for:<br>%1<br>This is likely because the file does "
                                     "not have a value in the EXIF date field.")
                                      .arg(shown));
                 } else if (output.contains(QStringLiteral("contains no Exif timestamp"))) {
                     // An exit code of 0 is not enough: exiv2 may have found no date to use, which
                     // only its wording tells. `timeSet` then stays untouched.
                     appendOutput(output);
                     appendOutput(tr("Couldn't restore file modification date"));
                 } else {
                     if (timeSet)
                         *timeSet = true;
                     // A new QFileInfo reads the time back after exiv2 has ended, so the line
                     // shows what the file now carries.
                     appendOutputDetailed(
                         shown + QLatin1Char(' ') +
                             tr("Restored file date to EXIF date value: %1")
                                 .arg(QFileInfo(filePath).lastModified().toString(Qt::TextDate)),
                         true);
                 }
             });
    return true;
}
