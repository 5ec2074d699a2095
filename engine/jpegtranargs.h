// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "metadata/orientation.h"

/// jpegtran's option for `transform`: -rotate ANGLE, -flip DIRECTION, -transpose or -transverse.
QStringList jpegtranOperation(const Transform &transform);

/// jpegtran's arguments for a lossless `transform` of `input`, written to
/// `output`, with every marker copied; `extra` options come before the file names.
QStringList jpegtranArguments(const Transform &transform, bool perfect, bool trim,
                              const QString &output, const QString &input,
                              const QStringList &extra = QStringList());
