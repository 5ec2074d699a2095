// The window's words for what came of a photo's turn (the lines of its panes),
// its count of turned and failed photos, and its claims on the photos of a run.

#include <QDir>
#include <QFileInfo>

#include "app/textformat.h"
#include "app/tiltmend.h"
#include "ui_tiltmend.h"

namespace {

/// A tool's words as rich text.
QString quoted(const QString &words)
{
    return words.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString decoded(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

QString Tiltmend::notRotatedText(const TurnNote &note) const
{
    switch (note.reason) {
    case TurnNote::Unreadable:
        return blackText(tr("Not rotated: %1 cannot be read (%2).").arg(note.path, note.text));
    case TurnNote::HardLinks:
        return blackText(tr("Not rotated: %1 has other hard links, which would keep the photo "
                            "unturned.")
                             .arg(note.path));
    case TurnNote::ReadOnly:
        return blackText(tr("Not rotated: %1 is read-only.").arg(note.path));
    case TurnNote::ForeignOwner:
        return blackText(tr("Not rotated: %1 belongs to another user or group, which a turned copy "
                            "could not keep.")
                             .arg(note.path));
    case TurnNote::NoWorkFile:
        return blackText(
            tr("Not rotated: cannot create a temporary file in the folder of %1.").arg(note.path));
    case TurnNote::TrailerNotKept:
        return blackText(tr("Not rotated: %1 carries data after its image that could not be kept: "
                            "%2.")
                             .arg(note.path, note.text));
    case TurnNote::NotStarted:
        // A tool that is missing was named already.
        return note.text.isEmpty()
                   ? QString()
                   : blackText(
                         tr("Not rotated: jpegtran could not be started (%1).").arg(note.text));
    case TurnNote::Crashed:
        return tr("Not rotated, jpegtran crashed");
    case TurnNote::Incomplete:
        return blackText(tr("Not rotated: %1 is incomplete or damaged, so it is left as it is. "
                            "jpegtran says: %2")
                             .arg(note.path, quoted(note.text)));
    case TurnNote::JpegtranFailed:
        return tr("Oops, jpegtran says: Failure") +
               (note.text.isEmpty() ? QString() : QStringLiteral("<br>") + quoted(note.text));
    case TurnNote::ResetNotDone:
        return blackText(
            tr("Not rotated: the orientation of %1 could not be reset, so the photo is "
               "left as it was.")
                .arg(note.path));
    case TurnNote::NotReplaced:
        return blackText(tr("Rotating %1 succeeded but the photo could not be replaced; it is "
                            "unchanged.")
                             .arg(note.path));
    case TurnNote::PropertiesNotKept:
        return blackText(tr("Not rotated: the turned copy of %1 could not be given its owner, "
                            "permissions or attributes, so the photo is left as it was.")
                             .arg(note.path));
    case TurnNote::Changed:
        return changedMessage(note.path);
    case TurnNote::RestoreFailed:
        return blackText(tr("Rotating %1 succeeded but restoring original filename %2 failed; the "
                            "photo is unchanged.")
                             .arg(note.path, note.text));
    case TurnNote::CopyFailed:
        return blackText(tr("Failed to create %1 to rotate file with unicode/international "
                            "characters in name.")
                             .arg(note.path));
    case TurnNote::NotRegular:
        return blackText(tr("Not rotated: %1 is not a regular file.").arg(note.path));
    case TurnNote::NameNotRepresentable:
        return blackText(
            tr("Not rotated: %1 has a name that cannot be represented in this system's "
               "character set; rename it to turn it.")
                .arg(note.path));
    case TurnNote::NoReason:
        break;
    }
    return QString();
}

void Tiltmend::showNote(const TurnNote &note)
{
    switch (note.kind) {
    case TurnNote::Rotating:
        reportRotation(note.path, note.number, false);
        break;
    case TurnNote::RetryingOnCopy:
        appendOutput(
            greyText(tr("<br><b>Unicode/international characters in file name</b> %2<br>To "
                        "complete operation, renaming file temporarily to <br>%1")
                         .arg(note.path, QDir::toNativeSeparators(note.text))));
        break;
    case TurnNote::ToolMissing:
        appendOutput(tr("Couldn't find %1").arg(note.path), true, false);
        break;
    case TurnNote::Warned:
        appendOutput(
            greyText(tr("Done: %1; jpegtran says: Warning (return code 2).").arg(note.path) +
                     QLatin1Char(' ') + note.text.toHtmlEscaped()));
        break;
    case TurnNote::ImperfectAdvice:
        appendOutput(tr("This error is due to non-standard metadata."));
        appendOutput(tr("Uncheck the option \"%1\" in Preferences to rotate also files with such "
                        "metadata.")
                         .arg(perfectOptionLabel));
        break;
    case TurnNote::ResetFailed:
        appendOutput(tr("Failed clearing orientation tag."));
        break;
    case TurnNote::ResetTimedOut:
        appendOutput(tr("Failed clearing orientation tag (unable to detect successful finish)."));
        break;
    case TurnNote::ResetStartError:
        appendOutput(tr("Clear orientation start error  %1 ").arg(note.number));
        break;
    case TurnNote::FileTimeFailed:
        appendOutput(tr("<br>Failed restoring file modification date from EXIF date field "
                        "for:<br>%1<br>This is likely because the file does not have a value in "
                        "the EXIF date field.")
                         .arg(note.path));
        break;
    case TurnNote::FileTimeMissing:
        appendOutput(note.text);
        appendOutput(tr("Couldn't restore file modification date"));
        break;
    case TurnNote::FileTimeStartError:
        appendOutput(tr("Timestamp restore start error  %1 ").arg(note.number));
        break;
    case TurnNote::Busy:
        appendOutput(greyText(tr("Skipped %1: another run is turning it.").arg(note.path)));
        break;
    case TurnNote::NotRotated: {
        const QString text = notRotatedText(note);
        if (!text.isEmpty())
            appendOutput(text);
        ++failedInRun;
        ++failedTotal;
        break;
    }
    case TurnNote::Succeeded:
        appendToDetailedWidget(tr("Done with success."));
        break;
    case TurnNote::Detail:
        appendToDetailedWidget(note.text);
        break;
    case TurnNote::ToolOutput:
        appendToDetailedWidget(decoded(note.text) + QStringLiteral("<span style='color:#333'>") +
                               decoded(note.extra) + QStringLiteral("</span>"));
        break;
    case TurnNote::Exiv2Output:
        appendOutputDetailed(note.text, false);
        break;
    case TurnNote::OrientationCleared:
        appendOutputDetailed(QStringLiteral("<br>") + note.path + QLatin1Char(' ') +
                                 tr("Cleared orientation"),
                             note.number == 1);
        break;
    case TurnNote::FileTimeSet:
        appendOutputDetailed(note.path + QLatin1Char(' ') +
                                 tr("Restored file date to EXIF date value: %1").arg(note.text),
                             true);
        break;
    }
}

void Tiltmend::showOutcome(const TurnOutcome &outcome)
{
    for (const TurnNote &note : outcome.notes)
        showNote(note);
    if (outcome.result == TurnOutcome::Turned)
        countRotation();
}

void Tiltmend::countRotation()
{
    ++rotatedTotal;
    ui->counter->setText(QString::number(rotatedTotal));
    ++rotatedInRun;
}

void Tiltmend::reportRotation(const QString &filePath, int angle, bool dryRun)
{
    const QString shown = QDir::toNativeSeparators(relativeDisplayPath(filePath));
    const bool clockwise = angle == 90 || angle == 180;
    appendOutput(QStringLiteral("<br><span style='color:#393'>Rotating %2° <span "
                                "style='font-size:4em;'>%5</span><br>%3 %4</span>")
                     .replace(QStringLiteral("%2"),
                              clockwise ? QString::number(angle) : QStringLiteral("90"))
                     .replace(QStringLiteral("%5"), clockwise ? QStringLiteral("\u293E CW")
                                                              : QStringLiteral("\u293F CCW"))
                     .replace(QStringLiteral("%4"), dryRun ? tr(" (dry run)") : QString())
                     .replace(QStringLiteral("%3"), shown));
    appendToDetailedWidget(
        QStringLiteral("<br>%1 Rotating %2° %3").arg(timeOfDay(), QString::number(angle), shown));
}

QString Tiltmend::relativeDisplayPath(const QString &filePath) const
{
    const QString folder = QDir::fromNativeSeparators(ui->directoryComboBox->currentText());
    const QString path = QDir::fromNativeSeparators(filePath);
    if (folder.isEmpty() || !path.startsWith(folder))
        return filePath;
    QString rest = path.mid(folder.size());
    if (rest.startsWith(QLatin1Char('/')))
        return rest.mid(1);
    // A sibling folder that merely starts with the same letters is not inside it.
    return folder.endsWith(QLatin1Char('/')) ? rest : filePath;
}

void Tiltmend::reportNotRotated(const QString &message)
{
    appendOutput(message);
    ++failedInRun;
    ++failedTotal;
}

QString Tiltmend::changedMessage(const QString &photoPath) const
{
    return blackText(tr("Not rotated: %1 changed while it was being turned, so it is left as it is "
                        "now.")
                         .arg(photoPath));
}

std::shared_ptr<PhotoClaim> Tiltmend::claimPhoto(const QString &filePath)
{
    const QString known = QFileInfo(filePath).canonicalFilePath();
    if (!known.isEmpty() && claims.contains(known))
        return claims.value(known);
    auto claim = std::make_shared<PhotoClaim>(filePath);
    switch (claim->status()) {
    case PhotoClaim::Status::Claimed:
        claims.insert(claim->realPath(), claim);
        return claim;
    case PhotoClaim::Status::Busy:
        showNote({TurnNote::Busy, filePath, QString(), QString(), 0, TurnNote::NoReason});
        return nullptr;
    case PhotoClaim::Status::Unreadable:
        break;
    }
    showNote(
        {TurnNote::NotRotated, filePath, claim->errorText(), QString(), 0, TurnNote::Unreadable});
    return nullptr;
}

void Tiltmend::releaseClaim(const QString &realPath)
{
    claims.remove(realPath);
}
