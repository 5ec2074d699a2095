// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include "session/runline.h"

/// A line of a run as the window's panes show it: coloured by its kind for a
/// pane of `background` (readable on a dark one too), its strong part bold, a
/// turn's arrow large.
QString runLineHtml(const RunLine &line, const QColor &background = Qt::white);

/// The colour that text of a line coloured as `colour` for a pane of `before`
/// takes on a pane of `after` (the theme changed); a colour of no line stays.
QColor recolouredLine(const QColor &colour, const QColor &before, const QColor &after);
