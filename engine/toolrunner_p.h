// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Between the tool runner and its platform's part: how a stopped run reaches
// the tools that run on.

/// Milliseconds until running tools are to be ended; -1 when they are not.
qint64 msUntilToolsEnd();

/// Wakes every wait for a tool, so that it looks at msUntilToolsEnd() again.
void wakeToolWaits();

/// Takes back what wakeToolWaits() said, once tools may run again.
void clearToolWakes();
