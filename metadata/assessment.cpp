// Deciding how far each photo must be turned.

#include "app/tiltmend.h"

int Tiltmend::assessOrientation(const QString &filePath, bool progressDot)
{
    Q_UNUSED(filePath)
    Q_UNUSED(progressDot)
    return 0;
}
