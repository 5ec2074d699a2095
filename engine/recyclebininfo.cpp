// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/recyclebininfo.h"

#include <QList>
#include <QUrl>
#include <QtEndian>

namespace {

// Version, size of the file and time of its deletion: eight bytes each.
constexpr int headerSize = 24;
// Counts the closing zero: a path has at most 259 characters, and a whole version 1 description is
// 24 + 2 * 260 = 544 bytes.
constexpr int version1Characters = 260;

QByteArray utf16le(const QString &text)
{
    QByteArray bytes(text.size() * 2, '\0');
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + 2 * i);
    return bytes;
}

} // namespace

QByteArray recycleBinInfoNaming(const QByteArray &description, const QString &originalPath)
{
    if (description.size() < headerSize || originalPath.isEmpty() ||
        originalPath.contains(QChar(0)))
        return QByteArray();
    const quint64 version = qFromLittleEndian<quint64>(description.constData());
    const QByteArray header = description.left(headerSize);
    const QByteArray path = utf16le(originalPath) + QByteArray(2, '\0');
    if (version == 1) {
        if (description.size() != headerSize + 2 * version1Characters ||
            originalPath.size() >= version1Characters)
            return QByteArray();
        // Zeros fill the field to 520 bytes: a path of 10 characters takes 22 with its closing
        // zero and gets 498 more. The check above keeps this count from going negative.
        return header + path + QByteArray(2 * version1Characters - path.size(), '\0');
    }
    if (version == 2 && description.size() > headerSize + 4) {
        QByteArray length(4, '\0');
        // Counted in UTF-16 units with the closing zero, not in bytes: a path of 8 is stored as 9,
        // followed by 18 bytes.
        qToLittleEndian<quint32>(quint32(originalPath.size() + 1), length.data());
        return header + length + path;
    }
    return QByteArray();
}

QByteArray trashInfoNaming(const QByteArray &description, const QString &fileName)
{
    QList<QByteArray> lines = description.split('\n');
    for (QByteArray &line : lines) {
        if (!line.startsWith("Path="))
            continue;
        // The slash must come after the five characters of the key; -1, for no slash, fails the
        // same test.
        const int slash = line.lastIndexOf('/');
        if (slash < int(qstrlen("Path=")) || fileName.isEmpty() ||
            fileName.contains(QLatin1Char('/')))
            return QByteArray();
        // Only the new name is encoded (a space becomes %20); the folder before it is kept as it
        // stands.
        line = line.left(slash + 1) + QUrl::toPercentEncoding(fileName);
        return lines.join('\n');
    }
    return QByteArray();
}
