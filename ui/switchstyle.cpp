/*
 * Colours a slider's groove by its value at the moment of the call; nothing is connected, so a
 * later change needs another call.
 */
#include "ui/switchstyle.h"

#include <QSlider>

void applySwitchStyle(QSlider *toggle)
{
    const bool on = toggle->value() == toggle->maximum();
    toggle->setStyleSheet(
        on ? QStringLiteral("QSlider::groove:horizontal {background: qlineargradient(x1:0, y1:0, "
                            "x2:0, y2:1, stop:0 #7c7, stop:1 #9d9);}")
           : QStringLiteral("QSlider::groove:horizontal {background: qlineargradient(x1:0, y1:0, "
                            "x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);}"));
}
