#include "testapp.h"

#include <QTemporaryDir>
#include <QTextEdit>

#include "app/settingskeys.h"
#include "app/startup.h"

int runTiltmendTest(int argc, char **argv, QObject *testObject)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", config.path().toLocal8Bit());
    CatchExceptionApplication app(argc, argv);
    applyApplicationIdentity();
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return QTest::qExec(testObject, argc, argv);
}

void clearStores()
{
    OptionsStore().clear();
    WindowStore().clear();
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

int occurrences(const QString &haystack, const QString &needle)
{
    return haystack.count(needle);
}
