// The close-after-run notification of runs started from the file manager.

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include "settings/options.h"
#include "ui/switchstyle.h"
#include "ui/tiltmend.h"
#include "ui_tiltmend.h"

// Counts down ten seconds after a run marked by startedFromShell, then hides the notification and
// emits quitApp() if the close-after-run option is on. The option is read when the time is up, so
// a change made during the countdown still counts. Failed photos prevent the countdown and put
// their message in its place. Either way the mark is cleared, so one start gives one countdown.
void Tiltmend::startCloseAppCountdown()
{
    if (!startedFromShell)
        return;
    if (session.failedCount() > 0) {
        // What went wrong must stay on screen for the user to read.
        startedFromShell = false;
        ui->closeAppAfterRotatingFinishesFrameProgressBar->hide();
        // The failure text is escaped before its newlines become line breaks; the other way round,
        // the breaks would show as text.
        ui->closeAppAfterRotatingFinishesLabel->setText(
            QStringLiteral("<span style='font-size:13pt;'>%1</span><br>%2")
                .arg(tr("%n photo(s) could not be rotated, so Tiltmend stays open: the output "
                        "says why.",
                        "", session.failedCount()),
                     session.firstFailure().toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                    QStringLiteral("<br>"))));
        return;
    }
    QTimer::singleShot(10000, ui->closeAppAfterRotatingFinishesFrame, &QWidget::hide);
    QTimer::singleShot(10000, this, &Tiltmend::closeAppAfterRotatingFinishesAndDelayHasPassed);

    auto *tick = new QTimer(this);
    QElapsedTimer sinceStart;
    sinceStart.start();
    QProgressBar *bar = ui->closeAppAfterRotatingFinishesFrameProgressBar;
    // The seconds left, where the user looks while the summary stays in view.
    bar->setTextVisible(true);
    bar->setFormat(tr("Closing in %1 s").arg(10));
    // sinceStart is a local, so the lambda holds a copy, which goes on measuring from the same
    // start.
    connect(tick, &QTimer::timeout, this, [bar, tick, sinceStart] {
        if (bar->value() < 1) {
            tick->stop();
            return;
        }
        bar->setValue(bar->value() - 1);
        // Taken from the clock, since the length of a tick varies with the frame: at 3400 ms it
        // shows 10 - 3 = 7.
        bar->setFormat(
            tr("Closing in %1 s").arg(qMax<qint64>(0, 10 - sinceStart.elapsed() / 1000)));
    });
    // The height sets the pace of the bar, which loses one unit a tick: 80 gives 10000 / 80 - 10 =
    // 115 ms. At 1000 the result is 0, which qMax() raises to 1.
    const int height = ui->closeAppAfterRotatingFinishesFrame->height();
    // A frame that was never laid out has no height; any positive interval will do then.
    tick->start(height > 0 ? qMax(1, 10000 / height - 10) : 107);
    startedFromShell = false;
}

void Tiltmend::closeAppAfterRotatingFinishesAndDelayHasPassed()
{
    if (readOption(SettingsKeys::closeAppAfterContextMenuRotate))
        emit quitApp();
}

void Tiltmend::toggleCloseAppSwitch()
{
    QSlider *toggle = ui->closeAppAfterRotatingFinishes;
    // The new state is the opposite of the position shown now.
    const bool on = toggle->value() != toggle->maximum();
    toggle->setValue(on ? 1 : 0);
    OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, on);
    emit closeAppAfterContextMenuRotate_toggled(on);
    updateCloseAppToggleStyle();
}

void Tiltmend::on_closeAppAfterRotatingFinishes_sliderPressed()
{
    toggleCloseAppSwitch();
}

void Tiltmend::on_closeAppAfterRotatingFinishes_actionTriggered(int action)
{
    Q_UNUSED(action)
    toggleCloseAppSwitch();
}

void Tiltmend::on_closeContextMenuRotateNotification_clicked()
{
    ui->closeAppAfterRotatingFinishesFrame->hide();
}

void Tiltmend::toggleCloseAppAfterContextMenuRotate(bool checked)
{
    ui->closeAppAfterRotatingFinishes->setValue(checked ? 1 : 0);
    updateCloseAppToggleStyle();
}

void Tiltmend::updateCloseAppToggleStyle()
{
    applySwitchStyle(ui->closeAppAfterRotatingFinishes);
}
