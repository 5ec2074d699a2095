// The window's hand-over of photos to the turner: one at a time, or several
// at once on a pool of worker threads, outcomes shown one photo at a time.

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include "app/log.h"
#include "app/tiltmend.h"
#include "engine/jpegtranargs.h"
#include "engine/phototurner.h"
#include "settings/options.h"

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

TurnRequest Tiltmend::turnRequest(const QString &filePath, int angle) const
{
    return {filePath, angle,
            orientationTargets.value(QFileInfo(filePath).canonicalFilePath(), quint16(1))};
}

void Tiltmend::rotateFile(const QString &filePath, int angle)
{
    qCDebug(lcTiltmend) << "nonthreaded" << filePath;
    const std::shared_ptr<PhotoClaim> held = claims.value(QFileInfo(filePath).canonicalFilePath());
    showOutcome(PhotoTurner(readRunOptions()).turn(turnRequest(filePath, angle), held));
}

int Tiltmend::jobLimit() const
{
    if (fixedJobLimit > 0)
        return fixedJobLimit;
    return readOption(SettingsKeys::turnSeveralAtOnce) ? qMax(1, QThread::idealThreadCount()) : 1;
}

void Tiltmend::rotateFileConcurrently(const QString &filePath, int angle)
{
    qCDebug(lcTiltmend) << "concurrent" << filePath;
    const std::shared_ptr<PhotoClaim> claim = claims.value(filePath);
    const TurnRequest request = turnRequest(filePath, angle);
    const RunOptions options = readRunOptions();
    ++runningJobs;
    jobPool.setMaxThreadCount(jobLimit());
    jobPool.start([this, request, claim, options] {
        const TurnOutcome outcome = PhotoTurner(options).turn(request, claim);
        QMetaObject::invokeMethod(
            this,
            [this, outcome, path = request.path] {
                --runningJobs;
                finishedJobs.append({outcome, path});
                handleFinishedJobs();
            },
            Qt::QueuedConnection);
    });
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
        showOutcome(job.outcome);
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
