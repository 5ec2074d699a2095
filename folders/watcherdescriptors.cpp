// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/watcherdescriptors.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

// Goes through the process's own open descriptors and adds O_NONBLOCK to the flags of each inotify
// one, whoever opened it. Descriptors opened later are not reached.
void makeWatcherDescriptorsNonBlocking()
{
#ifdef Q_OS_LINUX
    // Plain calls: this runs before every run, and the program's start counts.
    DIR *descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return;
    const int own = ::dirfd(descriptors);
    while (const dirent *entry = ::readdir(descriptors)) {
        // readlinkat() writes no closing NUL; the zeroed array and the byte held back supply it.
        char target[64] = {};
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Passes over "." and "..", which are no numbers, and the descriptor of this listing
        // itself.
        if (*end != '\0' || fd == own ||
            ::readlinkat(own, entry->d_name, target, sizeof target - 1) <= 0 ||
            std::strcmp(target, "anon_inode:inotify") != 0)
            continue;
        ::fcntl(int(fd), F_SETFL, ::fcntl(int(fd), F_GETFL) | O_NONBLOCK);
    }
    ::closedir(descriptors);
#endif
}
