// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quitguard.h"

#include <QMessageBox>
#include <QWidget>

#include "session/runsession.h"

// Holds back the closing of the window while a run goes. mayClose() notes the wish in
// closeWhenEnded and asks the session to stop; the handler of runFinished then closes the window.
// The counts from `advanced` serve only the question's text.
QuitGuard::QuitGuard(QWidget *parentWindow, RunSession &runSession)
    : QObject(parentWindow), window(parentWindow), session(runSession)
{
    connect(&session, &RunSession::advanced, this, [this](int done, int all) {
        looked = done;
        expected = all;
    });
    // Until the new run first reports, the question then leaves out the last run's counts.
    connect(&session, &RunSession::runStarted, this, [this] { looked = expected = 0; });
    connect(&session, &RunSession::runFinished, this, [this] {
        // Once the window has shown the run's end.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // This runs later than the signal, and another run may have begun: the window then
                // waits for that one's end.
                if (closeWhenEnded && !session.isRunning())
                    window->close();
            },
            Qt::QueuedConnection);
    });
}

bool QuitGuard::mayClose(bool ask)
{
    if (!session.isRunning())
        return true;
    if (closeWhenEnded)
        return false; // stopping already
    if (ask) {
        const QString progress =
            expected > 0 ? tr("A run is in progress (%1 of %2).").arg(looked).arg(expected)
                         : tr("A run is in progress.");
        if (QMessageBox::question(window, tr("Quit"),
                                  progress + QLatin1Char(' ') +
                                      tr("Stop after this photo and quit?")) != QMessageBox::Yes)
            return false;
        if (!session.isRunning())
            return true; // it ended while the question was open
    }
    closeWhenEnded = true;
    session.stop();
    return false;
}
