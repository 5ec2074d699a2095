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
        Failed,    ///< tried, and it did not work
        Refused,   ///< not touched: read-only, linked, held by another run or program…
        Mirrored,  ///< its value asks for a mirror, and mirroring is off
        WouldTurn, ///< a dry run's photo that would be turned
        Turned,
        Upright, ///< nothing to do
    };
    QString path;
    Kind kind = Upright;
    QString reason;

    bool isProblem() const { return kind <= Mirrored; }
};

Q_DECLARE_METATYPE(PhotoResult)

/// What happened to a photo of `kind`, in words ("could not be turned").
QString resultKindText(PhotoResult::Kind kind);

/// Whether a photo that was not rotated for `reason` was refused (left
/// untouched for what it is or who holds it) rather than failed.
bool isRefusal(TurnNote::Reason reason);
