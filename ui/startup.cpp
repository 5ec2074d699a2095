// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include "settings/settingskeys.h"

void enableHighDpiScaling()
{
    // Windows at 150 % keeps its factor instead of rounding it to 200 %; icons
    // come from the SVGs at the screen's own resolution.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void applyWindowIdentity()
{
    applyApplicationIdentity();
    QApplication::setFont(QFont(QStringLiteral("Segoe UI"), 10));
    QApplication::setWindowIcon(applicationIcon());
}

QIcon applicationIcon()
{
    Q_INIT_RESOURCE(tiltmend);
    // Up to 32 pixels from the drawing made for that pixel grid, so that title
    // bars and task bars show it sharp; larger from the full drawing.
    QIcon icon;
    const QIcon small(QStringLiteral(":/tiltmend-small.svg"));
    const QIcon large(QStringLiteral(":/tiltmend.svg"));
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256})
        icon.addPixmap((size <= 32 ? small : large).pixmap(size));
    return icon;
}

QRect fittedGeometry(const QRect &wanted, const QRect &available, const QMargins &frame)
{
    const QRect inner = available.marginsRemoved(frame);
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(inner.size()));
    fitted.moveLeft(qBound(inner.left(), fitted.left(), inner.right() - fitted.width() + 1));
    fitted.moveTop(qBound(inner.top(), fitted.top(), inner.bottom() - fitted.height() + 1));
    return fitted;
}

void fitToScreen(QWidget &window)
{
    // The size its layout asks for now, not the one it had before.
    if (window.layout())
        window.layout()->activate();
    const QRect wanted = window.geometry();
    QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is not known before the window is shown: a title bar and
    // borders as Windows draws them, at any scaling.
    const QRect fitted = fittedGeometry(wanted, screen->availableGeometry(), QMargins(8, 31, 8, 8));
    if (fitted == wanted)
        return;
    // On a small screen even the smallest size the form asks for may not fit.
    window.setMinimumSize(window.minimumSize().boundedTo(fitted.size()));
    window.setGeometry(fitted);
}

void restoreWindowLayout(QMainWindow &window)
{
    WindowStore store;
    const QByteArray geometry = store.value(SettingsKeys::windowGeometry).toByteArray();
    const QByteArray state = store.value(SettingsKeys::windowState).toByteArray();
    // The geometry as it was saved, frame and all: a window moved on each
    // start would creep up the screen until its title bar left it.
    if (!geometry.isEmpty()) {
        window.restoreGeometry(geometry);
    } else {
        window.setGeometry(100, 100, 1024, 600);
    }
    if (!state.isEmpty())
        window.restoreState(state, 0);
    fitToScreen(window);
}
