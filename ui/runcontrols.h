// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QProgressBar;
namespace Ui {
class Tiltmend;
}

/// What starts and stops a run over the folder, the dry run's switch, and the
/// run's progress in the status bar; during a run, the controls that would
/// start another or change the folder under it wait.
class RunControls : public QObject
{
    Q_OBJECT

public:
    /// `progress` is the bar in the status bar.
    RunControls(Ui::Tiltmend &form, QProgressBar *progress, QObject *parent);

    /// Locks (or gives back) the controls; the stop button shows that a run goes.
    void setRunGoing(bool going);
    /// Busy until the count of photos is in, for a run the user started.
    void showProgress();
    void advance(int looked, int expected, qint64 elapsedMs);
    void hideProgress();

signals:
    void runAsked();
    void stopAsked();
    void dryRunSwitched(bool on);

private:
    Ui::Tiltmend &ui;
    QProgressBar *progress;
    QHash<QObject *, bool> enabledBeforeRun;
    QString autorotateLabel; ///< the main button's text when not a dry run
};
