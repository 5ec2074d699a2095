// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/// What a watched directory holds that a run could act on: its visible
/// subdirectories and the photos matching `nameFilters`, each with its size and
/// modification time. Two equal snapshots mean no photo arrived, left or changed.
QStringList folderSnapshot(const QString &directory, const QStringList &nameFilters);
