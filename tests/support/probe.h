// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/outputpanes.h"
#include "ui/previewpanel.h"
#include "ui/tiltmend.h"
#include "ui/unattendedbanner.h"

/// Read-only access to the window's state for the tests.
struct TiltmendProbe
{
    // Read from the banner, so the answer is true only while the banner is armed.
    static bool startedFromShell(const Tiltmend &w) { return w.banner->isArmed(); }
    static QStringList watchedPaths(Tiltmend &w) { return w.runSession().watchedPaths(); }
    static QString lastOutputMessage(const Tiltmend &w) { return w.panes->lastMessage(); }
    static QString previewedFile(const Tiltmend &w) { return w.preview->previewedFile(); }
    // Hands out the window's own panel, not a copy: a test can act on it and must not keep the
    // reference beyond the window.
    static PreviewPanel &preview(Tiltmend &w) { return *w.preview; }
    static QStringList watcherDirectories(Tiltmend &w)
    {
        return w.runSession().watcherDirectories();
    }
};
