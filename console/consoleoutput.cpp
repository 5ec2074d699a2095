// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/consoleoutput.h"

#include <QStringList>

#include "console/console.h"

ConsoleOutput::ConsoleOutput(bool verboseOutput)
    : verbose(verboseOutput), progressOnTerminal(isTerminal(stderr)),
      outputOnTerminal(isTerminal(stdout))
{
    out.journal = isJournal(stdout);
    err.journal = isJournal(stderr);
}

void ConsoleOutput::add(const RunLine &line)
{
    // Progress dots are the window's: on a terminal the progress line says how
    // far the run is, and in a file they would stand as lone dots.
    if (line.kind == RunLine::Kind::Dot)
        return;
    if (line.pane == RunLine::Pane::Detailed && !verbose)
        return;
    // The progress line steps aside while a line is written, and comes back.
    const QString shown = progress;
    showProgress(QString());
    print(line.pane == RunLine::Pane::Main ? out : err, line);
    showProgress(shown);
}

void ConsoleOutput::print(Stream &stream, const RunLine &line)
{
    // Each line on a line of its own; a section begins after a blank line.
    QString text = stream.lineOpen ? QStringLiteral("\n") : QString();
    if (line.ruled)
        text += QStringLiteral("\n\n");
    if (stream.journal) {
        // A photo that could not be turned is an error, a notice a warning,
        // the rest information.
        const QString priority = line.kind == RunLine::Kind::Failure  ? QStringLiteral("<3>")
                                 : line.kind == RunLine::Kind::Notice ? QStringLiteral("<4>")
                                                                      : QStringLiteral("<6>");
        QStringList lines = line.text.split(QLatin1Char('\n'));
        for (QString &part : lines)
            if (!part.isEmpty())
                part.prepend(priority);
        text += lines.join(QLatin1Char('\n'));
    } else {
        text += line.text;
    }
    stream.lineOpen = true;
    writeText(stream.file, text);
}

void ConsoleOutput::endLine(Stream &stream)
{
    if (stream.lineOpen)
        writeText(stream.file, QStringLiteral("\n"));
    stream.lineOpen = false;
}

void ConsoleOutput::showProgress(const QString &text)
{
    if (!progressOnTerminal || text == progress)
        return;
    // The line rewrites itself on a row of its own, under the lines already written.
    if (progress.isEmpty() && !text.isEmpty()) {
        if (outputOnTerminal)
            endLine(out);
        endLine(err);
    }
    // Spaces over what was there: a console without escape sequences erases it too.
    const QString blank(progress.size(), QLatin1Char(' '));
    writeText(stderr, QStringLiteral("\r%1\r%2").arg(blank, text));
    progress = text;
}

void ConsoleOutput::finish()
{
    showProgress(QString());
    endLine(out);
    endLine(err);
}
