// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

/// How one jpegtran run ended, judged from its exit and its standard error.
struct JpegtranVerdict
{
    enum Kind
    {
        Turned,     ///< exit 0
        Warned,     ///< exit 2 with a warning that leaves the image whole
        Incomplete, ///< the data ended early or is corrupt: the result lacks part of the photo
        Imperfect,  ///< refused by -perfect
        DiskFull,   ///< the turned copy did not fit on the disk
        Failed,     ///< any other error
        Crashed,
    };
    Kind kind = Failed;
    /// jpegtran's own words, without its version banner; empty when it said nothing.
    QString words;

    bool turned() const { return kind == Turned || kind == Warned; }
};

/// What jpegtran said on standard error, less the banner that -v prints.
QString jpegtranWords(const QString &standardError);

JpegtranVerdict judgeJpegtran(QProcess::ExitStatus status, int exitCode,
                              const QString &standardError);
