#include "metadata/orientation.h"

#include <QCoreApplication>

OrientationRule orientationRule(quint16 value)
{
    switch (value) {
    case 0:
    case 9:
        return {OrientationRule::AskFallback, 0, nullptr};
    case 1:
        return {OrientationRule::Turn, 0, nullptr};
    case 2:
        return {OrientationRule::Mirrored, 0, QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal")};
    case 3:
        return {OrientationRule::Turn, 180, nullptr};
    case 4:
        return {OrientationRule::Mirrored, 0, QT_TRANSLATE_NOOP("Tiltmend", ", Mirror vertical")};
    case 5:
        return {OrientationRule::Mirrored, 0,
                QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal, rotate 270 CW")};
    case 6:
        return {OrientationRule::Turn, 90, nullptr};
    case 7:
        return {OrientationRule::Mirrored, 0,
                QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal, rotate 90 CW")};
    case 8:
        return {OrientationRule::Turn, 270, nullptr};
    default:
        return {OrientationRule::Unknown, 0, nullptr};
    }
}

TransformationRule transformationRule(QImageIOHandler::Transformations transformation)
{
    switch (int(transformation)) {
    case QImageIOHandler::TransformationNone:
        return {0, nullptr};
    case QImageIOHandler::TransformationMirror:
        return {0, QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal")};
    case QImageIOHandler::TransformationFlip:
        return {0, QT_TRANSLATE_NOOP("Tiltmend", ", Mirror vertical")};
    case QImageIOHandler::TransformationRotate180:
        return {180, nullptr};
    case QImageIOHandler::TransformationRotate90:
        return {90, nullptr};
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return {0, QT_TRANSLATE_NOOP("Tiltmend", ", Mirror horizontal, rotate 90 degrees")};
    case QImageIOHandler::TransformationFlipAndRotate90:
        return {0, QT_TRANSLATE_NOOP("Tiltmend", ", Mirror vertical, rotate 90 degrees")};
    case QImageIOHandler::TransformationRotate270:
        return {270, nullptr};
    default:
        return {0, nullptr};
    }
}

namespace {

// What a viewer does to the stored pixels for each EXIF value, as a matrix on
// image coordinates (x to the right, y down): a b / c d.
struct Matrix
{
    int a, b, c, d;
    bool operator==(const Matrix &o) const { return a == o.a && b == o.b && c == o.c && d == o.d; }
    Matrix operator*(const Matrix &o) const
    {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
    }
};

const Matrix viewerTransform[9] = {
    {1, 0, 0, 1},   // (no value)
    {1, 0, 0, 1},   // 1 upright
    {-1, 0, 0, 1},  // 2 mirror horizontal
    {-1, 0, 0, -1}, // 3 rotate 180
    {1, 0, 0, -1},  // 4 mirror vertical
    {0, 1, 1, 0},   // 5 transpose
    {0, -1, 1, 0},  // 6 rotate 90 clockwise
    {0, -1, -1, 0}, // 7 transverse
    {0, 1, -1, 0},  // 8 rotate 270 clockwise
};

Matrix clockwise(int angle)
{
    Matrix turn = viewerTransform[1];
    for (int a = 0; a < ((angle / 90) % 4 + 4) % 4; ++a)
        turn = viewerTransform[6] * turn;
    return turn;
}

} // namespace

quint16 orientationAfterQuarterTurn(quint16 value, int angle)
{
    if (!isMirroredOrientation(value))
        return 1;
    // Shown before: V·P. Pixels turned: R·P. Wanted: R·V·P = V'·R·P, so V' = R·V·R⁻¹.
    const Matrix wanted = clockwise(angle) * viewerTransform[value] * clockwise(360 - angle);
    for (quint16 candidate = 1; candidate <= 8; ++candidate)
        if (viewerTransform[candidate] == wanted)
            return candidate;
    return 1;
}
