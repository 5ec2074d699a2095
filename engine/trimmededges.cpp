// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trimmededges.h"

#include <QCoreApplication>
#include <QStringList>

bool trimsEdges(QSize frame, QSize mcu, const Transform &transform)
{
    if (!frame.isValid() || !mcu.isValid())
        return false;
    const bool right = frame.width() % mcu.width() != 0;
    const bool bottom = frame.height() % mcu.height() != 0;
    // A quarter turn moves the bottom edge (90°) or the right one (270°); a
    // mirror moves the right edge, and its forms with a turn as they turn.
    switch (transform.mirror ? transform.angle + 360 : transform.angle) {
    case 90:
    case 360 + 180:
        return bottom;
    case 270:
    case 360:
        return right;
    case 180:
    case 360 + 90:
        return right || bottom;
    default:
        return false;
    }
}

QString trimmedEdgesNote(QSize original, QSize turned, const Transform &transform)
{
    if (!original.isValid() || !turned.isValid())
        return QString();
    // jpegtran drops only partial blocks, and those lie at the photo's right
    // and bottom edges.
    const QSize upright = transform.swapsSides() ? turned.transposed() : turned;
    const int right = original.width() - upright.width();
    const int bottom = original.height() - upright.height();
    QStringList edges;
    if (right > 0)
        edges << QCoreApplication::translate("Tiltmend", "%1 px from the right edge").arg(right);
    if (bottom > 0)
        edges << QCoreApplication::translate("Tiltmend", "%1 px from the bottom edge").arg(bottom);
    if (edges.isEmpty())
        return QString();
    return QCoreApplication::translate("Tiltmend",
                                       "trimmed %1 (edge blocks that cannot be turned losslessly).")
        .arg(edges.join(QCoreApplication::translate("Tiltmend", " and ")));
}
