// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;
class RunSession;

/// Closing the window while a run goes: the user is asked first, the run ends
/// after the photo in hand, and the window closes once the run has said what
/// it left.
class QuitGuard : public QObject
{
    Q_OBJECT

public:
    QuitGuard(QWidget *window, RunSession &session);

    /// Whether the window may close now. While a run goes it may not: after a
    /// question (unless `ask` is false, as for a signal) the run is stopped,
    /// and the window is closed again when it has ended.
    bool mayClose(bool ask = true);

private:
    QWidget *window;
    RunSession &session;
    int looked = 0;
    int expected = 0;
    bool closeWhenEnded = false;
};
