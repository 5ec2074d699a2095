// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a run, the same for the window and the console: what each
// photo's assessment and turn come to, as the lines of the main and the
// detailed output.

#include "session/runwords.h"

#include <QDir>

#include "session/links.h"
#include "session/log.h"
#include "session/platformwords.h"
#include "session/reasonwords.h"
#include "settings/options.h"

// Turns what is found about a photo and what a turn did to it into RunLine values for one sink.
// assessment() speaks before a turn: it reports why a photo is left, or returns the transform to
// apply. note() speaks of the turn itself and hands rotations and mirrorings to rotation().
// Refusals pass through writeRefusal(), which rewords them for a dry run. The folder, `dryRun` and
// `forConsole` steer the wording, so they have to be set before the lines of a run are written.
void RunWords::write(const RunLine &line)
{
    sink.add(line);
}

// `once` only marks the line; nothing here compares it with earlier ones, which is left to whoever
// takes the lines.
void RunWords::detail(const QString &text, bool once)
{
    sink.add(RunLine::detail(text).onlyOnce(once));
}

// `failed` may be null, and it is only ever set to true here, so the caller has to start it at
// false. `lastFailure` keeps the "Not rotated:" wording even in a dry run, because only the
// written line is reworded.
void RunWords::failure(bool *failed, const QString &message)
{
    lastFailure = message;
    writeRefusal(message);
    if (failed)
        *failed = true;
}

void RunWords::writeRefusal(const QString &message)
{
    if (!dryRun) {
        write(RunLine::failure(message));
        return;
    }
    // replace() changes the string in place, hence the copy. It searches for the translated
    // prefix, so a translation has to use the same words for "Not rotated:" alone and inside the
    // full messages; otherwise the line stays unchanged. "Not rotated: a.jpg is not a JPEG photo."
    // becomes "Would not be rotated: a.jpg is not a JPEG photo."
    QString foreseen = message;
    write(RunLine::failure(foreseen.replace(tr("Not rotated:"), tr("Would not be rotated:"))));
}

// Only NotRotated returns true. Kinds written as failure lines, such as ResetFailed or
// ToolMissing, still return false, since they do not by themselves mean that the photo was not
// rotated. The switch has no default: a new kind without a case here would write nothing and
// return false.
bool RunWords::note(const TurnNote &note)
{
    const QString shown = shownPath(note.path);
    switch (note.kind) {
    case TurnNote::Rotating:
    case TurnNote::Mirroring:
        // The note carries the angle in `number` and the mirroring in its kind; `wouldBe` is false
        // because a note tells of a real turn.
        rotation(note.path, Transform(note.number, note.kind == TurnNote::Mirroring), false);
        break;
    case TurnNote::MarkingUpright:
        write(RunLine::make(RunLine::Pane::Main, RunLine::Kind::Turned,
                            tr("\nMarked as upright: %1\n(its orientation value is 1 now; its "
                               "pixels are as they were)")
                                .arg(shown)));
        break;
    case TurnNote::RetryingOnCopy: {
        const QString heading = tr("Unicode/international characters in file name");
        // Giving all three values to one arg() call fills the markers in a single pass, so a "%2"
        // inside a file name is not taken for a marker.
        write(
            RunLine::notice(tr("\n%3 %2\nTo complete operation, renaming file temporarily to \n%1")
                                .arg(shown, QDir::toNativeSeparators(note.text), heading))
                .withStrong(heading));
        break;
    }
    case TurnNote::ToolMissing:
        // Several photos of a run can meet the same missing tool, so the line is marked to appear
        // once.
        write(RunLine::failure(tr("Couldn't find %1").arg(shown)).onlyOnce());
        break;
    case TurnNote::Warned:
        write(RunLine::notice(tr("Done: %1; jpegtran says: Warning (return code 2).").arg(shown) +
                              QLatin1Char(' ') + note.text));
        break;
    case TurnNote::ImperfectAdvice:
        // The advice follows as a second line: the console is pointed to the settings file, the
        // window to Preferences. Both name the option by a label translated when this object is
        // made, so a translator has to be installed before that.
        write(RunLine::plain(tr("This error is due to non-standard metadata.")));
        if (forConsole)
            write(RunLine::plain(
                tr("Set \"perfect\" to false in %1 (the option \"%2\" in Preferences) to "
                   "rotate also files with such metadata.")
                    .arg(QDir::toNativeSeparators(OptionsStore().fileName()), perfectOptionLabel)));
        else
            write(RunLine::plain(tr("Uncheck the option \"%1\" in Preferences to rotate also files "
                                    "with such metadata.")
                                     .arg(perfectOptionLabel)));
        break;
    case TurnNote::ResetFailed:
        write(RunLine::failure(tr("Failed clearing orientation tag.")));
        break;
    case TurnNote::ResetTimedOut:
        write(RunLine::failure(
            tr("Failed clearing orientation tag (unable to detect successful finish).")));
        break;
    case TurnNote::ResetStartError:
        write(RunLine::failure(tr("Clear orientation start error  %1 ").arg(note.number)));
        break;
    case TurnNote::FileTimeFailed:
        write(RunLine::plain(tr("\nFailed restoring file modification date from EXIF date field "
                                "for:\n%1\nThis is likely because the file does not have a value "
                                "in the EXIF date field.")
                                 .arg(shown)));
        break;
    case TurnNote::PartLeft:
    case TurnNote::Trimmed:
        write(RunLine::notice(tr("%1: %2").arg(shown, note.text)));
        break;
    case TurnNote::NotUndoable:
        write(RunLine::failure(PlatformWords::trimmedNotUndoable().arg(shown, note.text)));
        break;
    case TurnNote::FileTimeNotKept:
        write(RunLine::notice(tr("%1: the file system did not keep the photo's date (%2) as its "
                                 "file time; its file time is the time of the turn.")
                                  .arg(shown, note.text)));
        break;
    case TurnNote::FileTimeMissing:
        write(RunLine::plain(note.text));
        write(RunLine::failure(tr("Couldn't restore file modification date")));
        break;
    case TurnNote::FileTimeStartError:
        write(RunLine::failure(tr("Timestamp restore start error  %1 ").arg(note.number)));
        break;
    case TurnNote::Busy:
        // Busy is a notice and returns false, even in a dry run, so a caller that wants to count
        // such photos has to look at the kind itself.
        write(RunLine::notice(
            dryRun ? tr("Would not be rotated: another run is turning %1.").arg(shown)
                   : tr("Skipped %1: another run is turning it.").arg(shown)));
        break;
    case TurnNote::NotRotated: {
        const QString text = ReasonWords::notRotatedText(note);
        // A reason without words writes no line, but the photo still counts as a failure through
        // the return value.
        if (!text.isEmpty())
            writeRefusal(text);
        return true;
    }
    case TurnNote::LinkSkipped:
        detail(tr("Skipped %1: a symbolic link, which may lead out of the folder; give the link "
                  "itself to turn its photo.")
                   .arg(shown));
        break;
    case TurnNote::Succeeded:
        detail(tr("Done with success."));
        break;
    case TurnNote::Detail:
    case TurnNote::Exiv2Output:
        detail(note.text);
        break;
    case TurnNote::ToolOutput: {
        RunLine line = RunLine::detail(note.text + note.extra);
        // The extra text is both the tail of the line and, alone, its `quiet` part, so the two
        // have to stay equal for that part to be found in the line.
        line.quiet = note.extra;
        write(line);
        break;
    }
    case TurnNote::OrientationCleared:
        // A `number` of 1 asks for the line to be shown once; other values let it repeat.
        detail(QLatin1Char('\n') + shown + QLatin1Char(' ') + tr("Cleared orientation"),
               note.number == 1);
        break;
    case TurnNote::FileTimeKept:
        // An empty text means that the photo has no date; otherwise it is the value that could not
        // be read as one, and is quoted.
        detail(
            note.text.isEmpty()
                ? tr("%1: no date in the photo; its file time is the time of the turn").arg(shown)
                : tr("%1: the photo's date \"%2\" is no date; its file time is the time of the "
                     "turn")
                      .arg(shown, note.text));
        break;
    case TurnNote::FileTimeSet:
        detail(shown + QLatin1Char(' ') +
                   tr("Restored file date to EXIF date value: %1").arg(note.text),
               true);
        break;
    }
    return false;
}

// The transform has to be a real turn: without mirroring, an angle of 0 would be announced as 90°
// counterclockwise.
void RunWords::rotation(const QString &filePath, const Transform &transform, bool wouldBe)
{
    // The path is made relative first, while it is still the raw path; shownPath() may change
    // separators and control characters, after which the folder might no longer match its
    // beginning.
    const QString shown = shownPath(relativeDisplayPath(currentFolder, filePath));
    const QString dry = wouldBe ? tr(" (dry run)") : QString();
    if (transform.mirror) {
        const QString what = mirroringText(transform.angle);
        write(RunLine::make(RunLine::Pane::Main, RunLine::Kind::Turned,
                            QStringLiteral("\n%1\n%2%3").arg(what, shown, dry)));
        detail(QStringLiteral("\n%1 %2 %3").arg(timeOfDay(), what, shown));
        return;
    }
    const int angle = transform.angle;
    // Angles are stored clockwise, but the main line shows the shorter way round: 90 and 180 keep
    // their number with the clockwise arrow, while 270 is shown as 90° counterclockwise. The
    // detailed line below keeps the stored 270.
    const bool clockwise = angle == 90 || angle == 180;
    const QString arrow = clockwise ? tr("\u293E CW") : tr("\u293F CCW");
    write(RunLine::make(
        RunLine::Pane::Main, RunLine::Kind::Turned,
        tr("\nRotating %1° %2\n%3%4")
            .arg(clockwise ? QString::number(angle) : QStringLiteral("90"), arrow, shown, dry)));
    detail(tr("\n%1 Rotating %2° %3").arg(timeOfDay(), QString::number(angle), shown));
}

// The angle is the clockwise turn that goes with a left-right flip. A flip followed by 180° equals
// a top-bottom flip, and with 270° or 90° it becomes a mirroring across one of the diagonals. The
// default stands for 90.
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

// An empty transform comes back both for a photo that needs nothing and for one that is refused;
// only `failed` tells them apart. Mirrored photos, unknown values and photos that look upright are
// reported without setting it.
Transform RunWords::assessment(const QString &filePath, const Assessment &assessment,
                               bool fixMirrored, bool progressDot, bool *failed)
{
    const QString shown = shownPath(filePath);
    if (assessment.fellBack) {
        if (progressDot)
            write(RunLine::make(RunLine::Pane::Main, RunLine::Kind::Dot, QStringLiteral(". ")));
        // With `exifCode` 0, an `invalidValue` of 9 is named as not valid, while 0 means that no
        // value was found. A positive code is a parsing error; a negative one adds no detail.
        if (assessment.exifCode == 0 && assessment.invalidValue != 0)
            detail(QLatin1Char('\n') + tr("Orientation: %1 has the orientation value %2, which "
                                          "is not a valid one (1 to 8).")
                                           .arg(shown)
                                           .arg(assessment.invalidValue),
                   true);
        else if (assessment.exifCode == 0)
            detail(QLatin1Char('\n') +
                       tr("Orientation: %1 has EXIF data without an orientation value.").arg(shown),
                   true);
        else if (assessment.exifCode > 0)
            detail(QLatin1Char('\n') + tr("Orientation: Error parsing EXIF: code %1, %2")
                                           .arg(assessment.exifCode)
                                           .arg(shown),
                   true);
    }
    // The fallback details above do not end the assessment: a transform may still follow from it.
    // The switch is reached only when there is nothing to apply, and then explains why.
    const Transform transform = transformFor(assessment, fixMirrored);
    if (!transform.isNone())
        return transform;
    switch (assessment.kind) {
    // A turn that comes to no transform needs no words.
    case Assessment::Turn:
        break;
    case Assessment::Mirrored:
        // A photo clicked in the preview may be looked at again at once.
        write(RunLine::plain(tr("File %1 has unusual orientation value %2 %3. %4")
                                 .arg(shown, QString::number(assessment.value),
                                      tr(assessment.description), mirroredHint()))
                  .onlyOnce());
        break;
    case Assessment::UnknownValue:
        write(RunLine::plain(
            tr("File %1 has unknown orientation value %2 and is possibly corrupt. %3. We will "
               "likely need you to send this image as a sample to diagnose what went wrong.")
                .arg(shown, QString::number(assessment.value),
                     feedbackHint().replace(0, 1, feedbackHint().at(0).toUpper()))));
        break;
    case Assessment::UnusualForm:
        failure(failed, tr("Not rotated: %1 stores its orientation in an unusual form, which "
                           "Tiltmend does not change.")
                            .arg(shown));
        break;
    case Assessment::Unreadable:
        qCDebug(lcTiltmend) << "fail orientation" << filePath;
        failure(failed, tr("Not rotated: %1 cannot be read (%2).").arg(shown, assessment.error));
        break;
    case Assessment::ChangedWhileRead:
        failure(failed, tr("Not rotated: %1 changed while it was read.").arg(shown));
        break;
    case Assessment::ReaderFailed:
        qCDebug(lcTiltmend) << "fail orientation file read 2" << filePath;
        // The reader may fail without giving an error text; the brackets then name damaged image
        // data rather than stay empty.
        failure(failed, tr("Not rotated: %1 cannot be read (%2).")
                            .arg(shown, assessment.error.isEmpty()
                                            ? tr("its image data is damaged or incomplete")
                                            : assessment.error));
        break;
    case Assessment::NotJpeg:
        failure(
            failed,
            assessment.format.isEmpty()
                ? tr("Not rotated: %1 is not a JPEG photo.").arg(shown)
                : tr("Not rotated: %1 is not a JPEG photo (%2).").arg(shown, assessment.format));
        break;
    case Assessment::LooksUpright: {
        // This is a notice and not a failure, so it does not go through writeRefusal(),
        // `lastFailure` stays as it was, and the dry run's rewording is done here.
        QString left = ReasonWords::uprightEvidenceText(assessment.uprightBy).arg(shown) +
                       QLatin1Char(' ') + looksUprightHint();
        if (dryRun)
            left.replace(tr("Not rotated:"), tr("Would not be rotated:"));
        write(RunLine::notice(left));
        break;
    }
    case Assessment::ReaderMirrored: {
        // The description is looked up at run time, so its text has to be marked for translation
        // where it is defined. Unlike the Mirrored case, this line gives no number, only the
        // description, which is also set as the strong part.
        const QString value = tr(assessment.description);
        write(RunLine::plain(tr("File %1 has unusual orientation value %2. %3")
                                 .arg(shown, value, mirroredHint()))
                  .withStrong(value)
                  .onlyOnce());
        break;
    }
    }
    return Transform();
}

// The line is written directly, without failure(), so neither `lastFailure` nor a flag records it;
// a caller that wants to count the photo uses the returned words.
QString RunWords::wouldBeForGood(const QString &filePath)
{
    const QString words = PlatformWords::trimmedWouldNotComeBack().arg(shownPath(filePath));
    write(RunLine::failure(words));
    return words;
}

// Shared by both mirrored cases of assessment(). Like the other hints, it reads `forConsole` at
// each call, so a change applies from the next line on.
QString RunWords::mirroredHint() const
{
    return forConsole ? tr("Tiltmend mirrors photos only when asked: give it --fix-mirrored.")
                      : tr("Tiltmend mirrors photos only when asked: switch on \"Also fix "
                           "mirrored photos\" in Preferences.");
}

// assessment() appends this to the evidence that the photo is upright, so it has to be made of
// whole sentences.
QString RunWords::looksUprightHint() const
{
    return forConsole ? tr("If it is upright, mark it as upright (--mark-upright); to turn it "
                           "anyway, give --turn-anyway.")
                      : tr("If it is upright, mark it as upright in the preview; to turn it "
                           "anyway, turn it there by hand.");
}

QString RunWords::trimHint() const
{
    return forConsole ? tr("Give --force to leave them instead.")
                      : tr("Switch off \"When images are non-standard dimensions, trim borders\" "
                           "in Preferences to leave them instead.");
}

// Begins in lower case to fit inside a sentence; assessment() raises the first letter where it
// starts one.
QString RunWords::feedbackHint() const
{
    return forConsole ? tr("please contact us at %1").arg(QLatin1String(Links::feedbackPage))
                      : tr("please contact us by clicking the Feedback button");
}
