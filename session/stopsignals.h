// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

/// Calls `stop` with the signal on the main thread (the thread of `context`)
/// when SIGINT or SIGTERM arrives, once; and `reload`, when given, for each
/// SIGHUP (a service manager's reload), which would otherwise end the program.
/// On Windows, `stop` follows Ctrl+C, Ctrl+Break and the closing of the console.
void watchStopSignals(QObject *context, const std::function<void(int)> &stop,
                      const std::function<void()> &reload = std::function<void()>());
