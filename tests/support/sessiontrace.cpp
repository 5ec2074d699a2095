#include "support/sessiontrace.h"

#include <QSignalSpy>

SessionTrace::SessionTrace()
{
    connect(&session, &RunSession::line, this, [this](const RunLine &line) {
        // As the panes show them: the main pane begins with an empty line.
        const bool main = line.pane == RunLine::Pane::Main;
        QString &text = main ? mainText : detailedText;
        if (line.kind != RunLine::Kind::Dot && (main || !text.isEmpty()))
            text += QLatin1Char('\n');
        text += line.text;
    });
}

void SessionTrace::turn(const QString &path, const Transform &transform)
{
    QSignalSpy ended(&session, &RunSession::runFinished);
    session.turnPhoto(path, transform, 1, false);
    if (!ended.wait(120000))
        qFatal("the turn did not end");
}

void SessionTrace::turnAlone(const QString &path)
{
    QSignalSpy ended(&session, &RunSession::runFinished);
    session.turnPhoto(path, Transform(), 1, true);
    if (!ended.wait(120000))
        qFatal("the turn did not end");
}

void SessionTrace::runFolder(const QString &folder)
{
    QSignalSpy ended(&session, &RunSession::runFinished);
    session.setFolder(folder);
    session.runFolder();
    if (!ended.wait(120000))
        qFatal("the run did not end");
}

Transform SessionTrace::assess(const QString &path, bool progressDot, bool fixMirrored)
{
    return session.words().assessment(path, assessPhoto(path), fixMirrored, progressDot, nullptr);
}
