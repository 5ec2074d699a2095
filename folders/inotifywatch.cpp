// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/inotifywatch.h"

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>

#include "engine/debris.h"

namespace {

// Turns the kernel's inotify events for a set of folders into signals. Adding a folder records its
// watch number with its path, since events carry only the number. The notifier wakes the reading
// when events are queued; each buffer read is then split into records, and each record is matched
// to its folder and sorted into a signal or dropped.
constexpr quint32 folderEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE |
                                 IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

InotifyWatch::InotifyWatch(QObject *parent) : QObject(parent)
{
    descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0)
        return;
    notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InotifyWatch::readEvents);
}

InotifyWatch::~InotifyWatch()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

int InotifyWatch::add(const QString &folder)
{
    if (descriptor < 0)
        return ENOSYS;
    if (watches.contains(folder))
        return 0;
    const int watch =
        inotify_add_watch(descriptor, QFile::encodeName(folder).constData(), folderEvents);
    if (watch < 0)
        return errno;
    folders.insert(watch, folder);
    watches.insert(folder, watch);
    return 0;
}

void InotifyWatch::clear()
{
    // Each removal makes the kernel queue an IN_IGNORED; with the maps emptied below, it finds no
    // path and is not told as a folder gone.
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        inotify_rm_watch(descriptor, it.key());
    folders.clear();
    watches.clear();
}

void InotifyWatch::readEvents()
{
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        // The descriptor does not block, so an emptied queue ends the loop with an error instead
        // of hanging the event loop.
        if (got <= 0)
            return;
        process(buffer, got);
    }
}

void InotifyWatch::process(const char *events, qint64 length)
{
    qint64 at = 0;
    while (at + qint64(sizeof(inotify_event)) <= length) {
        inotify_event event;
        std::memcpy(&event, events + at, sizeof event);
        const char *nameBytes = events + at + sizeof(inotify_event);
        // Stepped before the record is handled, so that every continue below moves on. The name is
        // padded with nulls: "a.jpg" may come with len 16, which steps 32 bytes while the name is
        // cut at 5.
        at += qint64(sizeof(inotify_event)) + event.len;
        if (event.mask & IN_Q_OVERFLOW) {
            emit overflowed();
            continue;
        }
        const QString folder = folders.value(event.wd);
        if (event.mask & IN_IGNORED) {
            const QString ended = folders.take(event.wd);
            watches.remove(ended);
            if (!ended.isEmpty())
                emit gone(ended);
            continue;
        }
        if (folder.isEmpty())
            continue;
        const QString name =
            event.len
                ? QFile::decodeName(QByteArray(nameBytes, int(qstrnlen(nameBytes, event.len))))
                : QString();
        if (event.mask & IN_MOVED_FROM) {
            // A turned photo takes its place by a rename from our work file:
            // that is no arrival.
            ownReplacement = isWorkFileName(name) ? event.cookie : 0;
            continue;
        }
        const bool isFolder = event.mask & IN_ISDIR;
        // Both halves of a rename carry the same cookie; a file moved in from an unwatched folder
        // has no first half here, so it counts as an arrival.
        const bool ours =
            (event.mask & IN_MOVED_TO) && event.cookie && event.cookie == ownReplacement;
        if (ours)
            continue;
        if (!isFolder && (event.mask & (IN_CLOSE_WRITE | IN_MOVED_TO)))
            emit completed(folder, name);
        else
            emit touched(folder, name, isFolder);
    }
}
