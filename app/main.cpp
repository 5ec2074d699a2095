// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCommandLineParser>

#include "console/console.h"
#include "console/withoutwindow.h"
#include "metadata/qtimagereader.h"
#include "session/commandline.h"
#include "ui/catchexceptionapplication.h"
#include "ui/startup.h"
#include "ui/tiltmend.h"

int main(int argc, char *argv[])
{
    useImageReader(readImageWithQt);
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

    // Lives until the process ends: a tool that outlived its wait may still report to it.
    const QString destination =
        options.startFolder.isEmpty() ? options.startFile : options.startFolder;
    auto *window = new Tiltmend(options.force, options.watch, options.tutorial,
                                options.open ? QString() : options.startFolder,
                                options.open ? QString() : options.startFile);
    if (options.open && !destination.isEmpty())
        window->openWithoutTurning(destination);
    // Before the start-up run: asking for a dry run must never turn a photo.
    if (parser.isSet(QStringLiteral("dry-run")))
        window->findChild<QAction *>(QStringLiteral("action_Dry_run"))->setChecked(true);
    restoreWindowLayout(*window);
    window->show();
    return app.exec();
}
