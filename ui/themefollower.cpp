// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/themefollower.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/outputpanes.h"
#include "ui/themecolours.h"

// Fits the window's style sheets and the panes to the application palette when built, and again
// when a palette change brings a different one. follow() records the palette it fitted, which
// eventFilter() compares with the current one.
ThemeFollower::ThemeFollower(QWidget *themed, OutputPanes *outputPanes)
    : QObject(themed), window(themed), panes(outputPanes)
{
    follow();
    window->installEventFilter(this);
}

bool ThemeFollower::eventFilter(QObject *watched, QEvent *event)
{
    // Style sheets change the palette too, which is not a new theme.
    if (watched == window && event->type() == QEvent::PaletteChange &&
        QApplication::palette(window) != fitted)
        follow();
    return QObject::eventFilter(watched, event);
}

void ThemeFollower::follow()
{
    // Recorded before the sheets are set, since setting them can send PaletteChange straight back
    // into eventFilter().
    fitted = QApplication::palette(window);
    fitStyleSheetsToPalette(*window);
    panes->followPalette();
}
