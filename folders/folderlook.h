// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include "folders/othermedia.h"
#include "settings/options.h"

/// What a folder tree holds, as a dry run would find it, without its lines.
struct FolderContents
{
    int photos = 0;       ///< files with a photo's name
    int toTurn = 0;       ///< photos a run would turn
    int forGood = 0;      ///< of those, the ones whose turn could not be taken back
    int mirrored = 0;     ///< photos whose value asks for a mirror, left as they are
    int looksUpright = 0; ///< photos whose value asks for a turn their pixels have had
    int cannot = 0;       ///< photos that could not be turned (unreadable, refused, no image)
    int links = 0;        ///< symbolic links with a photo's name, which a run passes over
    OtherMedia others;
    bool complete = false;
};

Q_DECLARE_METATYPE(FolderContents)

/// Looks through `folder` as a run with `options` would, reading each photo's
/// header and changing nothing, locking nothing. Ends early, incomplete, once
/// `cancel` is set.
FolderContents lookThrough(const QString &folder, const QStringList &nameFilters,
                           const RunOptions &options, const std::atomic<bool> &cancel);

/// lookThrough on a thread of its own, for a face that wants to say what a
/// folder holds the moment it is chosen: `looked` comes on the owner's thread,
/// unless the look was stopped first.
class FolderLook : public QObject
{
    Q_OBJECT

public:
    explicit FolderLook(QObject *parent = nullptr);
    ~FolderLook() override;

    /// Looks through `folder`, stopping a look that is going.
    void start(const QString &folder, const RunOptions &options);
    /// Stops the look that is going (a run starts, another folder is chosen).
    void stop();

signals:
    void looked(const QString &folder, const FolderContents &contents);

private:
    std::shared_ptr<std::atomic<bool>> cancel;
    QThreadPool pool; ///< one look at a time; waited for when the look goes
};
