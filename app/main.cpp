// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCommandLineParser>

#include "console/console.h"
#include "console/withoutwindow.h"
#include "metadata/qtimagereader.h"
#include "session/commandline.h"
#include "session/stopsignals.h"
#include "ui/catchexceptionapplication.h"
#include "ui/starthandoff.h"
#include "ui/startup.h"
#include "ui/tiltmend.h"

int main(int argc, char *argv[])
{
    useImageReader(readImageWithQt);
    useImageSketcher(sketchWithQt);
    if (wantsConsole(argc, argv))
        return startConsole(argc, argv);

    if (const std::optional<int> exitCode = answerWithoutWindow(argc, argv))
        return *exitCode;
    enableHighDpiScaling();
    CatchExceptionApplication app(argc, argv);
    applyWindowIdentity();

    QCommandLineParser parser;
    setUpCommandLine(parser);
    parser.process(app);
    const StartupOptions options = readStartupOptions(parser);
    recordForceOption(options);
    // Photos chosen together, where the file manager starts a process for each
    // or several in a row, make one run in the window of the first start.
    StartHandoff handoff(startKey(parser));
    const bool unattended = !options.paths.isEmpty() && !options.open && !options.watch;
    if (unattended && handoff.handOverOrListen(absolutePaths(options.paths)))
        return 0;

    // Lives until the process ends: a tool that outlived its wait may still report to it.
    const QString destination =
        options.startFolder.isEmpty() ? options.startFile : options.startFolder;
    const bool several = options.paths.size() > 1 && !options.open;
    auto *window = new Tiltmend(options.force, options.watch, options.tutorial,
                                options.open || several ? QString() : options.startFolder,
                                options.open || several ? QString() : options.startFile);
    if (several)
        window->takeChosenPaths(options.paths);
    if (options.watchApart)
        window->runSession().frame().watchApart(options.paths);
    QObject::connect(&handoff, &StartHandoff::pathsArrived, window, &Tiltmend::takeChosenPaths);
    if (options.open && !destination.isEmpty())
        window->openWithoutTurning(destination);
    // Before the start-up run: asking for a dry run must never turn a photo.
    if (parser.isSet(QStringLiteral("dry-run")))
        window->findChild<QAction *>(QStringLiteral("action_Dry_run"))->setChecked(true);
    // SIGTERM (the session ending, kill) ends a run after the photo in hand.
    watchStopSignals(window, [window](int) { window->closeWhenStopped(); });
    restoreWindowLayout(*window);
    window->show();
    return app.exec();
}
