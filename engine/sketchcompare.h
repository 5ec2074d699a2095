// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "metadata/orientation.h"
#include "metadata/sketch.h"

/// `sketch` changed as `transform` changes a photo's stored pixels.
Sketch transformed(const Sketch &sketch, const Transform &transform);

/// `transform` undone: the turn the other way; a mirrored form is its own undoing.
Transform inverse(const Transform &transform);

/// `sketch` without the dark bars a thumbnail of another shape is padded with.
Sketch withoutBars(const Sketch &sketch);

/// How alike two sketches look, from -1 to 1 (the correlation of their
/// brightness on a common grid); NaN when they cannot be compared: one is
/// blank, or their shapes differ by more than a fifth.
double likeness(const Sketch &a, const Sketch &b);
