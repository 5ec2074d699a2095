// The window's hand-over of single photos to the turner.

#include <QFileInfo>

#include "app/log.h"
#include "app/tiltmend.h"
#include "engine/jpegtranargs.h"
#include "engine/phototurner.h"
#include "settings/options.h"

bool Tiltmend::perfectModeEnabled() const
{
    return readOption(SettingsKeys::perfect);
}

QStringList Tiltmend::buildJpegtranArguments(const QString &filePath, const Transform &transform,
                                             const QString &outputPath,
                                             const QStringList &extra) const
{
    return jpegtranArguments(transform, perfectModeEnabled(), readOption(SettingsKeys::trim),
                             outputPath.isEmpty() ? filePath : outputPath, filePath, extra);
}

TurnRequest Tiltmend::turnRequest(const QString &filePath, const Transform &transform) const
{
    return {filePath, transform,
            orientationTargets.value(QFileInfo(filePath).canonicalFilePath(), quint16(1))};
}

void Tiltmend::rotateFile(const QString &filePath, const Transform &transform)
{
    qCDebug(lcTiltmend) << "nonthreaded" << filePath;
    showOutcome(PhotoTurner(readRunOptions()).turn(turnRequest(filePath, transform)));
}

int Tiltmend::jobLimit() const
{
    return photosAtOnce(fixedJobLimit);
}
