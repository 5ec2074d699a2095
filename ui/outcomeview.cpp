// The window's side of a run's words: the panes they go to, and the counts of
// turned and failed photos.

#include <QDir>
#include <QFileInfo>
#include <QTextDocumentFragment>

#include "app/tiltmend.h"
#include "settings/options.h"
#include "ui_tiltmend.h"

void Tiltmend::writeOutput(const QString &message, bool checkDuplicate, bool plainNoNewline)
{
    appendOutput(message, checkDuplicate, plainNoNewline);
}

void Tiltmend::writeDetailed(const QString &message, bool checkDuplicate)
{
    appendOutputDetailed(message, checkDuplicate);
}

void Tiltmend::writeDetailedLine(const QString &message)
{
    appendToDetailedWidget(message);
}

RunWords &Tiltmend::runWords()
{
    words.setFolder(ui->directoryComboBox->currentText());
    words.setPerfectLabel(perfectOptionLabel);
    return words;
}

void Tiltmend::showNote(const TurnNote &note)
{
    if (!runWords().note(note))
        return;
    ++failedTotal;
    if (!firstFailure.isEmpty())
        return;
    firstFailure = QTextDocumentFragment::fromHtml(runWords().notRotatedText(note)).toPlainText();
    const QString name = QFileInfo(note.path).fileName();
    if (!firstFailure.contains(name)) // jpegtran's words name no photo
        firstFailure = name + QStringLiteral(": ") + firstFailure;
}

void Tiltmend::showOutcome(const TurnOutcome &outcome)
{
    for (const TurnNote &note : outcome.notes)
        showNote(note);
    if (outcome.result == TurnOutcome::Turned)
        countRotation();
}

Transform Tiltmend::assessOrientation(const QString &filePath, bool progressDot)
{
    if (filePath.isEmpty())
        return Transform();
    return showAssessment(filePath, assessPhoto(filePath), progressDot,
                          readOption(SettingsKeys::fixMirroredOrientation));
}

Transform Tiltmend::showAssessment(const QString &filePath, const Assessment &assessment,
                                   bool progressDot, bool fixMirrored)
{
    bool failed = false;
    const Transform transform =
        runWords().assessment(filePath, assessment, fixMirrored, progressDot, &failed);
    if (failed) {
        ++failedTotal;
        if (firstFailure.isEmpty())
            firstFailure =
                QDir::toNativeSeparators(filePath) +
                (assessment.error.isEmpty() ? QString() : QStringLiteral(": ") + assessment.error);
    }
    return transform;
}

void Tiltmend::reportRotation(const QString &filePath, const Transform &transform, bool dryRun)
{
    runWords().rotation(filePath, transform, dryRun);
}

QString Tiltmend::relativeDisplayPath(const QString &filePath) const
{
    return ::relativeDisplayPath(ui->directoryComboBox->currentText(), filePath);
}

void Tiltmend::countRotation()
{
    ++rotatedTotal;
    ui->counter->setText(QString::number(rotatedTotal));
    ++rotatedInRun;
}
