// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

/// Diagnostics for developers; never shown in the output panes.
Q_DECLARE_LOGGING_CATEGORY(lcTiltmend)
