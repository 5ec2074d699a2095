// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fileproperties.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QVector>
#endif

#ifdef Q_OS_WIN

// Decides whether a photo may be replaced by a copy, passes the photo's properties on to that
// copy, and sets file times. Windows and the other systems each have their own replacementBar(),
// carryFileProperties() and setBothTimes(), of which one set is compiled, so a change to one may
// need its counterpart changed too. The Windows set carries permissions only; the other also
// carries owner, group and extended attributes. setFileTimes() at the end is shared: it calls the
// compiled setBothTimes() and checks the result.
ReplacementBar replacementBar(const QString &path)
{
    const auto name = reinterpret_cast<const wchar_t *>(path.utf16());
    const DWORD attributes = GetFileAttributesW(name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ReplacementBar::ReadOnly;
    // Access 0 asks for the file's metadata only, and sharing everything lets the open succeed
    // while other programs have the file open.
    const HANDLE file = CreateFileW(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ReplacementBar::None;
    BY_HANDLE_FILE_INFORMATION info;
    const bool linked = GetFileInformationByHandle(file, &info) && info.nNumberOfLinks > 1;
    CloseHandle(file);
    return linked ? ReplacementBar::HardLinks : ReplacementBar::None;
}

bool carryFileProperties(const QString &from, const QString &to)
{
    return QFile::setPermissions(to, QFile::permissions(from));
}

static bool setBothTimes(const QString &path, const QDateTime &time)
{
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), FILE_WRITE_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // 100 ns steps since 1601.
    const quint64 ticks = quint64(time.toMSecsSinceEpoch() + 11644473600000LL) * 10000ULL;
    // FILETIME takes the count as two 32-bit halves. The start of 1970, 0 ms, becomes
    // 116444736000000000 ticks.
    FILETIME when;
    when.dwLowDateTime = DWORD(ticks);
    when.dwHighDateTime = DWORD(ticks >> 32);
    // The null pointer leaves the creation time as it is.
    const bool set = SetFileTime(file, nullptr, &when, &when);
    CloseHandle(file);
    return set;
}

#else

namespace {

bool inOurGroups(gid_t group)
{
    // Asked separately, because getgroups() need not list the effective group.
    if (group == getegid())
        return true;
    const int count = getgroups(0, nullptr);
    QVector<gid_t> groups(qMax(count, 0));
    // If the number of groups changed between the two calls, the answer is no, which bars a
    // replacement rather than risking a failed chown.
    if (count <= 0 || getgroups(count, groups.data()) != count)
        return false;
    return groups.contains(group);
}

QList<QByteArray> attributeNames(const QByteArray &path)
{
    QList<QByteArray> names;
    const ssize_t size = listxattr(path.constData(), nullptr, 0);
    // A failed call and a file without attributes look the same here: copyAttributes() then has
    // nothing to copy and succeeds.
    if (size <= 0)
        return names;
    QByteArray list(int(size), '\0');
    const ssize_t got = listxattr(path.constData(), list.data(), size_t(list.size()));
    if (got <= 0)
        return names;
    list.truncate(int(got));
    // Each name ends in a zero byte, so "user.a\0user.b\0" splits into two names and an empty
    // piece, which is dropped.
    for (const QByteArray &name : list.split('\0'))
        if (!name.isEmpty())
            names << name;
    return names;
}

QByteArray attributeValue(const QByteArray &path, const QByteArray &name, bool *ok)
{
    // The first call asks for the size, the second fetches the value. If the attribute changed
    // size in between, the second result differs from `size` and `ok` becomes false.
    const ssize_t size = getxattr(path.constData(), name.constData(), nullptr, 0);
    QByteArray value(int(qMax<ssize_t>(size, 0)), '\0');
    *ok = size >= 0 &&
          getxattr(path.constData(), name.constData(), value.data(), size_t(value.size())) == size;
    return value;
}

bool copyAttributes(const QByteArray &from, const QByteArray &to)
{
    const QList<QByteArray> names = attributeNames(from);
    for (const QByteArray &name : names) {
        bool ok = false;
        const QByteArray value = attributeValue(from, name, &ok);
        if (!ok)
            return false;
        if (setxattr(to.constData(), name.constData(), value.constData(), size_t(value.size()),
                     0) == 0)
            continue;
        // A label the system gives every new file in the folder (SELinux) may
        // not be ours to set, but then the copy has it already.
        bool same = false;
        // The call fills in `same`, so it has to stand left of the test. Without that test, an
        // attribute missing from the copy would read as empty and pass for an empty original.
        if (attributeValue(to, name, &same) != value || !same)
            return false;
    }
    return true;
}

} // namespace

ReplacementBar replacementBar(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return ReplacementBar::None; // what cannot be read is reported where it is read
    if (info.st_nlink > 1)
        return ReplacementBar::HardLinks;
    // Looks at the owner's permission bit rather than trying to write, so that it also holds for
    // root, whom the bit would not stop.
    if (!(info.st_mode & S_IWUSR))
        return ReplacementBar::ReadOnly;
    // Only root may give a file to another user; others can keep their own files and choose among
    // the groups they belong to.
    if (geteuid() != 0 && (info.st_uid != geteuid() || !inOurGroups(info.st_gid)))
        return ReplacementBar::ForeignOwner;
    return ReplacementBar::None;
}

static bool setBothTimes(const QString &path, const QDateTime &time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    // In C++ the remainder of a negative number is negative. For -1 ms this gives 999, so the time
    // becomes second -1 plus 999000000 ns, as utimensat() wants nanoseconds that are not negative.
    const qint64 rest = ((ms % 1000) + 1000) % 1000; // also before 1970
    timespec both[2];
    both[0].tv_sec = time_t((ms - rest) / 1000);
    both[0].tv_nsec = long(rest) * 1000000;
    both[1] = both[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), both, 0) == 0;
}

bool carryFileProperties(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat original;
    struct stat work;
    if (::stat(source.constData(), &original) != 0 || ::stat(target.constData(), &work) != 0)
        return false;
    // Calls chown() only when something differs, so that the usual case, a copy with the right
    // owner and group already, cannot fail on it.
    if ((work.st_uid != original.st_uid || work.st_gid != original.st_gid) &&
        ::chown(target.constData(), original.st_uid, original.st_gid) != 0)
        return false;
    // After chown, which clears set-user-ID bits anyway; a turned photo needs none.
    return ::chmod(target.constData(), original.st_mode & 0777) == 0 &&
           copyAttributes(source, target);
}

#endif

bool setFileTimes(const QString &path, const QDateTime &time)
{
    // A fresh QFileInfo reads the time from the disk. One that is 1999 ms off still passes, one
    // that is 2000 ms off does not.
    return setBothTimes(path, time) && qAbs(QFileInfo(path).lastModified().msecsTo(time)) < 2000;
}
