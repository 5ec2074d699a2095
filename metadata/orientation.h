#pragma once

#include <QImageIOHandler>

/// How the program answers one EXIF orientation value.
struct OrientationRule
{
    enum Kind
    {
        Turn,        ///< turn by `angle` (0 for upright)
        Mirrored,    ///< a mirroring the program does not do: report `description`, no turn
        AskFallback, ///< no usable value: let the image reader decide
        Unknown,     ///< a value the standard does not define
    };
    Kind kind;
    int angle;
    const char *description; ///< translatable in the context "Tiltmend"; null for none
};

/// The rule for an EXIF orientation value (0 stands for a missing tag).
OrientationRule orientationRule(quint16 value);

/// The image reader's answer: the clockwise angle, or a mirroring described.
struct TransformationRule
{
    int angle;
    const char *description; ///< translatable in the context "Tiltmend"; null for none
};

/// Transformations outside the eight give 0 without a description.
TransformationRule transformationRule(QImageIOHandler::Transformations transformation);
