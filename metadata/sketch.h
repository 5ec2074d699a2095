// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

/// A small grey picture of a photo or its thumbnail, for comparing what they
/// show: `width` × `height` bytes, row by row.
struct Sketch
{
    int width = 0;
    int height = 0;
    QByteArray grey;

    bool isNull() const { return width <= 0 || height <= 0 || grey.size() != width * height; }
    int at(int x, int y) const { return quint8(grey.at(y * width + x)); }
};
