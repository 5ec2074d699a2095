// The window's words for a photo's assessment.

#include "app/log.h"
#include "app/textformat.h"
#include "app/tiltmend.h"
#include "metadata/assessment.h"

// Puts the assessment of one photo into words for the window and gives back the angle to turn it
// by. The path goes through assessPhoto(), and its result to showAssessment(), which first notes a
// fallback and then answers by kind. Only the kind Turn yields an angle; an empty path and the
// other kinds yield 0, so 0 alone does not tell an upright photo from a failed one.
int Tiltmend::assessOrientation(const QString &filePath, bool progressDot)
{
    if (filePath.isEmpty())
        return 0;
    return showAssessment(filePath, assessPhoto(filePath), progressDot);
}

int Tiltmend::showAssessment(const QString &filePath, const Assessment &assessment,
                             bool progressDot)
{
    // Comes on top of the answer by kind: a photo may log an EXIF error here and still return its
    // angle below.
    if (assessment.fellBack) {
        appendProgressDot(progressDot);
        // A negative code means no error line; 0 is still reported. The path is filled in last, so
        // a percent sign in it is not taken for a place marker.
        if (assessment.exifCode >= 0)
            appendOutputDetailed(QStringLiteral("<br>") +
                                     tr("Orientation: Error parsing EXIF: code %1, %2")
                                         .arg(assessment.exifCode)
                                         .arg(filePath),
                                 true);
    }
    switch (assessment.kind) {
    case Assessment::Turn:
        return assessment.angle;
    case Assessment::Mirrored:
        appendOutput(
            tr("File %1 has unusual orientation value %2 %3. If you need Tiltmend to "
               "rotate this orientation too, please contact us by clicking the Feedback "
               "button.")
                .arg(filePath, QString::number(assessment.value), tr(assessment.description)));
        break;
    case Assessment::UnknownValue:
        appendOutput(tr("File %1 has unknown orientation value %2 and is possibly corrupt. Please "
                        "contact us by clicking the Feedback button. We will likely need you to "
                        "send this image as a sample to diagnose what went wrong.")
                         .arg(filePath, QString::number(assessment.value)));
        break;
    case Assessment::UnusualForm:
        reportNotRotated(blackText(tr("Not rotated: %1 stores its orientation in an unusual form, "
                                      "which Tiltmend does not change.")
                                       .arg(filePath)));
        break;
    case Assessment::Unreadable:
        qCDebug(lcTiltmend) << "fail orientation" << filePath;
        reportNotRotated(
            blackText(tr("Not rotated: %1 cannot be read (%2).").arg(filePath, assessment.error)));
        break;
    case Assessment::ChangedWhileRead:
        reportNotRotated(blackText(tr("Not rotated: %1 changed while it was read.").arg(filePath)));
        break;
    case Assessment::ReaderFailed:
        qCDebug(lcTiltmend) << "fail orientation file read 2" << filePath;
        appendOutput(QStringLiteral("%1; %2").arg(assessment.error, filePath));
        break;
    case Assessment::ReaderMirrored:
        appendOutput(tr("File %1 has unusual orientation value <b>%2</b>. If you expected these "
                        "operations to happen, please contact us by clicking the Feedback button.")
                         .arg(filePath, tr(assessment.description)));
        break;
    }
    return 0;
}

// Leaves the duplicate check off: successive dots are the same text, and every one after the first
// would be dropped.
void Tiltmend::appendProgressDot(bool show)
{
    if (show)
        appendOutput(QStringLiteral(". "), false, true);
}
