// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The name pattern of the work files jpegtran writes beside a photo: hidden,
/// matched by no photo pattern, and naming the process that made them.
QString workFileTemplate();
/// Whether `name` is the name of a work file of this program (of any process).
bool isWorkFileName(const QString &name);

/// Removes the work files in `folder` that no live run of this program can be
/// writing: those whose process has ended, and those too old for any run.
/// Returns how many it removed.
int removeStaleWorkFiles(const QString &folder);

/// Removes the copies that the retry on a plain name left in `folder` (the
/// temporary folder) and that are too old for any run. Returns how many.
int removeStaleRetryCopies(const QString &folder);

/// Whether the process `pid` is running on this machine.
bool processIsAlive(qint64 pid);
