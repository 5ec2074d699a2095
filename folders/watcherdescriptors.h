// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Keeps the folder watcher from blocking the program. Qt's Linux watcher reads
/// its inotify descriptor with a blocking read of the bytes it expects; when the
/// output panes process events inside a run, a nested event loop can drain the
/// descriptor first, and the outer loop's read then waits forever. Non-blocking
/// descriptors make that read return at once. Call after a watcher
/// is made (the folder model makes its own when it gets a root).
void makeWatcherDescriptorsNonBlocking();
