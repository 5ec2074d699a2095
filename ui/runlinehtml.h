// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "session/runline.h"

/// A line of a run as the window's panes show it: coloured by its kind, its
/// strong part bold, a turn's arrow large.
QString runLineHtml(const RunLine &line);
