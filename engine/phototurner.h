// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>

#include "engine/completion.h"
#include "engine/photoclaim.h"
#include "engine/turnoutcome.h"
#include "metadata/orientation.h"
#include "settings/options.h"

/// One photo to turn.
struct TurnRequest
{
    TurnRequest(const QString &photo = QString(), const Transform &turn = Transform(),
                quint16 valueAfter = 1)
        : path(photo), transform(turn), orientationAfter(valueAfter)
    {
    }

    QString path;        ///< as found or given; a symlink's target is turned
    Transform transform; ///< a quarter turn, or a mirror and a turn; none marks it upright
    /// The orientation value the turned photo carries: 1, unless a turn by hand
    /// keeps a mirror.
    quint16 orientationAfter = 1;
    /// The value it has, for the journal.
    quint16 orientationBefore = 0;
    /// The EXIF thumbnail shows the turned image already: it is not turned along.
    bool thumbnailAsItIs = false;
    /// A mark's: the EXIF thumbnail still shows the image as it stood before it
    /// was turned, and is turned so to match it.
    Transform thumbnailTurn;
    /// The file time the turned photo gets (an undo puts the original's back);
    /// invalid: as the options say.
    QDateTime fileTime;
};

struct TurnJob;

/// Told what a turn is about to do just before the photo is replaced (the
/// record's `written` is the work file that takes its place), so that a journal
/// holds it first; false leaves the photo as it is.
using WriteAhead = std::function<bool(const TurnRecord &)>;

/// Turns one photo at a time: jpegtran into a work file beside it, the work
/// file made complete (thumbnail, XMP, dimensions, attached images, the
/// orientation value, the file time and the file's own properties), then the
/// photo replaced whole, or left exactly as it was. Photos whose names jpegtran
/// cannot open are retried on a plain-named copy. Needs Qt Core only; safe to
/// use from any one thread.
class PhotoTurner
{
public:
    explicit PhotoTurner(const RunOptions &options);
    // Its JPEG turner calls back into the object itself.
    PhotoTurner(const PhotoTurner &) = delete;
    PhotoTurner &operator=(const PhotoTurner &) = delete;

    /// Turns the photo. `claim` is the caller's hold on it, taken before it was
    /// assessed; without one the turner claims it itself.
    TurnOutcome turn(const TurnRequest &request,
                     std::shared_ptr<PhotoClaim> claim = std::shared_ptr<PhotoClaim>()) const;

    /// Has each turn told to `writeAhead` before its photo is replaced.
    void setWriteAhead(const WriteAhead &writeAhead) { hook = writeAhead; }

    /// jpegtran applied to a JPEG in memory (attached images, thumbnails).
    QByteArray turnJpegBytes(const QByteArray &jpeg, const Transform &transform,
                             bool thumbnail) const;

private:
    TurnOutcome run(TurnJob &job) const;
    void retryOnCopy(TurnJob &job, TurnOutcome &outcome) const;

    RunOptions options;
    JpegTurner turner;
    WriteAhead hook;
};
