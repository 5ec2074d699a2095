// Deciding how far each photo must be turned.

#include <exception>

#include <QImageReader>

#include "app/log.h"
#include "app/tiltmend.h"
#include "metadata/exifreader.h"
#include "metadata/orientation.h"
#include "metadata/photofile.h"

int Tiltmend::assessOrientation(const QString &filePath, bool progressDot)
{
    if (filePath.isEmpty())
        return 0;
    int code = ExifOk;
    ExifRecord record;
    {
        PhotoFile photo(filePath);
        if (!photo.isOpen()) {
            qCDebug(lcTiltmend) << "fail orientation" << filePath;
            reportNotRotated(
                tr("<span style='color:#000'>Not rotated: %1 cannot be read (%2).</span>")
                    .arg(filePath, photo.errorString()));
            return 0;
        }
        bool intact = true;
        try {
            code = photo.readExif(record, intact);
        } catch (const std::exception &) {
            appendProgressDot(progressDot);
            return assessOrientationWithImageReader(filePath);
        }
        if (!intact) {
            reportNotRotated(tr("<span style='color:#000'>Not rotated: %1 changed while it was "
                                "read.</span>")
                                 .arg(filePath));
            return 0;
        }
    }
    if (code == ExifOk && record.orientation == 0 && record.orientationUnusual) {
        reportNotRotated(tr("<span style='color:#000'>Not rotated: %1 stores its orientation in "
                            "an unusual form, which Tiltmend does not change.</span>")
                             .arg(filePath));
        return 0;
    }

    const OrientationRule rule = orientationRule(record.orientation);
    if (code != ExifOk || rule.kind == OrientationRule::AskFallback) {
        appendProgressDot(progressDot);
        appendOutputDetailed(QStringLiteral("<br>") +
                                 tr("Orientation: Error parsing EXIF: code %1, %2")
                                     .arg(code == ExifOk ? 0 : code)
                                     .arg(filePath),
                             true);
        return assessOrientationWithImageReader(filePath);
    }
    switch (rule.kind) {
    case OrientationRule::Turn:
        return rule.angle;
    case OrientationRule::Mirrored:
        appendOutput(tr("File %1 has unusual orientation value %2 %3. If you need Tiltmend to "
                        "rotate this orientation too, please contact us by clicking the Feedback "
                        "button.")
                         .arg(filePath, QString::number(record.orientation), tr(rule.description)));
        return 0;
    default:
        appendOutput(tr("File %1 has unknown orientation value %2 and is possibly corrupt. Please "
                        "contact us by clicking the Feedback button. We will likely need you to "
                        "send this image as a sample to diagnose what went wrong.")
                         .arg(filePath, QString::number(record.orientation)));
        return 0;
    }
}

int Tiltmend::assessOrientationWithImageReader(const QString &filePath)
{
    QImageReader reader(filePath);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (!reader.canRead())
            qCDebug(lcTiltmend) << "cant read";
        qCDebug(lcTiltmend) << "fail orientation file read 2" << filePath;
        appendOutput(QStringLiteral("%1; %2").arg(reader.errorString(), filePath));
        return 0;
    }
    const TransformationRule rule = transformationRule(reader.transformation());
    if (!rule.description)
        return rule.angle;
    appendOutput(tr("File %1 has unusual orientation value <b>%2</b>. If you expected these "
                    "operations to happen, please contact us by clicking the Feedback button.")
                     .arg(filePath, tr(rule.description)));
    return 0;
}

quint16 Tiltmend::storedOrientation(const QString &filePath)
{
    const PhotoFile photo(filePath);
    ExifRecord record;
    bool intact = false;
    if (photo.isOpen() && photo.readExif(record, intact) == ExifOk && intact &&
        record.orientation != 0)
        return record.orientation;
    // What viewers use where our reader finds no value.
    switch (int(QImageReader(filePath).transformation())) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return 0;
    }
}

void Tiltmend::appendProgressDot(bool show)
{
    if (show)
        appendOutput(QStringLiteral(". "), false, true);
}
