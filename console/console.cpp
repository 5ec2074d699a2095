// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/console.h"

#include <cstring>
#include <functional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "console/consoleface.h"
#include "engine/runjournal.h"
#include "folders/undecodablenames.h"
#include "session/commandline.h"
#include "session/reasonwords.h"
#include "session/startupoptions.h"
#include "session/stopsignals.h"
#include "session/undowords.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#endif

bool isTerminal(FILE *stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream));
#else
    return ::isatty(::fileno(stream));
#endif
}

bool isJournal(FILE *stream)
{
#ifdef Q_OS_UNIX
    const QList<QByteArray> names = qgetenv("JOURNAL_STREAM").split(':');
    struct stat info;
    return names.size() == 2 && ::fstat(::fileno(stream), &info) == 0 &&
           quint64(info.st_dev) == names[0].toULongLong() &&
           quint64(info.st_ino) == names[1].toULongLong();
#else
    Q_UNUSED(stream)
    return false;
#endif
}

QString withArrowsShown(QString text, const std::function<bool(QChar)> &shows)
{
    for (const QChar arrow : {QChar(0x293E), QChar(0x293F)})
        if (text.contains(arrow) && !shows(arrow))
            text.remove(QString(arrow) + QLatin1Char(' ')).remove(arrow);
    return text;
}

#ifdef Q_OS_WIN
namespace {

/// Whether the font of the console `console` has a glyph for `c`: the classic
/// console shows a box for one it lacks.
bool consoleFontShows(HANDLE console, QChar c)
{
    CONSOLE_FONT_INFOEX font = {};
    font.cbSize = sizeof font;
    if (!GetCurrentConsoleFontEx(console, FALSE, &font))
        return false;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT face =
        CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, font.FaceName);
    const HGDIOBJ before = SelectObject(dc, face);
    const wchar_t character = wchar_t(c.unicode());
    WORD glyph = 0xFFFF;
    const bool found =
        GetGlyphIndicesW(dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
        glyph != 0xFFFF;
    SelectObject(dc, before);
    DeleteObject(face);
    DeleteDC(dc);
    return found;
}

} // namespace
#endif

void writeText(FILE *stream, const QString &text)
{
#ifdef Q_OS_WIN
    if (isTerminal(stream)) {
        std::fflush(stream);
        const HANDLE console =
            GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
        const QString shown =
            withArrowsShown(text, [console](QChar c) { return consoleFontShows(console, c); });
        DWORD written = 0;
        if (WriteConsoleW(console, reinterpret_cast<const wchar_t *>(shown.utf16()),
                          DWORD(shown.size()), &written, nullptr))
            return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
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

int usageError(const QString &text)
{
    writeText(stderr, QStringLiteral("tiltmend: %1\n").arg(text));
    return 2;
}

// The terminal is the program's output here: Qt's own warnings would only
// clutter it; errors still show.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", context.category ? context.category : "qt",
                     qPrintable(text));
}

/// The run --undo-last or --undo RUN asks for, into `task`; -1 when it is
/// found, otherwise the exit code.
int chooseRunToUndo(const QCommandLineParser &parser, ConsoleTask &task)
{
    const QVector<RunJournal::Run> runs = RunJournal::runs(RunJournal::defaultFolder());
    if (parser.isSet(QStringLiteral("undo-last"))) {
        for (const RunJournal::Run &run : runs)
            if (!run.undone) {
                task.undoRun = run.id;
                return -1;
            }
        writeText(stdout, QCoreApplication::translate("main", "No run is left to take back.") +
                              QLatin1Char('\n'));
        return 1;
    }
    const QString id = parser.value(QStringLiteral("undo"));
    for (const RunJournal::Run &run : runs)
        if (run.id == id) {
            task.undoRun = id;
            return -1;
        }
    return usageError(
        QCoreApplication::translate("main", "There is no run %1: --runs lists them").arg(id));
}

} // namespace

int startConsole(int argc, char **argv)
{
#ifdef Q_OS_WIN
    SetConsoleOutputCP(CP_UTF8); // the output is written in UTF-8, as on Linux
#endif
    return runConsole(argc, argv);
}

int runConsole(int argc, char **argv)
{
    qInstallMessageHandler(quietMessageHandler);
#ifdef Q_OS_UNIX
    // A reader that goes away (`| head`) must not end a run in the middle of
    // its photos: what is written from then on is lost, and the run goes on.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // No window, no display, no platform plugin: the console mode runs anywhere.
    QCoreApplication app(argc, argv);
    applyApplicationIdentity();
    // From the start: a signal during the first run ends it after the photo in
    // hand, as it ends the watching that may follow.
    ConsoleFace *session = nullptr;
    int stopSignal = 0;
    watchStopSignals(
        &app,
        [&session, &stopSignal](int signal) {
            stopSignal = signal;
            if (session)
                session->stop(signal);
        },
        [&session] {
            if (session)
                session->reload();
        });

    QCommandLineParser parser;
    setUpCommandLine(parser, true);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        // Printed, never in a message box: this is the mode for terminals and scripts.
        writeText(stdout, programDescription() + QStringLiteral("\n\n") + parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        writeText(stdout, versionText() + QLatin1Char('\n'));
        return 0;
    }
    const StartupOptions options = readStartupOptions(parser);
    ConsoleTask task;
    if (parser.isSet(QStringLiteral("mark-upright"))) {
        task.markUpright = parser.positionalArguments();
        for (const QString &photo : qAsConst(task.markUpright))
            if (!QFileInfo(photo).isFile())
                return usageError(
                    QCoreApplication::translate("main", "--mark-upright takes photos: %1 is none")
                        .arg(photo));
    }
    if (parser.isSet(QStringLiteral("runs"))) {
        writeText(stdout, UndoWords::runList(RunJournal::runs(RunJournal::defaultFolder())));
        return 0;
    }
    if (parser.isSet(QStringLiteral("undo-last")) || parser.isSet(QStringLiteral("undo"))) {
        const int code = chooseRunToUndo(parser, task);
        if (code >= 0)
            return code;
    }
    task.path = options.startFolder.isEmpty() ? options.startFile : options.startFolder;
    if (task.path.isEmpty() && task.undoRun.isEmpty())
        return usageError(
            QCoreApplication::translate("main", "--console needs a FOLDER or PHOTO to work on"));
    if (task.undoRun.isEmpty() && !QFileInfo::exists(task.path)) {
        // A name the system's character set cannot hold arrives mangled.
        for (int i = 1; i < argc; ++i) {
            const QString shown = unrepresentableName(QByteArray(argv[i]));
            if (!shown.isEmpty() && argv[i][0] != '-') {
                const TurnNote refusal{
                    TurnNote::NotRotated,          shown, QString(), QString(), 0,
                    TurnNote::NameNotRepresentable};
                writeText(stdout, ReasonWords::notRotatedText(refusal) + QLatin1Char('\n'));
                return 1;
            }
        }
        return usageError(QCoreApplication::translate("main", "%1 does not exist").arg(task.path));
    }
    if (task.markUpright.isEmpty() && options.paths.size() > 1) {
        for (const QString &path : options.paths)
            if (!QFileInfo::exists(path))
                return usageError(
                    QCoreApplication::translate("main", "%1 does not exist").arg(path));
        if (options.watchApart)
            return usageError(QCoreApplication::translate(
                "main",
                "--watch takes one folder, or one folder with folders and photos within it"));
        task.chosen = options.paths;
    }
    if (parser.isSet(QStringLiteral("jobs"))) {
        bool ok = false;
        task.jobs = parser.value(QStringLiteral("jobs")).toInt(&ok);
        if (!ok || task.jobs < 1)
            return usageError(
                QCoreApplication::translate("main", "-j needs a number of photos, 1 or more"));
    }
    if (parser.isSet(QStringLiteral("poll"))) {
        bool ok = false;
        task.pollSeconds = parser.value(QStringLiteral("poll")).toInt(&ok);
        if (!ok || task.pollSeconds < 1)
            return usageError(
                QCoreApplication::translate("main", "--poll needs a number of seconds, 1 or more"));
    }
    task.watch = options.watch;
    task.dryRun = parser.isSet(QStringLiteral("dry-run"));
    // A dry run changes nothing, its settings included.
    if (!task.dryRun)
        recordForceOption(options);
    task.verbose = parser.isSet(QStringLiteral("verbose"));
    task.fixMirrored = parser.isSet(QStringLiteral("fix-mirrored"));
    task.perfect = options.force;
    task.keepOriginals = parser.isSet(QStringLiteral("keep-originals"));
    task.turnAnyway = parser.isSet(QStringLiteral("turn-anyway"));
    task.summaryOnly = parser.isSet(QStringLiteral("summary-only"));

    ConsoleFace work(task);
    session = &work;
    if (stopSignal != 0)
        work.stop(stopSignal); // stopped before any photo was in hand
    const int code = work.exec();
    session = nullptr;
    return code;
}
