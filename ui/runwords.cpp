// The words of a run, the same for the window and the console: what each
// photo's assessment and turn come to, as the lines of the main and the
// detailed output.

#include "ui/runwords.h"

#include <QDir>

#include "app/links.h"
#include "app/log.h"
#include "app/textformat.h"
#include "settings/options.h"

namespace {

/// A tool's words as rich text.
QString quoted(const QString &words)
{
    // Escaping comes first: the other way round, the break tags would be escaped too and show as
    // letters.
    return words.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString decoded(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

// Leaves both of the sink's switches off; messages that need one, such as a missing tool's and the
// progress dot, call the sink directly.
void RunWords::write(const QString &message)
{
    sink.writeOutput(message, false, false);
}

// Raises the caller's flag but never clears it, so one flag can serve several photos; null is
// allowed. The words go through writeRefusal() and so read as a forecast in a dry run, where the
// flag is raised all the same.
void RunWords::failure(bool *failed, const QString &message)
{
    writeRefusal(message);
    if (failed)
        *failed = true;
}

void RunWords::writeRefusal(const QString &message)
{
    if (!dryRun) {
        write(message);
        return;
    }
    QString foreseen = message;
    // The phrase is found by its translation, so a message must contain the translation of exactly
    // "Not rotated:", colon included. "Not rotated: a.jpg is read-only." becomes "Would not be
    // rotated: a.jpg is read-only."; a text without the phrase, such as "Not rotated, jpegtran
    // crashed:", goes out unchanged.
    write(foreseen.replace(tr("Not rotated:"), tr("Would not be rotated:")));
}

// Starts in lower case and has no full stop because it is set into other sentences; assessment()
// raises the first letter where it opens one.
QString RunWords::feedbackHint() const
{
    return forConsole ? tr("please contact us at %1").arg(QLatin1String(Links::feedbackPage))
                      : tr("please contact us by clicking the Feedback button");
}

QString RunWords::changedMessage(const QString &photoPath) const
{
    return blackText(tr("Not rotated: %1 changed while it was being turned, so it is left as it is "
                        "now.")
                         .arg(photoPath));
}

// An empty result means that there is nothing to write, not that the photo was turned: note()
// counts the failure all the same. What `note.text` holds depends on the reason: jpegtran's words
// for Incomplete, the original file name for RestoreFailed.
QString RunWords::notRotatedText(const TurnNote &note) const
{
    switch (note.reason) {
    case TurnNote::Unreadable:
        // One arg() call fills both places in a single pass, so a photo named "a%2.jpg" keeps its
        // name. With two calls in a row, the second would put the error into the name.
        return blackText(
            tr("Not rotated: %1 cannot be read (%2).").arg(shownPath(note.path), note.text));
    case TurnNote::HardLinks:
        return blackText(tr("Not rotated: %1 has other hard links, which would keep the photo "
                            "unturned.")
                             .arg(shownPath(note.path)));
    case TurnNote::ReadOnly:
        return blackText(tr("Not rotated: %1 is read-only.").arg(shownPath(note.path)));
    case TurnNote::ForeignOwner:
        return blackText(tr("Not rotated: %1 belongs to another user or group, which a turned copy "
                            "could not keep.")
                             .arg(shownPath(note.path)));
    case TurnNote::NoWorkFile:
        return blackText(tr("Not rotated: cannot create a temporary file in the folder of %1.")
                             .arg(shownPath(note.path)));
    case TurnNote::TrailerNotKept:
        return blackText(tr("Not rotated: %1 carries data after its image that could not be kept: "
                            "%2.")
                             .arg(shownPath(note.path), note.text));
    case TurnNote::NotStarted:
        // A tool that is missing was named already.
        return note.text.isEmpty()
                   ? QString()
                   : blackText(tr("Not rotated: jpegtran could not be started for %1 (%2).")
                                   .arg(shownPath(note.path), note.text));
    case TurnNote::Crashed:
        return blackText(
            tr("Not rotated, jpegtran crashed: %1 is left as it was.").arg(shownPath(note.path)));
    case TurnNote::Incomplete:
        return blackText(tr("Not rotated: %1 is incomplete or damaged, so it is left as it is. "
                            "jpegtran says: %2")
                             .arg(shownPath(note.path), quoted(note.text)));
    case TurnNote::JpegtranFailed:
        return blackText(
            tr("Oops, jpegtran says: Failure") +
            (note.text.isEmpty() ? QString() : QStringLiteral("<br>") + quoted(note.text)));
    case TurnNote::ResetNotDone:
        return blackText(
            tr("Not rotated: the orientation of %1 could not be reset, so the photo is "
               "left as it was.")
                .arg(shownPath(note.path)));
    case TurnNote::NotReplaced:
        return blackText(tr("Rotating %1 succeeded but the photo could not be replaced; it is "
                            "unchanged.")
                             .arg(shownPath(note.path)));
    case TurnNote::InUse:
        return blackText(tr("Not rotated: %1 is open in another program that does not let it be "
                            "replaced; it is unchanged. Close it there and run again.")
                             .arg(shownPath(note.path)));
    case TurnNote::PropertiesNotKept:
        return blackText(tr("Not rotated: the turned copy of %1 could not be given its owner, "
                            "permissions or attributes, so the photo is left as it was.")
                             .arg(shownPath(note.path)));
    case TurnNote::Changed:
        return changedMessage(note.path);
    case TurnNote::RestoreFailed:
        return blackText(tr("Rotating %1 succeeded but restoring original filename %2 failed; the "
                            "photo is unchanged.")
                             .arg(shownPath(note.path), note.text));
    case TurnNote::CopyFailed:
        return blackText(tr("Failed to create %1 to rotate file with unicode/international "
                            "characters in name.")
                             .arg(shownPath(note.path)));
    case TurnNote::NotRegular:
        return blackText(tr("Not rotated: %1 is not a regular file.").arg(shownPath(note.path)));
    case TurnNote::NoEndMarker:
        return blackText(tr("Not rotated: %1 is incomplete: its image data has no end marker.")
                             .arg(shownPath(note.path)));
    case TurnNote::NameNotRepresentable:
        return blackText(
            tr("Not rotated: %1 has a name that cannot be represented in this system's "
               "character set; rename it to turn it.")
                .arg(shownPath(note.path)));
    case TurnNote::NoReason:
        break;
    }
    return QString();
}

// Writes one note to the main or the detailed output and returns whether it counts as a failure.
// Only NotRotated does: a warning, a skipped link, a busy photo or a failed later step such as
// ResetFailed is written and returns false.
bool RunWords::note(const TurnNote &note)
{
    switch (note.kind) {
    case TurnNote::Rotating:
    case TurnNote::Mirroring:
        rotation(note.path, Transform(note.number, note.kind == TurnNote::Mirroring), false);
        break;
    case TurnNote::RetryingOnCopy:
        // The places stand out of order: %2, shown first, is the original name from `note.text`,
        // and %1 the temporary one from `note.path`. A translation may move them but must keep
        // their numbers.
        write(greyText(tr("<br><b>Unicode/international characters in file name</b> %2<br>To "
                          "complete operation, renaming file temporarily to <br>%1")
                           .arg(shownPath(note.path), QDir::toNativeSeparators(note.text))));
        break;
    case TurnNote::ToolMissing:
        sink.writeOutput(blackText(tr("Couldn't find %1").arg(shownPath(note.path))), true, false);
        break;
    case TurnNote::Warned:
        write(greyText(
            tr("Done: %1; jpegtran says: Warning (return code 2).").arg(shownPath(note.path)) +
            QLatin1Char(' ') + note.text.toHtmlEscaped()));
        break;
    case TurnNote::ImperfectAdvice:
        write(tr("This error is due to non-standard metadata."));
        if (forConsole)
            write(
                tr("Set \"perfect\" to false in %1 (the option \"%2\" in Preferences) to "
                   "rotate also files with such metadata.")
                    .arg(QDir::toNativeSeparators(OptionsStore().fileName()), perfectOptionLabel));
        else
            write(tr("Uncheck the option \"%1\" in Preferences to rotate also files with such "
                     "metadata.")
                      .arg(perfectOptionLabel));
        break;
    case TurnNote::ResetFailed:
        write(blackText(tr("Failed clearing orientation tag.")));
        break;
    case TurnNote::ResetTimedOut:
        write(
            blackText(tr("Failed clearing orientation tag (unable to detect successful finish).")));
        break;
    case TurnNote::ResetStartError:
        write(blackText(tr("Clear orientation start error  %1 ").arg(note.number)));
        break;
    case TurnNote::FileTimeFailed:
        write(tr("<br>Failed restoring file modification date from EXIF date field "
                 "for:<br>%1<br>This is likely because the file does not have a value in "
                 "the EXIF date field.")
                  .arg(shownPath(note.path)));
        break;
    case TurnNote::FileTimeMissing:
        write(note.text);
        write(blackText(tr("Couldn't restore file modification date")));
        break;
    case TurnNote::FileTimeStartError:
        write(blackText(tr("Timestamp restore start error  %1 ").arg(note.number)));
        break;
    case TurnNote::Busy:
        // Uses write() and not writeRefusal(), since the two wordings differ in more than their
        // opening phrase.
        write(greyText(
            dryRun
                ? tr("Would not be rotated: another run is turning %1.").arg(shownPath(note.path))
                : tr("Skipped %1: another run is turning it.").arg(shownPath(note.path))));
        break;
    case TurnNote::NotRotated: {
        const QString text = notRotatedText(note);
        if (!text.isEmpty())
            writeRefusal(text);
        // Holds without words too: when NotStarted comes with no text, the photo is still unturned
        // and has to be counted.
        return true;
    }
    case TurnNote::LinkSkipped:
        sink.writeDetailedLine(
            tr("Skipped %1: a symbolic link, which may lead out of the folder; give the link "
               "itself to turn its photo.")
                .arg(shownPath(note.path)));
        break;
    case TurnNote::Succeeded:
        sink.writeDetailedLine(tr("Done with success."));
        break;
    case TurnNote::Detail:
        sink.writeDetailedLine(note.text);
        break;
    case TurnNote::ToolOutput:
        sink.writeDetailedLine(decoded(note.text) + QStringLiteral("<span style='color:#333'>") +
                               decoded(note.extra) + QStringLiteral("</span>"));
        break;
    case TurnNote::Exiv2Output:
        sink.writeDetailed(note.text, false);
        break;
    case TurnNote::OrientationCleared:
        sink.writeDetailed(QStringLiteral("<br>") + shownPath(note.path) + QLatin1Char(' ') +
                               tr("Cleared orientation"),
                           note.number == 1);
        break;
    case TurnNote::FileTimeKept:
        // An empty `note.text` means that the photo has no date; otherwise it is the value that
        // could not be taken for one. That value comes out of the photo, so it is escaped.
        sink.writeDetailedLine(
            note.text.isEmpty()
                ? tr("%1: no date in the photo; its file time is the time of the turn")
                      .arg(shownPath(note.path))
                : tr("%1: the photo's date \"%2\" is no date; its file time is the time of the "
                     "turn")
                      .arg(shownPath(note.path), note.text.toHtmlEscaped()));
        break;
    case TurnNote::FileTimeSet:
        sink.writeDetailed(shownPath(note.path) + QLatin1Char(' ') +
                               tr("Restored file date to EXIF date value: %1").arg(note.text),
                           true);
        break;
    }
    return false;
}

// Writes the notes in list order and returns how many count as failures: Rotating then NotRotated
// gives 1, Rotating then Succeeded gives 0.
int RunWords::outcome(const TurnOutcome &outcome)
{
    int failures = 0;
    for (const TurnNote &each : outcome.notes)
        failures += note(each) ? 1 : 0;
    return failures;
}

// Announces a turn in both outputs, with the path relative to the current folder if the photo lies
// inside it. `wouldBe` marks only the main output as a dry run; the detailed line carries the time
// of day.
void RunWords::rotation(const QString &filePath, const Transform &transform, bool wouldBe)
{
    const QString shown = shownPath(relativeDisplayPath(currentFolder, filePath));
    if (transform.mirror) {
        const QString what = mirroringText(transform.angle);
        write(QStringLiteral("<br><span style='color:#393'>%1<br>%2%3</span>")
                  .arg(what, shown, wouldBe ? tr(" (dry run)") : QString()));
        sink.writeDetailedLine(QStringLiteral("<br>%1 %2 %3").arg(timeOfDay(), what, shown));
        return;
    }
    const int angle = transform.angle;
    // The main output names the shorter way round: 270 is shown as 90° with the counter-clockwise
    // arrow, while 90 and 180 keep their number and the clockwise one. The detailed line below
    // still says 270°.
    const bool clockwise = angle == 90 || angle == 180;
    // The file name is filled in last, so that a name containing "%4" or "%5" stays whole: no
    // later replacement runs over it.
    write(QStringLiteral("<br><span style='color:#393'>Rotating %2° <span "
                         "style='font-size:4em;'>%5</span><br>%3 %4</span>")
              .replace(QStringLiteral("%2"),
                       clockwise ? QString::number(angle) : QStringLiteral("90"))
              .replace(QStringLiteral("%5"),
                       clockwise ? QStringLiteral("\u293E CW") : QStringLiteral("\u293F CCW"))
              .replace(QStringLiteral("%4"), wouldBe ? tr(" (dry run)") : QString())
              .replace(QStringLiteral("%3"), shown));
    sink.writeDetailedLine(
        QStringLiteral("<br>%1 Rotating %2° %3").arg(timeOfDay(), QString::number(angle), shown));
}

// The words fit a left-right mirroring followed by a clockwise turn by `angle`. With 90, which
// takes the default, the top-left corner goes to the top right and on to the bottom right, while
// the top-right corner ends where it began: a mirroring across the diagonal through the top right.
QString RunWords::mirroringText(int angle)
{
    switch (angle) {
    case 0:
        return tr("Flipping horizontally");
    case 180:
        return tr("Flipping vertically");
    case 270:
        return tr("Mirroring across the top-left to bottom-right diagonal");
    default:
        return tr("Mirroring across the top-right to bottom-left diagonal");
    }
}

// Returns the part of `filePath` below the folder, or `filePath` as given when the folder is empty
// or does not contain it. The comparison is case-sensitive, so a folder spelt in another case
// yields the full path.
QString relativeDisplayPath(const QString &folderShown, const QString &filePath)
{
    const QString folder = QDir::fromNativeSeparators(folderShown);
    const QString path = QDir::fromNativeSeparators(filePath);
    if (folder.isEmpty() || !path.startsWith(folder))
        return filePath;
    // With the folder "/pics", "/pics/a.jpg" leaves "/a.jpg" and gives "a.jpg", but "/pics2/a.jpg"
    // leaves "2/a.jpg" and gives the full path. A folder that ends in a slash, such as "/", has
    // used up the separator already, so the rest is the answer as it stands.
    QString rest = path.mid(folder.size());
    if (rest.startsWith(QLatin1Char('/')))
        return rest.mid(1);
    // A sibling folder that merely starts with the same letters is not inside it.
    return folder.endsWith(QLatin1Char('/')) ? rest : filePath;
}

// Returns the transform a photo needs, without announcing it; if there is none, writes the reason,
// where there is one, and returns an empty Transform. `failed` is raised for an unusual form, an
// unreadable photo and one that changed while it was read. Odd orientation values and a failed
// reader are written about but leave it as it was.
Transform RunWords::assessment(const QString &filePath, const Assessment &assessment,
                               bool fixMirrored, bool progressDot, bool *failed)
{
    // Comes before the transform is worked out, so the fallback is reported even for a photo that
    // is then turned. A negative `exifCode` gives no error line.
    if (assessment.fellBack) {
        if (progressDot)
            sink.writeOutput(QStringLiteral(". "), false, true);
        if (assessment.exifCode >= 0)
            sink.writeDetailed(QStringLiteral("<br>") +
                                   tr("Orientation: Error parsing EXIF: code %1, %2")
                                       .arg(assessment.exifCode)
                                       .arg(shownPath(filePath)),
                               true);
    }
    const Transform transform = transformFor(assessment, fixMirrored);
    // From here on nothing is turned and the cases only explain why. Mirrored gets this far when
    // transformFor() yields no transform for it.
    if (!transform.isNone())
        return transform;
    switch (assessment.kind) {
    case Assessment::Turn:
        break;
    case Assessment::Mirrored:
        write(tr("File %1 has unusual orientation value %2 %3. If you need Tiltmend to "
                 "rotate this orientation too, %4.")
                  .arg(shownPath(filePath), QString::number(assessment.value),
                       tr(assessment.description), feedbackHint()));
        break;
    case Assessment::UnknownValue:
        // The hint opens a sentence here, so "please contact us" becomes "Please contact us".
        // at(0) needs the hint, and so its translation, not to be empty.
        write(tr("File %1 has unknown orientation value %2 and is possibly corrupt. %3. We will "
                 "likely need you to send this image as a sample to diagnose what went wrong.")
                  .arg(shownPath(filePath), QString::number(assessment.value),
                       feedbackHint().replace(0, 1, feedbackHint().at(0).toUpper())));
        break;
    case Assessment::UnusualForm:
        failure(failed, blackText(tr("Not rotated: %1 stores its orientation in an unusual form, "
                                     "which Tiltmend does not change.")
                                      .arg(shownPath(filePath))));
        break;
    case Assessment::Unreadable:
        qCDebug(lcTiltmend) << "fail orientation" << filePath;
        failure(failed, blackText(tr("Not rotated: %1 cannot be read (%2).")
                                      .arg(shownPath(filePath), assessment.error)));
        break;
    case Assessment::ChangedWhileRead:
        failure(
            failed,
            blackText(tr("Not rotated: %1 changed while it was read.").arg(shownPath(filePath))));
        break;
    case Assessment::ReaderFailed:
        qCDebug(lcTiltmend) << "fail orientation file read 2" << filePath;
        write(QStringLiteral("%1; %2").arg(assessment.error, shownPath(filePath)));
        break;
    case Assessment::ReaderMirrored:
        write(tr("File %1 has unusual orientation value <b>%2</b>. If you expected these "
                 "operations to happen, %3.")
                  .arg(shownPath(filePath), tr(assessment.description), feedbackHint()));
        break;
    }
    return Transform();
}
