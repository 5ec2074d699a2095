// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/withoutwindow.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include "session/commandline.h"
#include "session/startupoptions.h"
#include "settings/programparts.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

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
    const auto parsed = [&arguments](QCommandLineParser &parser) {
        setUpCommandLine(parser);
        return parser.parse(arguments);
    };
    QCommandLineParser parser;
    const bool understood = parsed(parser);
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (understood && !noDisplay &&
        !(parser.isSet(QStringLiteral("version")) || parser.isSet(QStringLiteral("help")) ||
          parser.isSet(QStringLiteral("manual-page"))))
        return std::nullopt; // the window's start, with no application object made before it
    // An answer: in the user's language, which needs an application object.
    QCoreApplication commandLineOnly(argc, argv);
    applyApplicationIdentity();
    QCommandLineParser translated;
    if (!parsed(translated)) {
        std::fprintf(stderr, "%s\n", qPrintable(translated.errorText()));
        return 1;
    }
    if (translated.isSet(QStringLiteral("version"))) {
        std::printf("%s\n", qPrintable(versionText()));
        return 0;
    }
    if (translated.isSet(QStringLiteral("manual-page"))) {
        std::fputs(qPrintable(manualPage()), stdout);
        return 0;
    }
    if (translated.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(translated.helpText()), stdout);
        return 0;
    }
    std::fputs(qPrintable(QCoreApplication::translate(
                   "main", "tiltmend: no display to show the window on; tiltmend --console "
                           "FOLDER runs without one (tiltmend --help lists the options)\n")),
               stderr);
    return 2;
#endif
}

#ifndef Q_OS_WIN

namespace {

/// This program's folder; empty when the system does not say.
std::string programFolder()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    path[length] = '\0';
    const char *slash = std::strrchr(path, '/');
    return slash ? std::string(path, size_t(slash - path)) : std::string();
}

} // namespace

int startWindowProgram(int argc, char **argv)
{
    const std::string folder = programFolder();
    std::string window;
    int error = ENOENT;
    for (const char *parts : programPartsFolders) {
        window = folder + parts + "/tiltmend-window";
        ::execv(window.c_str(), argv);
        if (errno != ENOENT)
            error = errno;
    }
    // Named as installed: the last place looked in.
    QCoreApplication forTheMessage(argc, argv);
    applyApplicationIdentity();
    std::fputs(qPrintable(QCoreApplication::translate(
                              "main", "tiltmend: the window could not be started (%1: %2); "
                                      "tiltmend --console FOLDER runs without it\n")
                              .arg(QFile::decodeName(window.c_str()),
                                   QString::fromLocal8Bit(std::strerror(error)))),
               stderr);
    return 2;
}

#endif
