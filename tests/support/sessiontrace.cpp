// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sessiontrace.h"

#include <QSignalSpy>

SessionTrace::SessionTrace()
{
    // QSignalSpy stores signal arguments as QVariants, so the type has to be known before
    // untilTheEnd() makes its first spy.
    qRegisterMetaType<RunSummary>("RunSummary"); // for the spy on runFinished
    connect(&session, &RunSession::line, this, [this](const RunLine &line) {
        // As the panes show them: the main pane begins with an empty line.
        const bool main = line.pane == RunLine::Pane::Main;
        // A dot continues the current line. The texts "a", a dot "." and "b" give "\na.\nb" in the
        // main text but "a.\nb" in the detailed one, which takes no break while it is empty.
        QString &text = main ? mainText : detailedText;
        if (line.kind != RunLine::Kind::Dot && (main || !text.isEmpty()))
            text += QLatin1Char('\n');
        text += line.text;
    });
}

void SessionTrace::untilTheEnd(const std::function<void()> &start)
{
    QSignalSpy ended(&session, &RunSession::runFinished);
    start();
    // wait() counts only signals that arrive after it is called, so the run has to end from the
    // event loop and not within start().
    if (!ended.wait(120000))
        qFatal("the run did not end");
}

void SessionTrace::turn(const QString &path, const Transform &transform)
{
    untilTheEnd([&] { session.turnPhoto(path, transform, 1, false); });
}

void SessionTrace::markUpright(const QString &path)
{
    untilTheEnd([&] { session.markUpright(path); });
}

void SessionTrace::turnAlone(const QString &path)
{
    untilTheEnd([&] { session.turnPhoto(path, Transform(), 1, true); });
}

void SessionTrace::runFolder(const QString &folder)
{
    session.setFolder(folder);
    untilTheEnd([&] { session.runFolder(); });
}

void SessionTrace::takeBack(const QString &id, bool dry)
{
    // Dry running is a state of the session, not of one run: it is switched off again only after
    // the run has ended, so that later runs of this trace do write.
    session.setDryRun(dry);
    untilTheEnd([&] { session.undoRun(id); });
    session.setDryRun(false);
}

Transform SessionTrace::assess(const QString &path, bool progressDot, bool fixMirrored)
{
    return session.words().assessment(path, assessPhoto(path), fixMirrored, progressDot, nullptr);
}

RunJournal::Run newestJournalRun()
{
    const QVector<RunJournal::Run> runs = RunJournal::runs(RunJournal::defaultFolder());
    // Relies on runs() listing the newest run first; an empty journal gives a default-constructed
    // run.
    return runs.isEmpty() ? RunJournal::Run() : runs.first();
}
