// SPDX-License-Identifier: GPL-3.0-or-later
#include "testapp.h"

#include <QAbstractButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include "metadata/qtimagereader.h"
#include "settings/settingskeys.h"
#include "ui/startup.h"

int runTiltmendTest(int argc, char **argv, QObject *testObject)
{
#ifndef Q_OS_WIN // whose own platform needs no display under Wine either
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", config.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", config.path().toLocal8Bit()); // the journals of runs
#ifndef Q_OS_WIN // where Wine's Recycle Bin, the desktop's trash, is the suite's own already
    qputenv("XDG_DATA_HOME", config.path().toLocal8Bit()); // the trash originals are kept in
#endif
    // The texts as written in the code, whatever the machine's language, here and
    // in the programs the tests start; a test that wants a language asks for it.
    qputenv("LC_ALL", "C");
    CatchExceptionApplication app(argc, argv);
    applyWindowIdentity();
    useImageReader(readImageWithQt); // as the window program does
    useImageSketcher(sketchWithQt);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    clearStores();
    return QTest::qExec(testObject, argc, argv);
}

void clearStores()
{
    OptionsStore().clear();
    WindowStore().clear();
    // As after a first start, which shows the welcome: tested on its own.
    OptionsStore().setValue(SettingsKeys::trim, true);
}

std::unique_ptr<Tiltmend> makeWindow(bool watch, bool tutorial, const QString &startFolder,
                                     const QString &startFile)
{
    return std::make_unique<Tiltmend>(false, watch, tutorial, startFolder, startFile);
}

QString mainOutput(Tiltmend &window)
{
    return child<QTextEdit>(window, "cmdLineOutput")->toPlainText();
}

QString detailedOutput(Tiltmend &window)
{
    return child<QTextEdit>(window, "cmdLineOutput_2")->toPlainText();
}

void doWhen(QObject *context, const std::function<bool()> &condition,
            const std::function<void()> &action)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, [poll, condition, action] {
        if (condition()) {
            poll->stop();
            action();
        }
    });
    poll->start(0);
}

void clickWhen(QObject *context, const std::function<bool()> &condition, QAbstractButton *button)
{
    doWhen(context, condition, [button] { button->click(); });
}

void runToEnd(Tiltmend &window, const std::function<void()> &start)
{
    QSignalSpy ended(&window, &Tiltmend::runEnded);
    start();
    if (ended.isEmpty() && !ended.wait(120000))
        qFatal("the run did not end");
}

int occurrences(const QString &haystack, const QString &needle)
{
    return haystack.count(needle);
}

bool liesWithinItsScreen(const QWidget &window, QString *where)
{
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    *where = QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                 .arg(frame.x())
                 .arg(frame.y())
                 .arg(frame.width())
                 .arg(frame.height())
                 .arg(screen.width())
                 .arg(screen.height());
    return screen.contains(frame);
}
