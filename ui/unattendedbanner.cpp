// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unattendedbanner.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "session/platformwords.h"
#include "settings/options.h"
#include "ui/toggleswitch.h"

namespace {

constexpr int closeDelayMs = 10000;

} // namespace

UnattendedBanner::UnattendedBanner(QFrame *strip, QLabel *text, QProgressBar *bar,
                                   QSlider *closeSlider, QPushButton *dismiss, QObject *parent)
    : QObject(parent), frame(strip), label(text), countdown(bar),
      closeSwitch(new ToggleSwitch(closeSlider))
{
    sentence = QStringLiteral("<span style='font-size:13pt;'>%1</span>")
                   .arg(PlatformWords::closeAfterContextMenuSwitch());
    label->setText(sentence);
    // The sentence wraps on a narrow window: the strip grows with it rather
    // than cut it off, and no further: the rest of the window is for the run.
    frame->setMaximumHeight(QWIDGETSIZE_MAX);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    closeSwitch->setOn(readOption(SettingsKeys::closeAppAfterContextMenuRotate));
    connect(closeSwitch, &ToggleSwitch::flipped, this, [this](bool on) {
        closeSwitch->setOn(on);
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, on);
        // Switched on after the run's countdown ran out: the countdown begins now.
        if (on && sinceEnd.isValid() && !closeTimer->isActive())
            startCountdown();
        showCountdown();
        emit closeAfterRunChanged(on);
    });
    connect(dismiss, &QPushButton::clicked, frame, &QWidget::hide);
    closeTimer = new QTimer(this);
    closeTimer->setSingleShot(true);
    closeTimer->setInterval(closeDelayMs);
    connect(closeTimer, &QTimer::timeout, this, [this] {
        // With the switch off the offer stays until the user answers it.
        if (!readOption(SettingsKeys::closeAppAfterContextMenuRotate))
            return;
        frame->hide();
        emit closeDue();
    });
    tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, [this] {
        if (countdown->value() < 1) {
            tick->stop();
            return;
        }
        countdown->setValue(countdown->value() - 1);
        showCountdown();
    });
}

void UnattendedBanner::arm()
{
    // Photos chosen later joined the window during its countdown: it waits
    // for their run.
    closeTimer->stop();
    tick->stop();
    sinceEnd.invalidate();
    countdown->setValue(countdown->maximum());
    countdown->hide();
    label->setText(sentence);
    armed = true;
    frame->show();
}

void UnattendedBanner::disarm()
{
    armed = false;
    frame->hide();
}

void UnattendedBanner::setCloseAfterRun(bool on)
{
    closeSwitch->setOn(on);
    showCountdown();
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
            QStringLiteral("%1<br>%2")
                .arg(QStringLiteral("<span style='font-size:13pt;'>%1</span>")
                         .arg(tr("%n photo(s) could not be rotated, so Tiltmend stays open: the "
                                 "output says why.",
                                 "", failed)),
                     firstFailure.toHtmlEscaped().replace(QLatin1Char('\n'),
                                                          QStringLiteral("<br>"))));
        return;
    }
    startCountdown();
    showCountdown();
}

void UnattendedBanner::startCountdown()
{
    closeTimer->start();
    sinceEnd.start();
    countdown->setValue(countdown->maximum());
    // The bar drains in the ten seconds, whatever room the strip has.
    tick->start(qMax(1, closeDelayMs / qMax(1, countdown->maximum()) - 10));
}

void UnattendedBanner::showCountdown()
{
    // Only while the window will close: with the switch off it stays.
    const bool closing = sinceEnd.isValid() && sinceEnd.elapsed() < closeDelayMs &&
                         readOption(SettingsKeys::closeAppAfterContextMenuRotate);
    countdown->setVisible(closing);
    if (!closing) {
        if (sinceEnd.isValid())
            label->setText(sentence);
        return;
    }
    const qint64 left = qMax<qint64>(1, (closeDelayMs - sinceEnd.elapsed() + 999) / 1000);
    const QString closingIn = tr("Closing in %n s", "", int(left));
    label->setText(sentence + QStringLiteral("<br><b>%1</b>").arg(closingIn));
}
