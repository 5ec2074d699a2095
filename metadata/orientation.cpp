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
