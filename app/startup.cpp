#include "app/startup.h"

#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTextCodec>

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

std::optional<int> answerWithoutWindow(int argc, char **argv)
{
#ifdef Q_OS_WIN
    // The windowed program has no console: Qt shows usage and errors in a message box.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return std::nullopt;
#else
    // Usage and usage errors need no display: they are answered before the
    // window's application object, which needs one, exists.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    setUpCommandLine(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (!parser.isSet(QStringLiteral("help")))
        return std::nullopt;
    // Only the usage needs an application object: it names the program by it.
    QCoreApplication commandLineOnly(argc, argv);
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
#endif
}

void applyApplicationIdentity()
{
    QCoreApplication::setApplicationName(SettingsKeys::application);
    QCoreApplication::setOrganizationName(SettingsKeys::organisation);
    QCoreApplication::setApplicationVersion(SettingsKeys::version);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QApplication::setFont(QFont(QStringLiteral("Segoe UI"), 10));
}

void setUpCommandLine(QCommandLineParser &parser, bool forConsole)
{
    parser.setApplicationDescription(QCoreApplication::applicationName());
    // The console's help lists what the console takes: not Qt's window options
    // (--help-all), and not the options that only the window heeds, which it
    // still accepts.
    if (forConsole)
        parser.addOption(
            {{QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("main", "Displays help on commandline options.")});
    else
        parser.addHelpOption();
    const auto windowOnly = [&parser, forConsole](QCommandLineOption option) {
        if (forConsole)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    parser.addPositionalArgument(
        QStringLiteral("destination"),
        QCoreApplication::translate("main", "The directory to rotate files in"));
    parser.addOption(
        {{QStringLiteral("w"), QStringLiteral("watch")},
         QCoreApplication::translate("main", "Keep watching directory and rotate all new files")});
    parser.addOption({{QStringLiteral("f"), QStringLiteral("force")},
                      QCoreApplication::translate("main", "Require perfect rotation")});
    windowOnly({{QStringLiteral("t"), QStringLiteral("tutorial")},
                QCoreApplication::translate("main", "Show tutorial at startup")});
    windowOnly({{QStringLiteral("p"), QStringLiteral("pause")},
                QCoreApplication::translate("main", "Pause after completing")});
    windowOnly({{QStringLiteral("c"), QStringLiteral("console")},
                QCoreApplication::translate(
                    "main", "Run without a window, printing the output to the terminal")});
    parser.addOption({QStringLiteral("dry-run"),
                      QCoreApplication::translate("main", "Only print out rotations")});
    parser.addOption(
        {{QStringLiteral("j"), QStringLiteral("jobs")},
         QCoreApplication::translate("main", "With --console: turn up to N photos at once"),
         QStringLiteral("N")});
    parser.addOption({QStringLiteral("poll"),
                      QCoreApplication::translate(
                          "main", "With --console --watch: look for new photos every SECONDS "
                                  "instead of waiting for the system to tell of them"),
                      QStringLiteral("SECONDS")});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("verbose")},
         QCoreApplication::translate("main", "With --console: detailed output to standard error")});
    windowOnly({QStringLiteral("open"),
                QCoreApplication::translate(
                    "main", "Show the folder or photo in the window and rotate nothing (what "
                            "opening it from a file manager does)")});
    parser.addOption({QStringLiteral("fix-mirrored"),
                      QCoreApplication::translate(
                          "main", "With --console: also make mirrored photos upright (orientations "
                                  "2, 4, 5 and 7)")});
}

StartupOptions readStartupOptions(const QCommandLineParser &parser)
{
    StartupOptions options;
    options.force = parser.isSet(QStringLiteral("force"));
    options.tutorial = parser.isSet(QStringLiteral("tutorial"));
    options.watch = parser.isSet(QStringLiteral("watch"));
    options.open = parser.isSet(QStringLiteral("open"));
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        const QString destination = positional.first();
        if (QFileInfo(destination).isDir())
            options.startFolder = destination;
        else
            options.startFile = destination;
    }
    return options;
}

void recordForceOption(const StartupOptions &options)
{
    if (options.force)
        OptionsStore().setValue(SettingsKeys::perfect, true);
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
