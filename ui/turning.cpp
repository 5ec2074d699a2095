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
    showOutcome(PhotoTurner(readRunOptions()).turn(turnRequest(filePath, angle)));
}

int Tiltmend::jobLimit() const
{
    return photosAtOnce(fixedJobLimit);
}
