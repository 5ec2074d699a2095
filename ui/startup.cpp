#include "ui/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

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
}

QRect fittedGeometry(const QRect &wanted, const QRect &available, const QMargins &frame)
{
    const QRect inner = available.marginsRemoved(frame);
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(inner.size()));
    fitted.moveLeft(qBound(inner.left(), fitted.left(), inner.right() - fitted.width() + 1));
    fitted.moveTop(qBound(inner.top(), fitted.top(), inner.bottom() - fitted.height() + 1));
    return fitted;
}

namespace {

/// Keeps the window within the screen it opens on, its taskbar excluded: a
/// layout stored at another scaling or on a larger screen would run off it.
void fitToScreen(QMainWindow &window)
{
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

} // namespace

void restoreWindowLayout(QMainWindow &window)
{
    WindowStore store;
    const QByteArray geometry = store.value(SettingsKeys::windowGeometry).toByteArray();
    const QByteArray state = store.value(SettingsKeys::windowState).toByteArray();
    if (!geometry.isEmpty()) {
        window.restoreGeometry(geometry);
        window.move(window.x(), window.y() - 31);
    } else {
        window.setGeometry(100, 100, 1024, 600);
    }
    if (!state.isEmpty())
        window.restoreState(state, 0);
    fitToScreen(window);
}
