// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

#include "metadata/orientation.h"

// jpegtran -trim drops the partial blocks a change would move from the right
// or bottom edge: what a turn will take, and what it took.

/// Whether jpegtran -trim drops edge blocks of a frame of `frame` pixels in
/// blocks of `mcu` when `transform` changes it: the partial blocks at the right
/// and bottom edges that the change would move.
bool trimsEdges(QSize frame, QSize mcu, const Transform &transform);

/// What -trim removed, named by the original photo's edges ("trimmed 2 px from
/// the bottom edge …"); empty when nothing was removed.
QString trimmedEdgesNote(QSize original, QSize turned, const Transform &transform);
