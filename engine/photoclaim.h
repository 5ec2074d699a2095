// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What tells one version of a file from another: the file itself (device and
/// inode, on Windows volume and file index), its size, its modification time and
/// its change time. A writer can put the modification time back (rsync
/// --inplace -t, touch -r); the change time it cannot.
struct PhotoIdentity
{
    quint64 device = 0;
    quint64 file = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0; ///< nanoseconds since 1970, as the change time
    qint64 changedNs = 0;

    bool isValid() const { return size >= 0; }
    /// Whether its times are too coarse to tell a rewrite by (FAT, exFAT keep
    /// 10 ms to 2 s, and a change time there is only the modification time).
    bool hasCoarseTimes() const
    {
        constexpr qint64 tenMs = 10000000;
        return modifiedNs % tenMs == 0 && changedNs % tenMs == 0;
    }
    bool operator==(const PhotoIdentity &other) const
    {
        return device == other.device && file == other.file && size == other.size &&
               modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const PhotoIdentity &other) const { return !(*this == other); }
};

/// The identity of the file at `path` (a symlink's target, unless `followLink`
/// is false); invalid when there is none.
PhotoIdentity identityOf(const QString &path, bool followLink = true);

/// Whether the times of the file system `openFile` lies on tell a rewrite from
/// none: not on FAT, exFAT or FUSE, whose change time is no true change time,
/// nor where `identity` shows coarse times.
bool timesTellRewrites(qintptr openFile, const PhotoIdentity &identity);

/// One run's exclusive hold on a photo, from its assessment to its replacement.
/// An advisory lock on the photo's file keeps other runs (other processes too)
/// from turning it meanwhile; the identity taken with the lock shows whether
/// the file is still the one that was assessed.
class PhotoClaim
{
public:
    enum class Status
    {
        Claimed,
        Busy,       ///< another run holds it
        Unreadable, ///< it cannot be opened; errorText says why
        NotRegular, ///< a pipe, a device, a socket or a folder: never read
        Link,       ///< a symbolic link, and links were not to be followed
    };
    enum class Links
    {
        Follow, ///< a photo the user gave: a link to it turns its target
        Refuse, ///< a photo found in a tree, where a link may lead out of it
    };
    enum class Purpose
    {
        Turn, ///< it may be replaced: a rewrite must show, also where times cannot tell it
        Look, ///< it is only read (a dry run)
    };

    /// Claims the file `path` names. A file that is no regular file is refused
    /// before anything is read from it, so that a pipe cannot block and a device
    /// cannot feed the run without end.
    explicit PhotoClaim(const QString &path, Links links = Links::Follow,
                        Purpose purpose = Purpose::Turn);
    ~PhotoClaim();
    PhotoClaim(const PhotoClaim &) = delete;
    PhotoClaim &operator=(const PhotoClaim &) = delete;

    Status status() const { return state; }
    /// The file itself: a followed symlink's target is turned, and the symlink stays.
    QString realPath() const { return real; }
    /// The claimed photo's open file: a descriptor, or a Windows handle.
    qintptr openFile() const { return handle; }
    PhotoIdentity identity() const { return recorded; }
    QString errorText() const { return error; }
    /// Whether the file at realPath() is still the one that was claimed; where
    /// its times cannot tell a rewrite, by its bytes too.
    bool unchanged() const;
    /// Takes note that the claimed file was given a second name, or lost one
    /// (its original kept in the trash by a hard link): that moves its change
    /// time, which unchanged() would otherwise take for a rewrite.
    void noteSecondName();
    /// Readies the claim for the file's replacement, just before the last checks.
    /// Windows replaces no file that is open, whatever sharing its opener
    /// allowed: the file is let go, and other runs may claim it from then on; its
    /// identity, checked before they replace it, keeps them from replacing the
    /// turned photo. On Linux a writer that holds the file open or opens it from
    /// then on makes unchanged() say no (a read lease).
    void prepareReplacement();

private:
    void recordContent(Purpose purpose);
    bool leaseHeld() const;

    Status state = Status::Unreadable;
    QString real;
    PhotoIdentity recorded;
    bool byContent = false; ///< the times cannot tell a rewrite: the bytes are compared
    quint64 digest = 0;
    bool followLink = true;
    QString error;
    qintptr handle = -1;
    mutable bool leased = false;      ///< Linux: no writer has it open since prepareReplacement()
    mutable bool leaseBroken = false; ///< one has
};
