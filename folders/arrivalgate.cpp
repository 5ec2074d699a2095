// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/arrivalgate.h"

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

// Tells from file identities kept by path whether a photo is still arriving, ready or already
// judged. A pass runs beginPass, then check for the photos it meets, then endPass. Entries carry
// the number of the pass that last met them, and by it endPass knows what to forget.
ArrivalGate::ArrivalGate(qint64 settleMs) : settle(settleMs)
{
    clock.start();
}

void ArrivalGate::beginPass()
{
    ++pass;
    nextCheck = -1;
}

ArrivalGate::Verdict ArrivalGate::check(const QString &path)
{
    const PhotoIdentity now = identityOf(path);
    const auto judged = judgedPhotos.find(path);
    if (judged != judgedPhotos.end()) {
        // Stamped although nothing is taken, or endPass would forget the judgement and the photo
        // would be taken again.
        judged->pass = pass;
        if (judged->identity == now)
            return Verdict::Judged;
        judgedPhotos.erase(judged);
    }
    const auto closed = complete.find(path);
    if (closed != complete.end() && settlingAgain.contains(path)) {
        complete.erase(closed);
    } else if (closed != complete.end()) {
        const bool asClosed = closed->identity == now && now.isValid();
        // A writer's close counts once: if the file has changed since, or is open for writing
        // again, it goes through the settle time below.
        complete.erase(closed);
        if (asClosed && !writerHoldsOpen(path)) {
            arriving.remove(path);
            return Verdict::Take;
        }
    }
    const qint64 time = clock.elapsed();
    Seen &seen = arriving[path];
    seen.pass = pass;
    // An invalid identity restarts the wait at each check, so a file that cannot be identified is
    // not taken.
    if (seen.identity != now || !now.isValid()) {
        seen.identity = now;
        seen.since = time;
    }
    // With a settle time of 2000, a photo unchanged since 5000 and checked at 6500 has 500 ms
    // left.
    qint64 wait = seen.since + settle - time;
    // Asked only once the time is up. `since` stays as it was, so a later check takes the photo as
    // soon as the writer is gone, if its identity is still the same.
    if (wait <= 0 && writerHoldsOpen(path))
        wait = settle;
    if (wait > 0) {
        nextCheck = nextCheck < 0 ? wait : qMin(nextCheck, wait);
        return Verdict::Wait;
    }
    arriving.remove(path);
    return Verdict::Take;
}

void ArrivalGate::completed(const QString &path)
{
    complete.insert(path, {identityOf(path), clock.elapsed(), pass});
}

void ArrivalGate::judged(const QString &path)
{
    judgedPhotos.insert(path, {identityOf(path), clock.elapsed(), pass});
    settlingAgain.remove(path);
}

bool ArrivalGate::settleAgain(const QString &path)
{
    if (settlingAgain.contains(path))
        return false;
    settlingAgain.insert(path);
    complete.remove(path);
    judgedPhotos.remove(path);
    arriving.insert(path, {identityOf(path), clock.elapsed(), pass});
    nextCheck = nextCheck < 0 ? settle : qMin(nextCheck, settle);
    return true;
}

qint64 ArrivalGate::endPass()
{
    for (QHash<QString, Seen> *seen : {&arriving, &judgedPhotos})
        for (auto it = seen->begin(); it != seen->end();)
            it = it->pass == pass ? std::next(it) : seen->erase(it);
    // A photo that completed before this pass and that it did not meet is gone.
    for (auto it = complete.begin(); it != complete.end();)
        it = it->pass >= pass ? std::next(it) : complete.erase(it);
    return nextCheck;
}

bool writerHoldsOpen(const QString &path)
{
#ifdef Q_OS_LINUX
    // A read lease is refused while any process has the file open for writing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Only EAGAIN means a writer; a lease refused for another reason, such as a file of another
    // owner, counts as none.
    const bool refused = ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0 && errno == EAGAIN;
    if (!refused)
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    ::close(fd);
    return refused;
#elif defined(Q_OS_WIN)
    // Opening it while letting others only read fails while anyone has it open
    // for writing (a copy in progress holds it so).
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
#else
    Q_UNUSED(path)
    return false;
#endif
}
