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
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool isValid() const { return size >= 0; }
    bool operator==(const PhotoIdentity &other) const
    {
        return device == other.device && file == other.file && size == other.size &&
               modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const PhotoIdentity &other) const { return !(*this == other); }
};

/// The identity of the file at `path` (a symlink's target); invalid when there is none.
PhotoIdentity identityOf(const QString &path);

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
    };

    /// Claims the file `path` names (following symlinks). A file that is no
    /// regular file is refused before anything is read from it, so that a pipe
    /// cannot block and a device cannot feed the run without end.
    explicit PhotoClaim(const QString &path);
    ~PhotoClaim();
    PhotoClaim(const PhotoClaim &) = delete;
    PhotoClaim &operator=(const PhotoClaim &) = delete;

    Status status() const { return state; }
    /// The file itself: a symlink's target is turned, and the symlink stays.
    QString realPath() const { return real; }
    /// The claimed photo's open file: a descriptor, or a Windows handle.
    qintptr openFile() const { return handle; }
    PhotoIdentity identity() const { return recorded; }
    QString errorText() const { return error; }
    /// Whether the file at realPath() is still the one that was claimed.
    bool unchanged() const;
    /// Lets go of the file just before it is replaced: Windows replaces no file
    /// that is open, whatever sharing its opener allowed. Other runs may claim it
    /// from then on; its identity, checked before they replace it, keeps them
    /// from replacing the turned photo. Nothing to do elsewhere.
    void yieldForReplacement();

private:
    Status state = Status::Unreadable;
    QString real;
    PhotoIdentity recorded;
    QString error;
    qintptr handle = -1;
};
