// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;
class RunSession;
namespace Ui {
class Tiltmend;
}

/// Taking runs back in the window: "Undo last run", the recent runs to choose
/// from, and the link under a run's summary; each asks before it starts.
class UndoMenu : public QObject
{
    Q_OBJECT

public:
    UndoMenu(Ui::Tiltmend &form, RunSession &session, QWidget *window);

    /// Asks whether run `id` is to be taken back, and takes it back.
    void askUndo(const QString &id);

private:
    void undoLast();
    void listRecentRuns();

    Ui::Tiltmend &ui;
    RunSession &session;
    QWidget *window;
};
