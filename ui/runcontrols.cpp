// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/runcontrols.h"

#include <QProgressBar>

#include "session/runframe.h"
#include "ui_tiltmend.h"

// Passes the user's clicks on as signals and shows the state of a run, without starting or
// stopping one itself. The owner answers by calling setRunGoing() at the start and the end, and
// showProgress(), advance() and hideProgress() around the work. The form must be set up and not
// yet in dry run, since the button's text is kept here to be put back later.
RunControls::RunControls(Ui::Tiltmend &form, QProgressBar *bar, QObject *parent)
    : QObject(parent), ui(form), progress(bar), autorotateLabel(ui.rotateNowButton->text())
{
    progress->hide();
    ui.stopRotatingButton->setEnabled(false);
    connect(ui.rotateNowButton, &QPushButton::clicked, this, &RunControls::runAsked);
    connect(ui.actionRotate_folder_now, &QAction::triggered, this, &RunControls::runAsked);
    connect(ui.stopRotatingButton, &QPushButton::clicked, this, &RunControls::stopAsked);
    connect(ui.action_Dry_run, &QAction::toggled, this, [this](bool on) {
        // Where the user looks: the button that starts the run.
        ui.rotateNowButton->setText(on ? tr("Dry run: show what would turn") : autorotateLabel);
        emit dryRunSwitched(on);
    });
}

void RunControls::setRunGoing(bool going)
{
    // What would start a second turn of the same photos, or change the folder
    // under the run, waits until the run is over.
    const QList<QObject *> controls{ui.rotateNowButton,
                                    ui.actionRotate_folder_now,
                                    ui.autorotateSingleButton,
                                    ui.markUprightButton,
                                    ui.actionRotate_currently_selected_file,
                                    ui.rotateSingleClockwiseButton,
                                    ui.rotateSingleCounterclockwiseButton,
                                    ui.actionTurn_left,
                                    ui.actionTurn_right,
                                    ui.actionMark_upright,
                                    ui.browse,
                                    ui.actionBrowse_folder,
                                    ui.directoryComboBox};
    // Calls must come in pairs: a second start in a row would record the locked controls as
    // disabled, and the end would leave them so.
    if (going) {
        enabledBeforeRun.clear();
        for (QObject *control : controls) {
            // The list mixes widgets and actions, which share no setEnabled() in QObject; the
            // property works for both.
            enabledBeforeRun.insert(control, control->property("enabled").toBool());
            control->setProperty("enabled", false);
        }
    } else {
        // What was disabled before the run stays disabled. A state set from elsewhere during the
        // run is overwritten here.
        for (auto it = enabledBeforeRun.cbegin(); it != enabledBeforeRun.cend(); ++it)
            it.key()->setProperty("enabled", it.value());
        enabledBeforeRun.clear();
    }
    // Nothing to stop: it looks so.
    ui.stopRotatingButton->setEnabled(going);
    ui.stopRotatingButton->setStyleSheet(
        going ? QStringLiteral("background:#f2b8b5; color:#000; width:10")
              : QStringLiteral("background:none; width:10"));
    ui.stopRotatingButton->setToolTip(going ? tr("Stop the run that is going")
                                            : tr("Stop current rotating process"));
}

void RunControls::showProgress()
{
    // An empty range makes the bar show that it is busy rather than a share done.
    progress->setRange(0, 0);
    progress->setValue(0);
    progress->show();
}

void RunControls::advance(int looked, int expected, qint64 elapsedMs)
{
    // A negative count is not known yet and leaves the bar as it is. With 0 photos the maximum
    // becomes 1, as a range of 0 to 0 would look busy again.
    if (expected >= 0)
        progress->setRange(0, qMax(1, expected));
    // More photos than expected fill the bar and no more: 12 looked at of 10 gives 10.
    progress->setValue(qMin(looked, progress->maximum()));
    progress->setFormat(RunFrame::progressText(looked, expected, elapsedMs));
}

void RunControls::hideProgress()
{
    progress->hide();
}
