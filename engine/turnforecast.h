// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/fileproperties.h"
#include "engine/trimmededges.h"
#include "engine/turnoutcome.h"
#include "metadata/orientation.h"
#include "settings/options.h"

/// The reason a photo is not turned when `bar` forbids replacing it.
TurnNote::Reason refusalFor(ReplacementBar bar);

/// What would keep the photo at `path` (a claimed, regular file) from being
/// turned, as far as it shows without turning it: a bar on replacing it, a
/// folder that takes no work file, image data without its end marker. NoReason
/// when nothing does. With `keepOriginals`, also a drive whose trash cannot
/// keep the original (NoTrash, `why` saying so). A dry run says this where a
/// real run would fail.
TurnNote::Reason foreseenRefusal(const QString &path, bool keepOriginals = false,
                                 QString *why = nullptr);

/// Whether turning the photo at `path` by `transform` could not be taken back:
/// with `options.trim`, its edges would be trimmed, and its drive keeps no
/// second name, so that no original is kept in the trash for it.
bool foreseenForGood(const QString &path, const Transform &transform, const RunOptions &options);
