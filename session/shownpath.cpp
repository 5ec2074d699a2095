// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/shownpath.h"

#include <QDir>
#include <QTime>

// Puts paths and the time of day into the form in which the output shows them; the functions share
// no state.
QString shownPath(const QString &path)
{
    QString shown = QDir::toNativeSeparators(path);
    // Runs backwards because a replacement lengthens the string: in "a", line break, "b", index 1
    // becomes the four characters \x0a, and index 0 stays where it was.
    for (int i = shown.size() - 1; i >= 0; --i) {
        const ushort c = shown.at(i).unicode();
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
            shown.replace(i, 1, QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0')));
    }
    return shown;
}

QString relativeDisplayPath(const QString &folderShown, const QString &filePath)
{
    const QString folder = QDir::fromNativeSeparators(folderShown);
    const QString path = QDir::fromNativeSeparators(filePath);
    if (folder.isEmpty() || !path.startsWith(folder))
        return filePath;
    // With the folder "/p", "/p/x.jpg" leaves "/x.jpg" and gives "x.jpg"; "/p2/x.jpg" leaves
    // "2/x.jpg" and is returned whole.
    QString rest = path.mid(folder.size());
    if (rest.startsWith(QLatin1Char('/')))
        return rest.mid(1);
    // A sibling folder that merely starts with the same letters is not inside it.
    return folder.endsWith(QLatin1Char('/')) ? rest : filePath;
}

QString timeOfDay()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}
