#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include "session/startupoptions.h"

class QCommandLineParser;
class QMainWindow;

/// Scales the window to the display's scaling, as Windows users set it; must
/// be called before the application object exists.
void enableHighDpiScaling();

/// The application's identity, and the window's font.
void applyWindowIdentity();

/// Gives the window its saved geometry (31 pixels higher) or the first-start
/// geometry, then its saved dock layout.
void restoreWindowLayout(QMainWindow &window);

/// `wanted`, a window's inner geometry, moved and where it must be made smaller
/// so that with a frame of `frame` around it, it lies within `available`.
QRect fittedGeometry(const QRect &wanted, const QRect &available, const QMargins &frame);
