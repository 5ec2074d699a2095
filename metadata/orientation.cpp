// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/orientation.h"

#include <QCoreApplication>
#include <QImageIOHandler>

namespace {

// What a viewer does to the stored pixels, as a matrix on image coordinates
// (x to the right, y down): a b / c d.
struct Matrix
{
    int a, b, c, d;
    constexpr bool operator==(const Matrix &o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d;
    }
    // The right-hand matrix acts on the pixels first, so `turn * mirror` means mirror, then turn.
    // The order matters: swapping the factors gives another orientation for quarter turns.
    constexpr Matrix operator*(const Matrix &o) const
    {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
    }
};

/// The eight EXIF orientations: everything else about them derives from here.
struct Orientation
{
    quint16 value;
    QImageIOHandler::Transformations transformation; ///< Qt's name for it
    bool mirrored;
    int angle; ///< clockwise turn that makes it upright (0 for the mirrored ones)
    // Only the direction of the axes, without the shift that brings the image back to the origin.
    // For value 6, {0, -1, 1, 0} sends (1, 0) to (0, 1): what pointed right now points down, a
    // clockwise quarter turn.
    Matrix viewer;
    const char *description;       ///< of the EXIF value
    const char *readerDescription; ///< of Qt's image reader's answer
};

// Rows must stay in the order of their values, 1 to 8: byValue() indexes with `value - 1`, and
// other code takes row 0 as upright, row 1 as the horizontal mirror and row 5 as the clockwise
// quarter turn. The two descriptions of value 5 differ in wording but name the same matrix: a
// vertical mirror turned 90° equals a horizontal one turned 270°.
const Orientation orientations[] = {
    {1, QImageIOHandler::TransformationNone, false, 0, {1, 0, 0, 1}, nullptr, nullptr},
    {2,
     QImageIOHandler::TransformationMirror,
     true,
     0,
     {-1, 0, 0, 1},
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal"),
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal")},
    {3, QImageIOHandler::TransformationRotate180, false, 180, {-1, 0, 0, -1}, nullptr, nullptr},
    {4,
     QImageIOHandler::TransformationFlip,
     true,
     0,
     {1, 0, 0, -1},
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror vertical"),
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror vertical")},
    {5,
     QImageIOHandler::TransformationFlipAndRotate90,
     true,
     0,
     {0, 1, 1, 0},
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal, rotate 270 CW"),
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror vertical, rotate 90 degrees")},
    {6, QImageIOHandler::TransformationRotate90, false, 90, {0, -1, 1, 0}, nullptr, nullptr},
    {7,
     QImageIOHandler::TransformationMirrorAndRotate90,
     true,
     0,
     {0, -1, -1, 0},
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal, rotate 90 CW"),
     QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal, rotate 90 degrees")},
    {8, QImageIOHandler::TransformationRotate270, false, 270, {0, 1, -1, 0}, nullptr, nullptr},
};

const Orientation *byValue(quint16 value)
{
    return value >= 1 && value <= 8 ? &orientations[value - 1] : nullptr;
}

// Searched rather than indexed, because Qt numbers its transformations in another order: Rotate90
// is 4 there, but belongs to EXIF value 6.
const Orientation *byTransformation(int transformation)
{
    for (const Orientation &orientation : orientations)
        if (int(orientation.transformation) == transformation)
            return &orientation;
    return nullptr;
}

Matrix clockwise(int angle)
{
    Matrix turn = orientations[0].viewer;
    // The count of quarter turns is brought into 0 to 3, also for negative angles: -90 gives -1,
    // then 3, the same as 270; 360 gives 0.
    for (int a = 0; a < ((angle / 90) % 4 + 4) % 4; ++a)
        turn = orientations[5].viewer * turn;
    return turn;
}

} // namespace

OrientationRule orientationRule(quint16 value)
{
    // Must come before the table lookup, which has no row for 0 or 9 and would make both Unknown.
    if (value == 0 || value == 9)
        return {OrientationRule::AskFallback, 0, nullptr};
    const Orientation *orientation = byValue(value);
    if (!orientation)
        return {OrientationRule::Unknown, 0, nullptr};
    // A mirrored value carries angle 0 and its description, so the angle alone cannot tell it from
    // upright; `kind` does.
    return {orientation->mirrored ? OrientationRule::Mirrored : OrientationRule::Turn,
            orientation->angle, orientation->description};
}

TransformationRule transformationRule(int transformation)
{
    const Orientation *orientation = byTransformation(transformation);
    if (!orientation)
        return {0, nullptr};
    return {orientation->angle, orientation->readerDescription};
}

quint16 orientationOfTransformation(int transformation)
{
    const Orientation *orientation = byTransformation(transformation);
    // Upright and an unlisted transformation both give 0, so a caller cannot tell them apart here.
    return orientation && orientation->value != 1 ? orientation->value : 0;
}

QString orientationInWords(quint16 value)
{
    // In the order of the values, like the table above. The macro only marks the texts for
    // translation; they are looked up at the call, in the language then installed.
    static const char *const meanings[] = {
        QT_TRANSLATE_NOOP("Tiltmend", "upright as stored"),
        QT_TRANSLATE_NOOP("Tiltmend", "viewers mirror it horizontally"),
        QT_TRANSLATE_NOOP("Tiltmend", "viewers turn it 180°"),
        QT_TRANSLATE_NOOP("Tiltmend", "viewers mirror it vertically"),
        QT_TRANSLATE_NOOP("Tiltmend", "viewers mirror it horizontally and turn it 270° clockwise"),
        QT_TRANSLATE_NOOP("Tiltmend", "viewers turn it 90° clockwise"),
        QT_TRANSLATE_NOOP("Tiltmend", "viewers mirror it horizontally and turn it 90° clockwise"),
        QT_TRANSLATE_NOOP("Tiltmend", "viewers turn it 270° clockwise"),
    };
    if (value == 0)
        return QCoreApplication::translate("Tiltmend", "no orientation value");
    // Also guards the index below: past this point `value` is 1 to 8.
    if (!byValue(value))
        return QCoreApplication::translate("Tiltmend", "orientation %1, a value the standard "
                                                       "does not define")
            .arg(value);
    return QCoreApplication::translate("Tiltmend", "orientation %1: %2")
        .arg(value)
        .arg(QCoreApplication::translate("Tiltmend", meanings[value - 1]));
}

bool isMirroredOrientation(quint16 value)
{
    const Orientation *orientation = byValue(value);
    return orientation && orientation->mirrored;
}

Transform uprightTransform(quint16 value)
{
    const Orientation *orientation = byValue(value);
    if (!orientation)
        return Transform();
    if (!orientation->mirrored)
        return Transform(orientation->angle);
    // The viewer shows R·M·P, M the horizontal mirror: doing the same to the pixels.
    const Matrix mirror = orientations[1].viewer;
    // Tries the four turns after a mirror; each mirrored row matches exactly one. Value 5 matches
    // at 270, since {0, 1, -1, 0} times {-1, 0, 0, 1} is {0, 1, 1, 0}; value 4 matches at 180.
    for (int angle = 0; angle < 360; angle += 90)
        if (clockwise(angle) * mirror == orientation->viewer)
            return Transform(angle, true);
    return Transform();
}

quint16 orientationAfterQuarterTurn(quint16 value, int angle)
{
    // Values without a row come this way too, so byValue() below cannot return null.
    if (!isMirroredOrientation(value))
        return 1;
    // Shown before: V·P. Pixels turned: R·P. Wanted: R·V·P = V'·R·P, so V' = R·V·R⁻¹.
    const Matrix wanted = clockwise(angle) * byValue(value)->viewer * clockwise(360 - angle);
    // A mirror between a turn and its inverse is still a mirror, so for quarter turns a mirrored
    // row is found. At 90 or 270 degrees 2 and 4 trade places, as do 5 and 7; at 180 the value
    // stays. Value 2 turned by 90 gives {1, 0, 0, -1}, which is 4.
    for (const Orientation &orientation : orientations)
        if (orientation.viewer == wanted)
            return orientation.value;
    return 1;
}
