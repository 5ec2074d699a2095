// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running programs as Windows users run them, for the Windows suites.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Finished
{
    int exitCode = -1;
    QString out;
};

/// The environment of a program started as Windows users start it: Qt's own
/// Windows platform, whatever the tests run on.
QProcessEnvironment windowsEnvironment();

/// Runs `program` and waits for it to end by itself.
Finished runProgram(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &extra = QProcessEnvironment());

/// Whether the photo is upright for every viewer: no turn asked for, and
/// taller than wide as the quarter pattern turned is.
bool isTurnedUpright(const QString &path);
