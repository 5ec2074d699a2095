// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include "engine/fileblocks.h"
#include "metadata/orientation.h"

class QFile;

/// Applies a transform to a whole JPEG held in memory; returns the turned
/// bytes, or nothing when it cannot. `thumbnail` asks for edge blocks to be
/// trimmed rather than fail.
using JpegTurner =
    std::function<QByteArray(const QByteArray &jpeg, const Transform &transform, bool thumbnail)>;

/// What a turn must carry over from the original photo beyond what jpegtran
/// keeps: the bytes after the primary image, with any attached images of a
/// multi-picture file already turned.
struct CompletionPlan
{
    struct Attached
    {
        int index;            ///< its entry in the multi-picture index
        qint64 trailerOffset; ///< where it starts in the original trailer
        qint64 size;
        QByteArray turned;
    };

    bool progressive = false;
    bool optimised = false;
    /// The orientation the turned photo is to carry (1 unless a turn by hand keeps a mirror).
    quint16 orientation = 1;
    /// The EXIF thumbnail shows the turned image already: it stays as it is.
    bool thumbnailAsItIs = false;
    /// The trailer stays in the original file, whatever its size (an appended
    /// video, an archive): it is copied a block at a time, never held whole.
    QString source;
    qint64 trailerStart = 0;
    qint64 trailerSize = 0;
    QVector<Attached> attached;
    QString problem; ///< why the photo must not be turned; empty when it may
};

/// Reads the original photo, open in `original`. Attached images are turned
/// now, so that a photo whose trailer cannot be kept correctly is left alone
/// rather than cut short.
CompletionPlan planCompletion(QFile &original, const Transform &transform, const JpegTurner &turn);

/// jpegtran arguments that keep the photo's form: progressive coding where the
/// original had it, and, when `keepSmall`, optimised Huffman tables where it
/// had them (a second pass over the photo's data).
QStringList formArguments(const CompletionPlan &plan, bool keepSmall);

/// One part of the bytes a turned photo gets after its image: a range of the
/// original file (`from` its offset), or bytes made anew.
struct TrailerPiece
{
    qint64 from = -1;
    qint64 size = 0;
    QByteArray bytes;
};
using Trailer = QVector<TrailerPiece>;

/// The size of all of `trailer`'s pieces.
qint64 trailerSize(const Trailer &trailer);

/// What completing a turned photo has to say: lines for the detailed output,
/// and what the user must see, a part of the photo left unturned.
struct CompletionNotes
{
    QStringList details;
    QStringList problems;
};

/// Makes what jpegtran wrote complete: every XMP orientation set to the plan's, the
/// pixel dimensions swapped for quarter turns, the EXIF thumbnail turned, and
/// the multi-picture index pointing at the turned attached images. `head` holds
/// the start of the turned file, at least its header segments, and is edited in
/// place (it grows only when a larger thumbnail had to be fitted);
/// `primarySize` is the turned file's size. `trailer` receives what is to be
/// appended to the file. Returns what it has to say.
CompletionNotes completeTurnedPhoto(QByteArray &head, qint64 primarySize,
                                    const CompletionPlan &plan, const Transform &transform,
                                    const JpegTurner &turn, Trailer &trailer);

/// Turns only the EXIF thumbnail of the JPEG at `path` (a work file) by
/// `transform`, in place, a larger one making room for itself; false when the
/// file could not be read or written.
bool turnThumbnailInFile(const QString &path, const Transform &transform, const JpegTurner &turn,
                         CompletionNotes &notes);

/// How many bytes follow the image of the JPEG at `path`; -1 when it has no end.
qint64 bytesAfterImage(const QString &path);

/// The frame size of the JPEG at `path`, read from its header; invalid when none.
QSize frameSizeOf(const QString &path);

/// completeTurnedPhoto on the file jpegtran wrote at `path`: only its header is
/// read and written back, and the trailer appended from the plan's source.
/// Returns the trailer's size, or -1 when a file could not be read or written.
qint64 completeTurnedFile(const QString &path, const CompletionPlan &plan,
                          const Transform &transform, const JpegTurner &turn,
                          CompletionNotes &notes);
