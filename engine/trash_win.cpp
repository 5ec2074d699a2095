// SPDX-License-Identifier: GPL-3.0-or-later
// Windows keeps a turned photo's original in the Recycle Bin of the photo's
// drive. The photo is given a second name (a hard link), which the shell
// recycles: the photo's own name is never without its original, nothing is
// copied, and whether the second name went into the Recycle Bin or was deleted
// (a drive without a Recycle Bin, a file too large for it) shows in how many
// names the file has afterwards.

#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/contentdigest.h"
#include "engine/photoclaim.h"
#include "engine/recyclebininfo.h"
#include "engine/safereplace.h"
#include "engine/trash.h"

// The shell's and the security headers build on windows.h.
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <sddl.h>
#include <shellapi.h>
// clang-format on

namespace {

std::wstring nativeOf(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

/// How many names the file at `path` has; 0 when it cannot be looked at.
DWORD namesOf(const QString &path)
{
    const HANDLE file = CreateFileW(nativeOf(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return known ? info.nNumberOfLinks : 0;
}

/// The signed-in user's security identifier, which names their part of a Recycle Bin.
QString userSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return QString();
    QString sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray user(int(size), '\0');
    wchar_t *text = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

/// Where a file recycled from `path`'s drive may be: that drive's Recycle Bin
/// and, under Wine, the desktop's trash that Wine recycles into.
QStringList binFoldersFor(const QString &path)
{
    QStringList folders;
    wchar_t root[MAX_PATH + 1];
    if (GetVolumePathNameW(nativeOf(path).c_str(), root, MAX_PATH + 1))
        folders << QDir::fromNativeSeparators(QString::fromWCharArray(root)) +
                       QStringLiteral("$Recycle.Bin/") + userSid();
    const QString wineHome = qEnvironmentVariable("WINEHOMEDIR"); // "\??\Z:\home\…"
    if (!wineHome.isEmpty()) {
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        folders << (dataHome.startsWith(QLatin1Char('/'))
                        ? QStringLiteral("Z:") + dataHome
                        : QDir::fromNativeSeparators(wineHome.mid(4)) +
                              QStringLiteral("/.local/share")) +
                       QStringLiteral("/Trash/files");
    }
    return folders;
}

/// The file in one of `folders` that is the file at `path` (its second name
/// gone into the Recycle Bin): the same file index and the same bytes. Wine
/// gives each drive letter a volume serial of its own, so that is not compared.
QString findRecycled(const QStringList &folders, const QString &path)
{
    const PhotoIdentity original = identityOf(path, false);
    quint64 digest = 0;
    for (const QString &folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &file : files) {
            if (file.size() != original.size ||
                identityOf(file.filePath(), false).file != original.file)
                continue;
            if (digest == 0)
                digest = contentDigest(path, -1);
            if (digest != 0 && contentDigest(file.filePath(), -1) == digest)
                return file.filePath();
        }
    }
    return QString();
}

/// Lets Explorer's Restore put the original back under the photo's name, not
/// the second name it was recycled under. Left as it is where that cannot be.
void nameInDescription(const TrashEntry &entry, const QString &photo)
{
    QFile description(entry.info);
    if (!description.open(QIODevice::ReadWrite))
        return;
    // Windows' own $I…, or the desktop trash's description where Wine recycles.
    const QByteArray named =
        entry.info.endsWith(QLatin1String(".trashinfo"))
            ? trashInfoNaming(description.readAll(), QFileInfo(photo).fileName())
            : recycleBinInfoNaming(description.readAll(),
                                   QDir::toNativeSeparators(QFileInfo(photo).absoluteFilePath()));
    if (!named.isEmpty() && description.seek(0) && description.write(named) == named.size())
        description.resize(named.size());
}

/// Gives the file at `path` a second, hidden name beside it; empty on failure,
/// with `error` set.
QString secondNameOf(const QString &path, DWORD *error)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        // A unique name of the work files' pattern, so that one left by a run
        // that was ended (before the photo was replaced) goes as debris.
        const QString name = createWorkFileBeside(path);
        if (name.isEmpty() || !QFile::remove(name)) {
            *error = GetLastError();
            return QString();
        }
        if (CreateHardLinkW(nativeOf(name).c_str(), nativeOf(path).c_str(), nullptr))
            return name;
        *error = GetLastError();
        if (*error != ERROR_ALREADY_EXISTS)
            return QString();
    }
    return QString();
}

bool recycle(const QString &path)
{
    std::wstring from = nativeOf(path);
    from.push_back(L'\0'); // a list of names, ended by an empty one
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NO_UI;
    // The shell's work wants COM on the calling thread; the console has not started it.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const bool done = SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
    if (SUCCEEDED(com))
        CoUninitialize();
    return done;
}

} // namespace

TrashEntry keepInTrash(const QString &path, QString *why)
{
    const DWORD names = namesOf(path);
    if (names == 0) {
        *why = QCoreApplication::translate("Trash", "it cannot be looked at");
        return {};
    }
    DWORD error = 0;
    const QString second = secondNameOf(path, &error);
    if (second.isEmpty()) {
        *why = error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED
                   ? noSecondNameWords()
                   : qt_error_string(int(error));
        return {};
    }
    const bool recycled = recycle(second);
    if (QFileInfo::exists(second)) {
        QFile::remove(second);
        *why = QCoreApplication::translate("Trash", "the Recycle Bin did not take it");
        return {};
    }
    // Deleted rather than recycled: the photo has lost the name it was given.
    if (namesOf(path) != names + 1 || !recycled) {
        *why = QCoreApplication::translate("Trash", "its drive has no Recycle Bin that takes it");
        return {};
    }
    const QString kept = findRecycled(binFoldersFor(path), path);
    if (kept.isEmpty()) {
        *why =
            QCoreApplication::translate("Trash", "the Recycle Bin does not show where it keeps it");
        return {};
    }
    const TrashEntry entry = TrashEntry::of(kept);
    nameInDescription(entry, path);
    return entry;
}

bool dropLeftoverSecondName(const QString &)
{
    return false;
}
