// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include "engine/turnrecord.h"
#include "metadata/orientation.h"

/// One thing that happened while a photo was turned, with the data its message
/// needs. The faces choose the words: the window its panes' lines, the console
/// plain text.
struct TurnNote
{
    enum Kind
    {
        // Main output.
        Rotating,           ///< path (as shown), number: the angle
        Mirroring,          ///< path (as shown), number: the angle after a horizontal mirror
        MarkingUpright,     ///< path (as shown): its value becomes 1, its pixels stay
        RetryingOnCopy,     ///< path: the copy, text: the photo
        ToolMissing,        ///< path: where the tool was looked for
        Warned,             ///< path: the photo's name, text: jpegtran's words
        ImperfectAdvice,    ///< the photo's data keeps -perfect from turning it
        ResetFailed,        ///< the orientation value could not be cleared
        ResetTimedOut,      ///< exiv2 did not finish clearing it
        ResetStartError,    ///< number: the process error
        FileTimeFailed,     ///< path (as shown)
        FileTimeNotKept,    ///< path (as shown), text: the photo's date the file system refused
        FileTimeMissing,    ///< text: exiv2's words
        FileTimeStartError, ///< number: the process error
        Busy,               ///< path: another run is turning it
        PartLeft,           ///< path (as shown), text: the part of the photo left unturned
        Trimmed,            ///< path (as shown), text: the edges -trim removed
        NotUndoable,        ///< path: trimmed, and its original could not be kept; text: why
        NotRotated,         ///< reason, path, text: see Reason
                            // Detailed output.
        Succeeded,          ///< "Done with success."
        Detail,             ///< text: a line of the completion
        ToolOutput,         ///< text: standard output, extra: standard error
        Exiv2Output,        ///< text
        OrientationCleared, ///< path (as shown), number: 1 when exiv2 cleared it
        FileTimeSet,        ///< path (as shown), text: the time set
        FileTimeKept,       ///< path (as shown), text: the photo's date that is none, if any
        LinkSkipped,        ///< path: a symbolic link met in a folder tree
    };
    /// Why a photo was not rotated.
    enum Reason
    {
        NoReason,
        Unreadable, ///< text: the system's words
        HardLinks,
        ReadOnly,
        ForeignOwner,
        NoWorkFile,
        TrailerNotKept, ///< text: what could not be kept
        NotStarted,     ///< text: the process error
        Crashed,
        TimedOut,       ///< number: the seconds it was given
        Stopped,        ///< the run was stopped while the tool ran
        DiskFull,       ///< no room for the turned copy beside the photo
        Incomplete,     ///< text: jpegtran's words
        JpegtranFailed, ///< text: jpegtran's words
        ResetNotDone,
        NotReplaced,
        InUse, ///< another program holds the photo open
        PropertiesNotKept,
        Changed,
        RestoreFailed,        ///< path: the copy, text: the photo's name
        CopyFailed,           ///< path: the copy
        NotRegular,           ///< a pipe, a device or a socket with a photo's name
        NameNotRepresentable, ///< path: the name, its odd bytes written as \xNN
        NoEndMarker,          ///< foreseen by a dry run: the image data ends early
        NoTrash,              ///< text: why no trash can keep its original
        NotJournalled,        ///< the journal could not note the change ahead of it
    };

    Kind kind;
    QString path;
    QString text;
    QString extra;
    int number = 0;
    Reason reason = NoReason;
};

/// The note that a photo is being turned by `transform` (marked as upright
/// when it is none).
inline TurnNote turningNote(const Transform &transform, const QString &path)
{
    if (transform.isNone())
        return {TurnNote::MarkingUpright, path, QString(), QString(), 0, TurnNote::NoReason};
    return {transform.mirror ? TurnNote::Mirroring : TurnNote::Rotating,
            path,
            QString(),
            QString(),
            transform.angle,
            TurnNote::NoReason};
}

/// What came of one photo's turn: its notes in order, and the result.
struct TurnOutcome
{
    enum Result
    {
        Turned,
        NotTurned, ///< a failure: reported, and counted
        Skipped,   ///< another run has it in hand
    };
    Result result = NotTurned;
    QVector<TurnNote> notes;
    /// The photo's folder was moved or removed during the turn: the notes
    /// speak of a photo that is no longer where they say.
    bool folderMoved = false;
    /// Of a photo that was turned: what a journal keeps of it.
    TurnRecord record;

    void add(TurnNote::Kind kind, const QString &path = QString(), const QString &text = QString(),
             int number = 0)
    {
        notes.append({kind, path, text, QString(), number, TurnNote::NoReason});
    }
    void fail(TurnNote::Reason reason, const QString &path, const QString &text = QString())
    {
        notes.append({TurnNote::NotRotated, path, text, QString(), 0, reason});
        result = NotTurned;
    }
    /// Whether the photo was not turned as its image data ends too soon.
    bool foundIncomplete() const
    {
        for (const TurnNote &note : notes)
            if (note.kind == TurnNote::NotRotated && note.reason == TurnNote::Incomplete)
                return true;
        return false;
    }
};
