// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/themecolours.h"

#include <cmath>

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

namespace {

double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

constexpr double readable = 4.5;

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (qMax(first, second) + 0.05) / (qMin(first, second) + 0.05);
}

bool isDarkPalette(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

QColor readableOn(const QColor &wanted, const QColor &background)
{
    if (contrastRatio(wanted, background) >= readable)
        return wanted;
    // Away from the background: lighter on a dark one, darker on a light one.
    const bool lighter = luminance(background) < 0.18;
    const QColor hsl = wanted.toHsl();
    qreal lightness = hsl.lightnessF();
    QColor candidate = wanted;
    while (contrastRatio(candidate, background) < readable && lightness > 0 && lightness < 1) {
        lightness = qBound<qreal>(0, lightness + (lighter ? 0.02 : -0.02), 1);
        candidate = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness);
    }
    return candidate;
}

QString styleSheetForPalette(const QString &sheet, const QPalette &palette)
{
    if (!isDarkPalette(palette))
        return sheet;
    // The light greys of surfaces, borders and gradients become dark ones of the
    // same steps; texts drawn dark take the palette's text: nothing light on light.
    static const QRegularExpression hex(QStringLiteral("#(?:[0-9a-fA-F]{6}|[0-9a-fA-F]{3})\\b"));
    QString dark;
    int last = 0;
    for (auto it = hex.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QColor colour(match.captured());
        const int grey = colour.red();
        const bool lightGrey = grey == colour.green() && grey == colour.blue() && grey >= 0xb0;
        // #fff becomes #282828, #e9e9e9 #3e3e3e: a step lighter stays a step lighter.
        const int twin = 0xff + 40 - grey;
        dark += sheet.mid(last, match.capturedStart() - last);
        dark += lightGrey ? QColor(twin, twin, twin).name() : match.captured();
        last = match.capturedEnd();
    }
    dark += sheet.mid(last);
    static const QRegularExpression darkText(
        QStringLiteral("(^|[;{\\s])color\\s*:\\s*#(?:333|888|999)\\b"));
    return dark.replace(darkText,
                        QStringLiteral("\\1color: ") + palette.color(QPalette::Text).name());
}

void fitStyleSheetsToPalette(QWidget &root)
{
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    widgets.prepend(&root);
    // A new sheet reaches widgets polished under the old one only through a
    // polished parent: unpolished, it would wait for a polish they never get again.
    root.ensurePolished();
    // The theme's palette: a widget's own has been coloured by its sheet.
    const QPalette palette = QApplication::palette(&root);
    // Each sheet as written (for a light palette): the one last made here, unless
    // the widget's own code has set another since (a button's look while a run goes).
    const char *written = "writtenStyleSheet";
    const char *made = "madeStyleSheet";
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget->styleSheet() != widget->property(made).toString())
            widget->setProperty(written, widget->styleSheet());
        const QString sheet = widget->property(written).toString();
        if (sheet.isEmpty())
            continue;
        widget->setStyleSheet(styleSheetForPalette(sheet, palette));
        widget->setProperty(made, widget->styleSheet());
    }
}
