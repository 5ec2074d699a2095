// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/debris.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace {

// A run holds a work file for seconds; its tools time out well within this.
constexpr qint64 oldAfterSeconds = 15 * 60;

// A difference of exactly 900 seconds is not old yet. A change time in the future, or one that
// cannot be read, gives zero or less, so the file is kept.
bool isOld(const QFileInfo &file)
{
    // The change time, which a copy cannot inherit from its source.
    return file.metadataChangeTime().secsTo(QDateTime::currentDateTime()) > oldAfterSeconds;
}

} // namespace

QString workFileTemplate()
{
    // The process number comes right after the prefix because removeStaleWorkFiles() reads it back
    // from there; change this name and its pattern together.
    return QStringLiteral(".tiltmend-%1-XXXXXX.tmp").arg(QCoreApplication::applicationPid());
}

bool isWorkFileName(const QString &name)
{
    return name.startsWith(QLatin1String(".tiltmend-")) && name.endsWith(QLatin1String(".tmp"));
}

bool processIsAlive(qint64 pid)
{
    // To kill(), zero and negative numbers mean process groups, not one process. A number too long
    // for toLongLong() also arrives here as 0 and counts as ended.
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    // Being refused access still proves that the process exists.
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    // A process handle is signalled once its process has ended, so a wait of no length that times
    // out means it is still running.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    // Signal 0 delivers nothing and only checks the target. EPERM means that the process exists
    // but belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

int removeStaleWorkFiles(const QString &folder)
{
    static const QRegularExpression named(QStringLiteral("^\\.tiltmend-(\\d+)-\\w+\\.tmp$"));
    int removed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral(".tiltmend-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch match = named.match(file.fileName());
        // A name without a process number, such as .tiltmend-x.tmp, does not tell who made it, so
        // its age decides.
        const bool ended =
            match.hasMatch() ? !processIsAlive(match.captured(1).toLongLong()) : isOld(file);
        if (ended && QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

int removeStaleRetryCopies(const QString &folder)
{
    static const QRegularExpression named(
        QStringLiteral("^Tiltmend_[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}(_turned)?\\.jpg$"));
    int removed = 0;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("Tiltmend_*.jpg")}, QDir::Files);
    // The wildcard only narrows the listing: Tiltmend_holiday.jpg passes it but not the pattern,
    // and stays. The removal comes last, after name and age have both passed.
    for (const QFileInfo &file : files)
        if (named.match(file.fileName()).hasMatch() && isOld(file) &&
            QFile::remove(file.filePath()))
            ++removed;
    return removed;
}
