#include <QCommandLineParser>

#include "app/catchexceptionapplication.h"
#include "app/startup.h"
#include "app/tiltmend.h"

int main(int argc, char *argv[])
{
    CatchExceptionApplication app(argc, argv);
    applyApplicationIdentity();

    QCommandLineParser parser;
    setUpCommandLine(parser);
    parser.process(app);
    const StartupOptions options = readStartupOptions(parser);
    recordForceOption(options);

    // Lives until the process ends: a tool that outlived its wait may still report to it.
    auto *window = new Tiltmend(options.force, options.watch, options.tutorial, options.startFolder,
                                options.startFile);
    restoreWindowLayout(*window);
    window->show();
    return app.exec();
}
