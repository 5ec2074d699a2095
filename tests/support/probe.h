#pragma once

#include "ui/tiltmend.h"

/// Read-only access to the window's state for the tests.
struct TiltmendProbe
{
    static bool startedFromShell(const Tiltmend &w) { return w.startedFromShell; }
    static QStringList watchedPaths(Tiltmend &w) { return w.runSession().watchedPaths(); }
    static QString lastOutputMessage(const Tiltmend &w) { return w.lastOutputMessage; }
    static QString previewedFile(const Tiltmend &w) { return w.previewedFile; }
    static QStringList watcherDirectories(Tiltmend &w)
    {
        return w.runSession().watcherDirectories();
    }
};
