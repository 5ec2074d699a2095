// SPDX-License-Identifier: GPL-3.0-or-later
// Deciding how far each photo must be turned.

#include "metadata/assessment.h"

#include "metadata/exifreader.h"
#include "metadata/imagereading.h"
#include "metadata/orientation.h"
#include "metadata/photofile.h"

namespace {

// Works on the copy assessPhoto() has begun, so `exifCode`, `invalidValue` and `readFromDisk`
// reach the caller with the image reader's verdict.
Assessment withImageReader(const QString &path, qintptr openFile, Assessment assessment)
{
    assessment.fellBack = true;
    const ImageReading reading = readImage(path, openFile);
    if (!reading.read) {
        assessment.kind = reading.unsupported ? Assessment::NotJpeg : Assessment::ReaderFailed;
        assessment.error = reading.error;
        return assessment;
    }
    if (reading.format != QLatin1String("jpeg")) {
        assessment.kind = Assessment::NotJpeg;
        assessment.format = reading.format.toUpper();
        return assessment;
    }
    // Replaces the EXIF value, so that transformFor() works from the orientation the image reader
    // applied.
    assessment.value = orientationOfTransformation(reading.transformation);
    const TransformationRule rule = transformationRule(reading.transformation);
    assessment.angle = rule.angle;
    assessment.description = rule.description;
    // The description doubles as the sign of a mirror: a rule without one is a plain turn.
    assessment.kind = rule.description ? Assessment::ReaderMirrored : Assessment::Turn;
    return assessment;
}

} // namespace

Assessment assessPhoto(const QString &path)
{
    return assessPhoto(path, -1);
}

Assessment assessPhoto(const QString &path, qintptr openFile, qint64 size)
{
    Assessment assessment;
    int code = ExifOk;
    ExifRecord record;
    {
        // The block ends this PhotoFile before withImageReader() reads the same photo again.
        PhotoFile photo(path, openFile, size);
        if (!photo.isOpen()) {
            assessment.kind = Assessment::Unreadable;
            assessment.error = photo.errorString();
            return assessment;
        }
        bool intact = true;
        code = photo.readExif(record, intact);
        assessment.readFromDisk = photo.waitedForDisk();
        // Tested before `code` and `record` are used: what was parsed from a file that changed
        // meanwhile means nothing.
        if (!intact) {
            assessment.kind = Assessment::ChangedWhileRead;
            return assessment;
        }
    }
    assessment.value = record.orientation;
    // An entry in an unusual form decides only when no other entry gave a value. It must be caught
    // here, before the missing value could send the photo to the image reader.
    if (code == ExifOk && record.orientation == 0 && record.orientationUnusual) {
        assessment.kind = Assessment::UnusualForm;
        return assessment;
    }
    const OrientationRule rule = orientationRule(record.orientation);
    if (code != ExifOk || rule.kind == OrientationRule::AskFallback) {
        // Keeps why the image reader was asked. A parse that failed leaves its code and an
        // `invalidValue` of 0; one that succeeded leaves code 0 and the value found, which is 0
        // when there was none.
        assessment.exifCode = code == ExifOk ? 0 : code;
        if (code == ExifOk)
            assessment.invalidValue = record.orientation;
        return withImageReader(path, openFile, assessment);
    }
    assessment.angle = rule.angle;
    assessment.description = rule.description;
    switch (rule.kind) {
    case OrientationRule::Mirrored:
        assessment.kind = Assessment::Mirrored;
        break;
    case OrientationRule::Unknown:
        assessment.kind = Assessment::UnknownValue;
        break;
    default:
        assessment.kind = Assessment::Turn;
        break;
    }
    return assessment;
}

// A kind not listed here counts as one that can be turned, so a new kind of failure must be added
// to the list.
bool cannotBeTurned(const Assessment &assessment)
{
    switch (assessment.kind) {
    case Assessment::Unreadable:
    case Assessment::ChangedWhileRead:
    case Assessment::UnusualForm:
    case Assessment::ReaderFailed:
    case Assessment::NotJpeg:
        return true;
    default:
        return false;
    }
}

Transform transformFor(const Assessment &assessment, bool fixMirrored)
{
    switch (assessment.kind) {
    case Assessment::Turn:
        return Transform(assessment.angle);
    case Assessment::Mirrored:
    case Assessment::ReaderMirrored:
        // A mirrored photo needs more than `angle` can say, so the transform comes from `value`.
        return fixMirrored ? uprightTransform(assessment.value) : Transform();
    default:
        return Transform();
    }
}
