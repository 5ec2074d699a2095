#include "ui/unattendedbanner.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "session/platformwords.h"
#include "settings/options.h"
#include "ui/toggleswitch.h"

UnattendedBanner::UnattendedBanner(QFrame *strip, QLabel *text, QProgressBar *bar,
                                   QSlider *closeSlider, QPushButton *dismiss, QObject *parent)
    : QObject(parent), frame(strip), label(text), countdown(bar),
      closeSwitch(new ToggleSwitch(closeSlider))
{
    label->setText(QStringLiteral("<span style='font-size:13pt;'>%1</span>")
                       .arg(PlatformWords::closeAfterContextMenuSwitch()));
    closeSwitch->setOn(readOption(SettingsKeys::closeAppAfterContextMenuRotate));
    connect(closeSwitch, &ToggleSwitch::flipped, this, [this](bool on) {
        closeSwitch->setOn(on);
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, on);
        emit closeAfterRunChanged(on);
    });
    connect(dismiss, &QPushButton::clicked, frame, &QWidget::hide);
}

void UnattendedBanner::arm(bool show)
{
    armed = true;
    frame->setVisible(show);
}

void UnattendedBanner::disarm()
{
    armed = false;
    frame->hide();
}

void UnattendedBanner::setCloseAfterRun(bool on)
{
    closeSwitch->setOn(on);
}

void UnattendedBanner::runEnded(int failed, const QString &firstFailure)
{
    if (!armed)
        return;
    armed = false;
    if (failed > 0) {
        // What went wrong must stay on screen for the user to read.
        countdown->hide();
        label->setText(
            QStringLiteral("<span style='font-size:13pt;'>%1</span><br>%2")
                .arg(tr("%n photo(s) could not be rotated, so Tiltmend stays open: the output "
                        "says why.",
                        "", failed),
                     firstFailure.toHtmlEscaped().replace(QLatin1Char('\n'),
                                                          QStringLiteral("<br>"))));
        return;
    }
    QTimer::singleShot(10000, frame, &QWidget::hide);
    QTimer::singleShot(10000, this, [this] {
        if (readOption(SettingsKeys::closeAppAfterContextMenuRotate))
            emit closeDue();
    });

    auto *tick = new QTimer(this);
    QElapsedTimer sinceStart;
    sinceStart.start();
    QProgressBar *bar = countdown;
    // The seconds left, where the user looks while the summary stays in view.
    bar->setTextVisible(true);
    bar->setFormat(tr("Closing in %1 s").arg(10));
    connect(tick, &QTimer::timeout, this, [bar, tick, sinceStart] {
        if (bar->value() < 1) {
            tick->stop();
            return;
        }
        bar->setValue(bar->value() - 1);
        bar->setFormat(
            tr("Closing in %1 s").arg(qMax<qint64>(0, 10 - sinceStart.elapsed() / 1000)));
    });
    const int height = frame->height();
    // A frame that was never laid out has no height; any positive interval will do then.
    tick->start(height > 0 ? qMax(1, 10000 / height - 10) : 107);
}
