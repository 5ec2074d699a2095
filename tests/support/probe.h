#pragma once

#include "app/tiltmend.h"

/// Read-only access to the window's state for the tests.
struct TiltmendProbe
{
    static bool startedFromShell(const Tiltmend &w) { return w.startedFromShell; }
    static int rotatedInRun(const Tiltmend &w) { return w.rotatedInRun; }
    static int rotatedTotal(const Tiltmend &w) { return w.rotatedTotal; }
    static QStringList watchedPaths(const Tiltmend &w) { return w.monitor.paths(); }
    static QString lastOutputMessage(const Tiltmend &w) { return w.lastOutputMessage; }
    static QString previewedFile(const Tiltmend &w) { return w.previewedFile; }
    static QStringList watcherDirectories(const Tiltmend &w)
    {
        return w.monitor.watcherDirectories();
    }
    static void appendElapsedTime(Tiltmend &w, qint64 ms)
    {
        w.runFrame().elapsed(ms, QStringLiteral("took %1 minutes %2 seconds (%3)."),
                             QStringLiteral("took  %2 seconds (%3)."), QStringLiteral("mode"));
    }
};
