// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// `filePath` as shown in the output: relative to `folder` when inside it.
QString relativeDisplayPath(const QString &folder, const QString &filePath);

/// A path as the lines show it: with the platform's own separators, and its
/// control characters (a line break, a terminal's escape) written as \xNN, so
/// that one name stays on one line and cannot steer a terminal.
QString shownPath(const QString &path);

/// The current time of day as the output shows it, for example 09:05:00.
QString timeOfDay();
