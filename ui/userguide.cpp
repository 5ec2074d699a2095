// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/userguide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Tries each place relative to the executable's folder, not the working directory; the first one
// holding an index.html file wins, returned with links and ".." resolved.
QString userGuidePath()
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const char *place :
         {"guide", "../share/doc/tiltmend/guide", "../../share/doc/tiltmend/guide"}) {
        const QString page = program.filePath(QLatin1String(place) + QLatin1String("/index.html"));
        if (QFileInfo(page).isFile())
            return QFileInfo(page).canonicalFilePath();
    }
    return QString();
}
