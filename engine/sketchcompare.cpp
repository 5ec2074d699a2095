// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sketchcompare.h"

#include <cmath>
#include <limits>

#include <QVector>

namespace {

// Turns, mirrors and trims small grey pictures and scores how alike two of them are. The score
// averages each picture over the same 16 × 16 net, so sketches of different sizes can be compared
// cell by cell. No state is kept: each function reads its sketch and returns a new value.
constexpr int gridSide = 16;

/// The sketch's mean brightness in each cell of a grid × grid net.
QVector<double> onGrid(const Sketch &sketch)
{
    QVector<double> cells(gridSide * gridSide, 0.0);
    for (int gy = 0; gy < gridSide; ++gy) {
        const int y0 = gy * sketch.height / gridSide;
        // At least one row is taken, so a side under 16 repeats rows instead of dividing by zero:
        // at height 10, cells 0 and 1 both read row 0, and cell 15 reads row 9.
        const int y1 = qMax(y0 + 1, (gy + 1) * sketch.height / gridSide);
        for (int gx = 0; gx < gridSide; ++gx) {
            const int x0 = gx * sketch.width / gridSide;
            const int x1 = qMax(x0 + 1, (gx + 1) * sketch.width / gridSide);
            double sum = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    sum += sketch.at(x, y);
            cells[gy * gridSide + gx] = sum / ((y1 - y0) * (x1 - x0));
        }
    }
    return cells;
}

/// Whether line `index` of the sketch (a row, or a column when `column`) is a
/// dark bar: dark and even.
bool isBar(const Sketch &sketch, int index, bool column)
{
    const int length = column ? sketch.height : sketch.width;
    int lowest = 255, highest = 0;
    for (int i = 0; i < length; ++i) {
        const int value = column ? sketch.at(index, i) : sketch.at(i, index);
        lowest = qMin(lowest, value);
        highest = qMax(highest, value);
    }
    // Both limits must hold: a line running from 0 to 30 is dark enough, but its spread of 30
    // makes it picture.
    return highest < 40 && highest - lowest < 24;
}

} // namespace

Transform inverse(const Transform &transform)
{
    // A turn of 90 gives 270; the remainder brings 360 back to 0.
    return transform.mirror ? transform : Transform((360 - transform.angle) % 360);
}

Sketch transformed(const Sketch &sketch, const Transform &transform)
{
    if (sketch.isNull() || transform.isNone())
        return sketch;
    Sketch out;
    out.width = transform.swapsSides() ? sketch.height : sketch.width;
    out.height = transform.swapsSides() ? sketch.width : sketch.height;
    out.grey.resize(out.width * out.height);
    const int w = sketch.width, h = sketch.height;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Where the pixel came from: the turn undone, then the mirror.
            int sx = x, sy = y;
            // With a sketch 3 wide and 2 high turned by 90, output (0, 0) reads source (0, 1), the
            // bottom left pixel: a clockwise turn.
            switch (transform.angle) {
            case 90:
                sx = y;
                sy = h - 1 - x;
                break;
            case 180:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 270:
                sx = w - 1 - y;
                sy = x;
                break;
            default:
                break;
            }
            // The mirror is undone in source coordinates, hence the source width and not the
            // output's.
            if (transform.mirror)
                sx = w - 1 - sx;
            out.grey[y * out.width + x] = char(sketch.at(sx, sy));
        }
    return out;
}

Sketch withoutBars(const Sketch &sketch)
{
    if (sketch.isNull())
        return sketch;
    // The kept area runs up to but excludes bottom and right. With a quarter at most off each end,
    // a height of 12 loses up to 3 rows at the top and 3 at the bottom, so something is always
    // left.
    int top = 0, bottom = sketch.height, left = 0, right = sketch.width;
    // A bar takes at most a quarter of a side: more is the picture itself.
    while (top < sketch.height / 4 && isBar(sketch, top, false))
        ++top;
    while (sketch.height - bottom < sketch.height / 4 && isBar(sketch, bottom - 1, false))
        --bottom;
    while (left < sketch.width / 4 && isBar(sketch, left, true))
        ++left;
    while (sketch.width - right < sketch.width / 4 && isBar(sketch, right - 1, true))
        --right;
    Sketch out;
    out.width = right - left;
    out.height = bottom - top;
    for (int y = top; y < bottom; ++y)
        out.grey.append(sketch.grey.constData() + y * sketch.width + left, out.width);
    return out;
}

double likeness(const Sketch &a, const Sketch &b)
{
    constexpr double notComparable = std::numeric_limits<double>::quiet_NaN();
    if (a.isNull() || b.isNull())
        return notComparable;
    const double shapeA = double(a.width) / a.height, shapeB = double(b.width) / b.height;
    // Larger over smaller makes the order of the sketches irrelevant: 4:3 against 3:2 gives 1.125
    // and passes, 16:9 against 4:3 gives 1.33 and does not.
    if (qMax(shapeA, shapeB) / qMin(shapeA, shapeB) > 1.2)
        return notComparable;
    const QVector<double> x = onGrid(a), y = onGrid(b);
    double meanX = 0, meanY = 0;
    for (int i = 0; i < x.size(); ++i) {
        meanX += x[i];
        meanY += y[i];
    }
    meanX /= x.size();
    meanY /= y.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (int i = 0; i < x.size(); ++i) {
        sxy += (x[i] - meanX) * (y[i] - meanY);
        sxx += (x[i] - meanX) * (x[i] - meanX);
        syy += (y[i] - meanY) * (y[i] - meanY);
    }
    // A blank or nearly even picture shows nothing to compare (a spread of
    // about 6 grey levels a cell at most).
    const double blank = 36.0 * x.size();
    // Past this test both sums are at least 36 × 256 = 9216, so the root below is never zero.
    if (sxx < blank || syy < blank)
        return notComparable;
    // Means are subtracted and spreads divided out, so a copy that is merely brighter or of lower
    // contrast still scores 1.
    return sxy / std::sqrt(sxx * syy);
}
