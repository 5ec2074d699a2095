// The window's hand-over of single photos to the turner.

#include "app/log.h"
#include "app/tiltmend.h"
#include "engine/jpegtranargs.h"
#include "engine/phototurner.h"
#include "settings/options.h"

// Connects the window with the turning engine: the stored options become jpegtran arguments or a
// turner's run options, and a photo turned here has its outcome shown before the call returns.
bool Tiltmend::perfectModeEnabled() const
{
    return readOption(SettingsKeys::perfect);
}

QStringList Tiltmend::buildJpegtranArguments(const QString &filePath, const Transform &transform,
                                             const QString &outputPath,
                                             const QStringList &extra) const
{
    // With an empty outputPath, filePath is passed twice, so the output is the photo itself.
    return jpegtranArguments(transform, perfectModeEnabled(), readOption(SettingsKeys::trim),
                             outputPath.isEmpty() ? filePath : outputPath, filePath, extra);
}

void Tiltmend::rotateFile(const QString &filePath, const Transform &transform)
{
    qCDebug(lcTiltmend) << "nonthreaded" << filePath;
    showOutcome(PhotoTurner(readRunOptions()).turn({filePath, transform, 1}));
}

int Tiltmend::jobLimit() const
{
    return photosAtOnce(fixedJobLimit);
}
