// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Whether the name `a` comes before `b` as a file manager lists them: without
/// regard to case, and a run of digits by its value (IMG_2 before IMG_10).
bool comesBefore(const QString &a, const QString &b);

/// The photo `step` places after `photo` (before it, for a negative step)
/// among the photos of its folder in that order; hidden ones are passed over,
/// as a run passes over them. Empty past either end, or when `photo` is none
/// of them.
QString neighbourPhoto(const QString &photo, int step);
