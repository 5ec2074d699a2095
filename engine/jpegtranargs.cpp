// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/jpegtranargs.h"

// Builds the command line for jpegtran: jpegtranOperation() picks the options for the turn, and
// jpegtranArguments() sets them between the fixed options and the file names.
QStringList jpegtranOperation(const Transform &transform)
{
    if (transform.isNone())
        return {}; // a copy with the same coefficients: a photo marked as upright
    if (!transform.mirror)
        return {QStringLiteral("-rotate"), QString::number(transform.angle)};
    // The mirror, left to right, comes before the clockwise turn: followed by 180 degrees it
    // equals a vertical flip, by 270 a transpose. An angle of 90 falls to the default.
    switch (transform.angle) {
    case 0:
        return {QStringLiteral("-flip"), QStringLiteral("horizontal")};
    case 180:
        return {QStringLiteral("-flip"), QStringLiteral("vertical")};
    case 270:
        return {QStringLiteral("-transpose")};
    default:
        return {QStringLiteral("-transverse")};
    }
}

QStringList jpegtranArguments(const Transform &transform, bool perfect, bool trim,
                              const QString &output, const QString &input, const QStringList &extra)
{
    QStringList arguments{QStringLiteral("-v")};
    arguments << jpegtranOperation(transform) << QStringLiteral("-copy") << QStringLiteral("all");
    if (perfect)
        arguments << QStringLiteral("-perfect");
    if (trim)
        arguments << QStringLiteral("-trim");
    // The input goes last because jpegtran takes options only before it.
    arguments << extra << QStringLiteral("-outfile") << output << input;
    return arguments;
}
