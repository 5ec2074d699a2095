// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSlider;

/// An on/off switch drawn as a two-position slider: a press or a click on its
/// groove flips it, and its groove is green while it is on. It shows what it
/// is told; flipped() says that the user asks for the other position.
class ToggleSwitch : public QObject
{
    Q_OBJECT

public:
    explicit ToggleSwitch(QSlider *slider);

    bool isOn() const;
    void setOn(bool on);
    void setEnabled(bool enabled);

signals:
    void flipped(bool on);

private:
    QSlider *slider;
};
