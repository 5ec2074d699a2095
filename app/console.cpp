#include "app/console.h"

#include <cstring>
#include <functional>

#include <QAction>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "app/catchexceptionapplication.h"
#include "app/startup.h"
#include "app/tiltmend.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

PaneEcho::PaneEcho(QTextDocument *doc, FILE *out, QObject *parent)
    : QObject(parent), document(doc), stream(out), printedUpTo(doc->characterCount() - 1)
{
    document->setUndoRedoEnabled(false);
    connect(document, &QTextDocument::contentsChange, this, &PaneEcho::echoNewText);
}

void PaneEcho::echoNewText()
{
    if (clearing)
        return;
    // The panes only ever grow at their end.
    const int end = document->characterCount() - 1;
    if (end <= printedUpTo)
        return;
    QTextCursor cursor(document);
    cursor.setPosition(printedUpTo);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    printedUpTo = end;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'))
        .replace(QChar::Nbsp, QLatin1Char(' '));
    // The pane's first paragraph is empty; a terminal needs no blank line for it.
    if (!lineOpen && text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    lineOpen = true;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
    // What is printed is not needed again: a watch that runs for months must
    // not keep every line it ever wrote.
    if (end > 200000) {
        clearing = true;
        document->clear();
        clearing = false;
        printedUpTo = document->characterCount() - 1;
    }
}

void PaneEcho::finish()
{
    if (lineOpen)
        std::fputc('\n', stream);
    std::fflush(stream);
    lineOpen = false;
}

bool wantsConsole(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--console") == 0)
            return true;
        // Short options may be combined, as in -cw; a group with a letter that is
        // no option (-watch) is left to the parser to refuse.
        const char *group = argv[i];
        if (group[0] == '-' && group[1] != '-' && group[1] != '\0' &&
            std::strspn(group + 1, "wftpcvh") == std::strlen(group + 1) &&
            std::strchr(group + 1, 'c'))
            return true;
    }
    return false;
}

namespace {

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

/// Calls `stop` on the GUI thread when SIGINT or SIGTERM arrives.
void watchTerminationSignals(QObject *context, const std::function<void()> &stop)
{
    if (::pipe(signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier, stop] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        stop();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
#else
void watchTerminationSignals(QObject *, const std::function<void()> &) {}
#endif

int usageError(const QString &text)
{
    std::fprintf(stderr, "tiltmend: %s\n", qPrintable(text));
    return 2;
}

// The terminal is the program's output here: Qt's own warnings (about the
// offscreen platform, say) would only clutter it; errors still show.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", context.category ? context.category : "qt",
                     qPrintable(text));
}

} // namespace

int runConsole(int argc, char **argv)
{
    qInstallMessageHandler(quietMessageHandler);
    CatchExceptionApplication app(argc, argv);
    applyApplicationIdentity();
    // From the start: a signal during the first run ends it after the photo in
    // hand, as it ends the watching that may follow.
    Tiltmend *running = nullptr;
    bool stopAsked = false;
    watchTerminationSignals(&app, [&running, &stopAsked] {
        stopAsked = true;
        if (running)
            running->findChild<QPushButton *>(QStringLiteral("stopRotatingButton"))->click();
        // A run in hand ends after its photos in hand, and then the program.
        if (!running || !running->runInProgress())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    // Developer diagnostics would mix with the output; QT_LOGGING_RULES brings them back.
    QLoggingCategory::setFilterRules(QStringLiteral("tiltmend.debug=false"));

    QCommandLineParser parser;
    setUpCommandLine(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    const StartupOptions options = readStartupOptions(parser);
    const QString path = options.startFolder.isEmpty() ? options.startFile : options.startFolder;
    if (path.isEmpty())
        return usageError(QStringLiteral("--console needs a FOLDER or PHOTO to work on"));
    const QFileInfo target(path);
    if (!target.exists())
        return usageError(QStringLiteral("%1 does not exist").arg(path));
    recordForceOption(options);

    // The window does the work as it does on screen, without being shown.
    Tiltmend window(false, options.watch, false, QString(), QString());
    window.setHeadless(true);
    running = &window;
    PaneEcho mainEcho(window.findChild<QTextEdit *>(QStringLiteral("cmdLineOutput"))->document(),
                      stdout);
    std::unique_ptr<PaneEcho> detailEcho;
    if (parser.isSet(QStringLiteral("verbose")))
        detailEcho = std::make_unique<PaneEcho>(
            window.findChild<QTextEdit *>(QStringLiteral("cmdLineOutput_2"))->document(), stderr);
    if (parser.isSet(QStringLiteral("jobs"))) {
        bool ok = false;
        const int jobs = parser.value(QStringLiteral("jobs")).toInt(&ok);
        if (!ok || jobs < 1)
            return usageError(QStringLiteral("-j needs a number of photos, 1 or more"));
        window.setJobLimit(jobs);
    }
    const bool dryRun = parser.isSet(QStringLiteral("dry-run"));
    window.findChild<QAction *>(QStringLiteral("action_Dry_run"))->setChecked(dryRun);

    int needed = 0;
    QObject::connect(&window, &Tiltmend::scanFinished, [&needed](int found) { needed += found; });
    const int turnedBefore = window.rotatedCount();
    const int failedBefore = window.failedCount();

    if (stopAsked) {
        // Stopped before any photo was in hand.
    } else if (target.isDir()) {
        window.setCurrentFolder(target.absoluteFilePath());
        QObject::connect(&window, &Tiltmend::runEnded, &app, [&] {
            if (!options.watch || stopAsked)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        window.rotateFilesInCurrentDirectory();
        app.exec();
    } else {
        const int angle = window.assessOrientation(path, false);
        needed += angle != 0 ? 1 : 0;
        window.rotateSingle(path, angle);
    }

    running = nullptr;
    mainEcho.finish();
    if (detailEcho)
        detailEcho->finish();
    const bool allTurned = dryRun || window.rotatedCount() - turnedBefore >= needed;
    return allTurned && window.failedCount() == failedBefore ? 0 : 1;
}
