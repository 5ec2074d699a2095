// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panefollower.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

// Notes at each move of the scroll bar whether it stands at its maximum, and if so moves it to the
// new maximum when the range changes.
PaneFollower::PaneFollower(QAbstractScrollArea *pane)
    : QObject(pane), bar(pane->verticalScrollBar())
{
    connect(bar, &QScrollBar::valueChanged, this,
            [this](int value) { following = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (following)
            bar->setValue(maximum);
    });
}
