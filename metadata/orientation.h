// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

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

/// A lossless change of a photo's stored pixels: a clockwise quarter turn,
/// after a horizontal mirror when `mirror` is set. The four mirrored forms are
/// jpegtran's -flip horizontal (0), -flip vertical (180), -transpose (270) and
/// -transverse (90).
struct Transform
{
    Transform(int clockwise = 0, bool mirrorFirst = false) : angle(clockwise), mirror(mirrorFirst)
    {
    }
    bool isNone() const { return angle == 0 && !mirror; }
    /// Whether width and height trade places.
    bool swapsSides() const { return angle == 90 || angle == 270; }
    bool operator==(const Transform &o) const { return angle == o.angle && mirror == o.mirror; }
    bool operator!=(const Transform &o) const { return !(*this == o); }

    int angle;
    bool mirror;
};

/// What makes a photo with EXIF orientation `value` upright: a turn, or for
/// the mirrored values a mirror and a turn; none for 1 and unknown values.
Transform uprightTransform(quint16 value);

/// The rule for an EXIF orientation value (0 stands for a missing tag).
OrientationRule orientationRule(quint16 value);

/// The image reader's answer: the clockwise angle, or a mirroring described.
struct TransformationRule
{
    int angle;
    const char *description; ///< translatable in the context "Tiltmend"; null for none
};

/// The rule for the image reader's transformation (QImageIOHandler's
/// Transformations, as a number); those outside the eight give 0 without a
/// description.
TransformationRule transformationRule(int transformation);

/// The orientation value a photo with EXIF `value` must be given when its
/// stored pixels are turned by hand `angle` degrees clockwise, so that every
/// viewer shows it as before, turned: a mirrored value stays a mirror (the one
/// that mirrors the turned pixels alike); any other becomes 1.
quint16 orientationAfterQuarterTurn(quint16 value, int angle);

/// An EXIF orientation value and what it asks of viewers, in words
/// ("orientation 6: viewers turn it 90° clockwise").
QString orientationInWords(quint16 value);

/// Whether an EXIF orientation value asks viewers to mirror the photo.
bool isMirroredOrientation(quint16 value);

/// The EXIF value for Qt's image reader's answer (its Transformations, as a
/// number); 0 for none or upright.
quint16 orientationOfTransformation(int transformation);

Q_DECLARE_METATYPE(Transform)
