// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/turnoutcome.h"
#include "metadata/assessment.h"

/// Why a photo was not turned, in words the same for both faces: its line, and
/// its reason in the results list.
class ReasonWords
{
    Q_DECLARE_TR_FUNCTIONS(Tiltmend)

public:
    /// The line about a photo that was not rotated, as plain text.
    static QString notRotatedText(const TurnNote &note);
    /// A photo's note (a refusal, a failure, a trim) as the reason in a list
    /// of results.
    static QString resultReason(const TurnNote &note);
    /// What showed a photo upright already, as a "Not rotated:" line with %1 for its path.
    static QString uprightEvidenceText(Assessment::UprightBy by);
};
