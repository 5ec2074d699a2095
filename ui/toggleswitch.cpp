// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toggleswitch.h"

#include <QSlider>

#include "ui/themecolours.h"

// Makes a slider act as a switch: a press or a slider action emits flipped() with the opposite
// position, and the owner answers with setOn(). That sets value and colours without emitting
// either connected signal, so it cannot cause another flip.
ToggleSwitch::ToggleSwitch(QSlider *toggle) : QObject(toggle), slider(toggle)
{
    // value() still holds the old position when actionTriggered() arrives, so its opposite is what
    // was asked for.
    const auto flip = [this] { emit flipped(!isOn()); };
    connect(slider, &QSlider::sliderPressed, this, flip);
    connect(slider, &QSlider::actionTriggered, this, flip);
}

bool ToggleSwitch::isOn() const
{
    return slider->value() == slider->maximum();
}

void ToggleSwitch::setOn(bool on)
{
    slider->setValue(on ? slider->maximum() : slider->minimum());
    slider->setStyleSheet(
        on ? QStringLiteral("QSlider::groove:horizontal {background: qlineargradient(x1:0, y1:0, "
                            "x2:0, y2:1, stop:0 #7c7, stop:1 #9d9);}")
           : QStringLiteral("QSlider::groove:horizontal {background: qlineargradient(x1:0, y1:0, "
                            "x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);}"));
    fitStyleSheetsToPalette(*slider); // the off groove's light greys are dark ones in a dark theme
}

void ToggleSwitch::setEnabled(bool enabled)
{
    slider->setEnabled(enabled);
}
