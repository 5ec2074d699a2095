// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include "session/startupoptions.h"

class QCommandLineParser;
class QIcon;
class QMainWindow;
class QWidget;

/// Scales the window to the display's scaling, as Windows users set it; must
/// be called before the application object exists.
void enableHighDpiScaling();

/// The application's identity, and the window's font and icon.
void applyWindowIdentity();

/// Tiltmend's own icon, sharp at every size from 16 pixels up.
QIcon applicationIcon();

/// Gives the window its saved geometry or the first-start geometry, then its
/// saved dock layout, within the screen it opens on.
void restoreWindowLayout(QMainWindow &window);

/// Keeps a window or dialog within the screen it opens on, its taskbar
/// excluded, smaller where it must be: a layout stored at another scaling or on
/// a larger screen, or a dialog on a small one, would run off it.
void fitToScreen(QWidget &window);

/// `wanted`, a window's inner geometry, moved and where it must be made smaller
/// so that with a frame of `frame` around it, it lies within `available`.
QRect fittedGeometry(const QRect &wanted, const QRect &available, const QMargins &frame);
