// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/folderlook.h"

#include <QDir>
#include <QDirIterator>

#include "engine/turnforecast.h"
#include "engine/uprightcheck.h"
#include "folders/runentries.h"
#include "metadata/assessment.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#endif

namespace {

/// The photo's assessment, read without following a link and without
/// waiting on anything that is no regular file; Unreadable for those.
Assessment glance(const QString &path)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps the open from waiting for a writer on a FIFO, and O_NOFOLLOW makes it fail
    // on a link, which leaves the kind at Unreadable.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    struct stat info;
    Assessment assessment;
    assessment.kind = Assessment::Unreadable;
    // The type is read from the open descriptor, not the path, so a file swapped in under that
    // name afterwards cannot change what is assessed.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        assessment = assessPhoto(path, fd, info.st_size);
    if (fd >= 0)
        ::close(fd);
    return assessment;
#else
    return assessPhoto(path);
#endif
}

} // namespace

FolderContents lookThrough(const QString &folder, const QStringList &nameFilters,
                           const RunOptions &options, const std::atomic<bool> &cancel)
{
    const bool fixMirrored = options.fixMirrored;
    FolderContents contents;
    // One walk serves photos and other media. QDir::System lets in broken links and special files,
    // so that they are counted too; linked folders are not entered.
    QDirIterator names(folder, nameFilters + otherMediaPatterns(),
                       QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (names.hasNext()) {
        if (cancel)
            return contents;
        const QString path = names.next();
        // A name that `others` counts goes no further, so `photos` holds just the rest. Each of
        // those then ends as a link, as one that cannot be turned, as one to turn, or as one with
        // nothing to do.
        if (contents.others.count(names.fileName()))
            continue;
        ++contents.photos;
        if (names.fileInfo().isSymLink()) {
            ++contents.links; // a run passes over them too
            continue;
        }
        Assessment assessment = glance(path);
        weighUprightEvidence(assessment, path, fixMirrored);
        if (cannotBeTurned(assessment)) {
            ++contents.cannot;
            continue;
        }
        if (transformFor(assessment, fixMirrored).isNone()) {
            contents.mirrored += assessment.kind == Assessment::Mirrored ||
                                         assessment.kind == Assessment::ReaderMirrored
                                     ? 1
                                     : 0;
            contents.looksUpright += assessment.kind == Assessment::LooksUpright ? 1 : 0;
            continue;
        }
        if (foreseenRefusal(path, options.keepOriginals) != TurnNote::NoReason) {
            ++contents.cannot;
        } else {
            ++contents.toTurn;
            const Transform transform = transformFor(assessment, fixMirrored);
            contents.forGood += foreseenForGood(path, transform, options) ? 1 : 0;
        }
    }
    // Reached only when the walk ran to its end; a cancelled look returns without it, and start()
    // drops that result.
    contents.complete = true;
    return contents;
}

FolderLook::FolderLook(QObject *parent) : QObject(parent)
{
    // With one thread, a new look queues behind a stopped one until that has noticed its flag.
    pool.setMaxThreadCount(1);
}

FolderLook::~FolderLook()
{
    // The flag has to be set before the wait: lookThrough tests it once per entry, so the wait
    // then lasts about one photo instead of the whole tree.
    stop();
    pool.waitForDone();
}

void FolderLook::start(const QString &folder, const RunOptions &options)
{
    stop();
    // Each look gets a flag of its own. The task's copy of the pointer keeps it alive after stop()
    // resets the member, and a new look cannot set an old flag back to false.
    cancel = std::make_shared<std::atomic<bool>>(false);
    const auto cancelled = cancel;
    pool.start([this, folder, options, cancelled] {
        const FolderContents contents =
            lookThrough(folder, photoNamePatterns(), options, *cancelled);
        if (!contents.complete)
            return;
        // Queued to this object, which outlives the task: the pool is waited for.
        QMetaObject::invokeMethod(
            this,
            [this, folder, contents, cancelled] {
                // Tested again on the owner's thread, since stop() may have come while this call
                // was queued.
                if (!*cancelled)
                    emit looked(folder, contents);
            },
            Qt::QueuedConnection);
    });
}

void FolderLook::stop()
{
    if (cancel)
        *cancel = true;
    cancel.reset();
}
