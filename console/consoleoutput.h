// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include <QString>

#include "session/runline.h"

/// The console's output: the run's main lines on standard output, its detailed
/// lines on standard error when asked for, as plain text, each as it comes;
/// and a progress line on a terminal.
class ConsoleOutput
{
public:
    /// `verbose` prints the detailed output on standard error.
    explicit ConsoleOutput(bool verbose);

    void add(const RunLine &line);
    /// Ends the last lines.
    void finish();
    /// Shows `text` as a line of standard error that rewrites itself, when
    /// standard error is a terminal; an empty text takes the line away.
    void showProgress(const QString &text);

private:
    /// A stream the lines go to, and whether a line of it is open.
    struct Stream
    {
        FILE *file;
        bool journal = false; ///< each line says its priority
        bool lineOpen = false;
    };
    void print(Stream &stream, const RunLine &line);
    static void endLine(Stream &stream);

    Stream out{stdout};
    Stream err{stderr};
    QString progress;
    bool verbose;
    bool progressOnTerminal;
    bool outputOnTerminal;
};
