// What the window says of the photo it previews.

#include "settings/options.h"
#include "ui/tiltmend.h"

// Gets the Transform for a photo, with the words on it coming from runWords(). The mirrored option
// is read at each call; an empty path gives a default Transform without an assessment.
Transform Tiltmend::assessOrientation(const QString &filePath, bool progressDot)
{
    if (filePath.isEmpty())
        return Transform();
    return showAssessment(filePath, assessPhoto(filePath), progressDot,
                          readOption(SettingsKeys::fixMirroredOrientation));
}

Transform Tiltmend::showAssessment(const QString &filePath, const Assessment &assessment,
                                   bool progressDot, bool fixMirrored)
{
    return runWords().assessment(filePath, assessment, fixMirrored, progressDot, nullptr);
}
