// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QPalette;
class QWidget;

/// WCAG's contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

/// Whether the palette is a dark one (light text on a dark window).
bool isDarkPalette(const QPalette &palette);

/// `wanted` where it is readable on `background` (at least 4.5:1); otherwise the
/// same hue made lighter or darker, away from the background, until it is.
QColor readableOn(const QColor &wanted, const QColor &background);

/// The window's style sheet for `palette`: as written for a light palette; in a
/// dark one its light surfaces and dark texts become the palette's own.
QString styleSheetForPalette(const QString &sheet, const QPalette &palette);

/// Gives `root` and every widget in it the style sheet for the palette it is
/// shown in; again after the theme changed.
void fitStyleSheetsToPalette(QWidget &root);
