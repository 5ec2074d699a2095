// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/safereplace.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "engine/debris.h"
#include "engine/jpegstructure.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QString createWorkFileBeside(const QString &photo)
{
    // Hidden, and named so that no photo pattern matches it.
    QTemporaryFile work(QFileInfo(photo).absolutePath() + QLatin1Char('/') + workFileTemplate());
    work.setAutoRemove(false);
    if (!work.open())
        return QString();
    return work.fileName();
}

bool isCompleteJpeg(const QString &path, qint64 trailerSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < trailerSize + 4)
        return false;
    const QByteArray head = file.read(2);
    file.seek(file.size() - trailerSize - 2);
    return head == QByteArray("\xFF\xD8", 2) && file.read(2) == QByteArray("\xFF\xD9", 2);
}

Replacement replaceAtomically(const QString &source, const QString &target,
                              const std::function<bool()> &targetUnchanged)
{
    const Replacement result = moveOver(source, target, targetUnchanged);
    if (result != Replacement::Done)
        QFile::remove(source);
    return result;
}

Replacement moveOver(const QString &source, const QString &target,
                     const std::function<bool()> &targetUnchanged)
{
    Replacement result = Replacement::Failed;
#ifdef Q_OS_WIN
    // Readers that hold a photo for a moment (a thumbnailer, a virus scanner, a
    // look of our own) are waited for; a program that keeps it open is reported
    // (read-only photos are refused before they are turned).
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (!targetUnchanged()) {
            result = Replacement::TargetChanged;
            break;
        }
        if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(source).utf16()),
                        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return Replacement::Done;
        const DWORD error = GetLastError();
        result = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED
                     ? Replacement::InUse
                     : Replacement::Failed;
        if (result == Replacement::Failed)
            break;
        Sleep(100);
    }
#else
    // Asked last, with nothing between it and the rename: a rewrite that came
    // while the work file was made whole, or its change written ahead, is kept.
    if (!targetUnchanged())
        return Replacement::TargetChanged;
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) ==
        0)
        return Replacement::Done;
#endif
    return result;
}
