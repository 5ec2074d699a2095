// Building jpegtran's command line and running it.

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "app/log.h"
#include "app/settingskeys.h"
#include "app/tiltmend.h"
#include "engine/jpegstructure.h"
#include "engine/jpegtranargs.h"
#include "engine/safereplace.h"
#include "metadata/photofile.h"

bool Tiltmend::perfectModeEnabled() const
{
    return readOption(SettingsKeys::perfect);
}

QStringList Tiltmend::buildJpegtranArguments(const QString &filePath, int angle,
                                             const QString &outputPath,
                                             const QStringList &extra) const
{
    return jpegtranArguments(angle, perfectModeEnabled(), readOption(SettingsKeys::trim),
                             outputPath.isEmpty() ? filePath : outputPath, filePath, extra);
}

QByteArray Tiltmend::turnJpegBytes(const QByteArray &jpeg, int angle, bool thumbnail)
{
    QStringList arguments{QStringLiteral("-rotate"), QString::number(angle),
                          QStringLiteral("-copy"), QStringLiteral("all")};
    // A thumbnail may lose an edge block rather than stay sideways; attached
    // images follow the photo's own options, so that they keep matching it.
    if (!thumbnail && perfectModeEnabled())
        arguments << QStringLiteral("-perfect");
    if (thumbnail || readOption(SettingsKeys::trim))
        arguments << QStringLiteral("-trim");
    QProcess process;
    process.start(locateTool(QStringLiteral("jpegtran")), arguments);
    if (!process.waitForStarted(30000))
        return QByteArray();
    process.write(jpeg);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        (process.exitCode() != 0 && process.exitCode() != 2)) {
        process.kill();
        process.waitForFinished(5000);
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

JpegTurner Tiltmend::jpegTurner()
{
    return [this](const QByteArray &jpeg, int angle, bool thumbnail) {
        return turnJpegBytes(jpeg, angle, thumbnail);
    };
}

void Tiltmend::discardRunFiles(const QString &filePath, const QString &outputPath, bool encoded)
{
    completionPlans.remove(outputPath);
    if (outputPath != filePath)
        QFile::remove(outputPath);
    if (encoded) // the copy made for the retry
        QFile::remove(filePath);
}

bool Tiltmend::planTurn(const QString &filePath, int angle, const QString &outputPath,
                        QStringList &extraArguments)
{
    if (!OptionsStore().value(SettingsKeys::keepTurnedPhotosComplete, true).toBool())
        return true;
    const PhotoFile original(filePath, PhotoFile::Copied);
    if (!original.isOpen())
        return true; // jpegtran reports what it cannot read
    const CompletionPlan plan =
        planCompletion(QByteArray::fromRawData(reinterpret_cast<const char *>(original.data()),
                                               int(original.size())),
                       angle, jpegTurner());
    if (!plan.problem.isEmpty()) {
        appendOutput(tr("<span style='color:#000'>Not rotated: %1 carries data after its image "
                        "that could not be kept: %2.</span>")
                         .arg(filePath, plan.problem));
        return false;
    }
    extraArguments = formArguments(plan);
    completionPlans.insert(outputPath, plan);
    completionPlans[outputPath].orientation = orientationTargets.value(filePath, 1);
    return true;
}

// Reads the start of a JPEG until it holds every header segment.
static QByteArray readHeader(QFile &file)
{
    QByteArray head;
    for (qint64 want = 128 * 1024; head.size() < file.size(); want *= 4) {
        file.seek(0);
        head = file.read(want);
        if (!headerSegments(head).isEmpty())
            break;
    }
    return head;
}

qint64 Tiltmend::completeTurn(const QString &outputPath, int angle)
{
    if (!completionPlans.contains(outputPath))
        return 0;
    const CompletionPlan plan = completionPlans.take(outputPath);
    QFile file(outputPath);
    if (!file.open(QIODevice::ReadWrite))
        return 0;
    // Only the header changes, so only the header is read and written back.
    QByteArray head = readHeader(file);
    const int headSize = head.size();
    QByteArray trailer;
    const QStringList notes =
        completeTurnedPhoto(head, file.size(), plan, angle, jpegTurner(), trailer);
    if (head.size() != headSize) {
        file.seek(headSize);
        head += file.readAll();
        file.resize(0);
    }
    // The work file, not the photo: writing into it is safe.
    file.seek(0);
    file.write(head);
    file.seek(file.size());
    file.write(trailer);
    file.close();
    for (const QString &note : notes)
        appendToDetailedWidget(note);
    return trailer.size();
}

QString Tiltmend::prepareTurn(const QString &filePath, int angle, QStringList &arguments)
{
    if (!mayReplace(filePath))
        return QString();
    // jpegtran writes a new file beside the photo; the photo is replaced only
    // once that file is whole, so nothing that goes wrong can damage it.
    const QString workPath = createWorkFileBeside(filePath);
    if (workPath.isEmpty()) {
        appendOutput(tr("<span style='color:#000'>Not rotated: cannot create a temporary file in "
                        "the folder of %1.</span>")
                         .arg(filePath));
        return QString();
    }
    QStringList extra;
    if (!planTurn(filePath, angle, workPath, extra)) {
        QFile::remove(workPath);
        return QString();
    }
    arguments = buildJpegtranArguments(filePath, angle, workPath, extra);
    return workPath;
}

void Tiltmend::rotateFile(const QString &filePath, int angle)
{
    const QString known = QFileInfo(filePath).canonicalFilePath();
    const bool heldByCaller = !known.isEmpty() && claims.contains(known);
    const std::shared_ptr<PhotoClaim> claim = claimPhoto(filePath);
    if (!claim)
        return;
    // A symlink's target is what is turned; the symlink stays as it is.
    const QString photo = claim->realPath();
    QStringList arguments;
    const QString workPath = prepareTurn(photo, angle, arguments);
    if (!workPath.isEmpty())
        launchJpegtran(arguments, photo, angle, false, QString(), QString(), workPath);
    if (!heldByCaller)
        releaseClaim(photo);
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
        // No outcome will come for this run, so its files must go now.
        discardRunFiles(filePath, output, encoded);
    }
    if (!process->waitForFinished(30000)) {
        qCDebug(lcTiltmend) << "jpegtran finish wait out failed";
        // Its outcome must be judged while the photo is still claimed: now.
        process->kill();
        process->waitForFinished(5000);
    }
}

int Tiltmend::jobLimit() const
{
    if (fixedJobLimit > 0)
        return fixedJobLimit;
    return readOption(SettingsKeys::turnSeveralAtOnce) ? qMax(1, QThread::idealThreadCount()) : 1;
}

void Tiltmend::rotateFileConcurrently(const QString &filePath, int angle)
{
    QStringList arguments;
    const QString workPath = prepareTurn(filePath, angle, arguments);
    if (workPath.isEmpty()) {
        releaseClaim(filePath);
        return;
    }
    auto *process = new QProcess(this);
    // As the single run's two waits: a run that has not ended after a minute is ended.
    auto *watchdog = new QTimer(process);
    watchdog->setSingleShot(true);
    connect(watchdog, &QTimer::timeout, process, &QProcess::kill);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [=](int exitCode, QProcess::ExitStatus exitStatus) {
                --runningJobs;
                finishedJobs.append({process, exitCode, exitStatus, filePath, angle, workPath});
                QTimer::singleShot(0, this, &Tiltmend::handleFinishedJobs);
            });
    connect(process, &QProcess::errorOccurred, this, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCDebug(lcTiltmend) << "jpegtran launch failed";
        --runningJobs;
        discardRunFiles(filePath, workPath, false);
        releaseClaim(filePath);
        process->deleteLater();
    });
    ++runningJobs;
    qCDebug(lcTiltmend) << "concurrent" << filePath;
    process->start(locateTool(QStringLiteral("jpegtran")), arguments, QIODevice::ReadWrite);
    watchdog->start(60000);
}

void Tiltmend::handleFinishedJobs()
{
    // One photo's outcome at a time, so that its lines stay together even when
    // another run ends while this one is reported.
    if (judgingJobs)
        return;
    judgingJobs = true;
    while (!finishedJobs.isEmpty()) {
        const FinishedJob job = finishedJobs.takeFirst();
        handleJpegtranFinished(job.exitCode, job.exitStatus, job.filePath, job.angle, job.process,
                               false, QString(), QString(), job.outputPath);
        releaseClaim(job.filePath);
    }
    judgingJobs = false;
}

void Tiltmend::waitForJobs(int fewerThan)
{
    while (runningJobs >= fewerThan || (fewerThan == 1 && !finishedJobs.isEmpty()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (fewerThan == 1)
        handleFinishedJobs();
}
