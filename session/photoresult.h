// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

#include "engine/turnoutcome.h"

/// What came of one photo of a run, for a list of the run's results: its
/// path, what happened, and in words why and what the user can do.
struct PhotoResult
{
    /// In the order a list shows them: the problems first.
    enum Kind
    {
        Failed,       ///< tried, and it did not work
        Refused,      ///< not touched: read-only, linked, held by another run or program…
        ForGood,      ///< turned with edges trimmed, and no original kept: no undo brings it back
        LooksUpright, ///< its value asks for a turn, but its image stands upright already
        Mirrored,     ///< its value asks for a mirror, and mirroring is off
        WouldTurn,    ///< a dry run's photo that would be turned
        Turned,
        Upright, ///< nothing to do
    };
    PhotoResult(const QString &photo = QString(), Kind what = Upright,
                const QString &why = QString(), const QString &byRun = QString())
        : path(photo), kind(what), reason(why), run(byRun)
    {
    }

    QString path;
    Kind kind = Upright;
    QString reason;
    /// The run whose journal can take it back (a turn's), by its id; empty otherwise.
    QString run;

    bool isProblem() const { return kind <= Mirrored; }
    /// The reason on one line, its line breaks as "; ": a row, or a line of a script's output.
    QString oneLineReason() const
    {
        return QString(reason).replace(QLatin1Char('\n'), QStringLiteral("; "));
    }
};

Q_DECLARE_METATYPE(PhotoResult)

/// What happened to a photo of `kind`, in words ("could not be turned").
QString resultKindText(PhotoResult::Kind kind);

/// What a photo's note that it was not turned (not rotated, held by another
/// run, a link) says of it: refused, left untouched for what it is or who holds
/// it, or failed.
PhotoResult::Kind notTurnedKind(const TurnNote &note);

/// What came of a photo a run tried to turn, as the list of results shows it.
PhotoResult turnResultOf(const QString &path, const TurnOutcome &outcome);
