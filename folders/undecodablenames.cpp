// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/undecodablenames.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

bool isPhotoName(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    for (const char *extension : {".jpg", ".jpeg", ".jfif", ".jpe"})
        if (lower.endsWith(extension))
            return true;
    return false;
}

/// Whether the name comes back the same from Qt's text: plain ASCII, as most
/// names are, always does, and is told without decoding it.
bool isRepresentable(const QByteArray &name)
{
    for (const char byte : name)
        if (uchar(byte) >= 0x80)
            return QFile::encodeName(QFile::decodeName(name)) == name;
    return true;
}

QString shown(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes) {
        if (uchar(byte) < 0x80)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    }
    return text;
}

// Below a folder whose own name cannot be held, every photo is out of sight.
void scan(const QByteArray &folder, QStringList &found, int depth, bool hidden)
{
    if (depth > 64)
        return;
    DIR *entries = opendir(folder.constData());
    if (!entries)
        return;
    while (const dirent *entry = readdir(entries)) {
        // Read where it stands: the plain names of files, most of a tree, cost no copy.
        const QByteArray name =
            QByteArray::fromRawData(entry->d_name, int(std::strlen(entry->d_name)));
        if (name == "." || name == "..")
            continue;
        const auto path = [&] { return folder + '/' + name; };
        // The entry's type comes with it on most file systems: no stat per file.
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            if (lstat(path().constData(), &info) != 0)
                continue;
            isFolder = S_ISDIR(info.st_mode);
        }
        const bool representable = isRepresentable(name);
        if (isFolder)
            scan(path(), found, depth + 1, hidden || !representable);
        else if ((hidden || !representable) && isPhotoName(name))
            found << shown(path());
    }
    closedir(entries);
}

} // namespace

QStringList undecodablePhotoNames(const QString &root)
{
    QStringList found;
    if (!root.isEmpty())
        scan(QFile::encodeName(root), found, 0, false);
    return found;
}

#else

QStringList undecodablePhotoNames(const QString &)
{
    return QStringList(); // Windows keeps every name as UTF-16
}

#endif

QString unrepresentableName(const QByteArray &name)
{
#ifdef Q_OS_UNIX
    if (QFile::encodeName(QFile::decodeName(name)) != name)
        return shown(name);
#else
    Q_UNUSED(name)
#endif
    return QString();
}
