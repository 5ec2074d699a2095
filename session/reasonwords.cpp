// SPDX-License-Identifier: GPL-3.0-or-later
// Why a photo was not turned, in words: its line and its row in the results list.

#include "session/reasonwords.h"

#include "session/platformwords.h"
#include "session/shownpath.h"

// Turns the codes in a photo's note into translated sentences, and does the same for the evidence
// that a photo stands upright already. A note is sorted twice: resultReason switches on its kind
// and hands the kinds it does not word itself to notRotatedText, which switches on its reason. An
// empty string means that there is nothing to say. Sentences that depend on the platform come from
// PlatformWords, and nothing here keeps state, so the same note gives the same words in the same
// language.
QString ReasonWords::resultReason(const TurnNote &note)
{
    switch (note.kind) {
    case TurnNote::Busy:
        return tr("Another run is turning it.");
    case TurnNote::LinkSkipped:
        return tr("A symbolic link, which may lead out of the folder: give the link itself to "
                  "turn its photo.");
    // For these two kinds the note's own text is the whole reason and passes through unchanged.
    case TurnNote::Trimmed:
    case TurnNote::PartLeft:
        return note.text;
    case TurnNote::NotUndoable:
        // This sentence has one place, for why the original was not kept. It does not name the
        // photo, as a PhotoResult carries the path beside its reason.
        return PlatformWords::notUndoableExactly().arg(note.text);
    // The other kinds are told apart by note.reason. A kind that gets no case here ends in
    // notRotatedText and has an empty reason if its note.reason is NoReason.
    default:
        return notRotatedText(note);
    }
}

// The %1 in the returned sentence is still open: the caller fills in the path.
QString ReasonWords::uprightEvidenceText(Assessment::UprightBy by)
{
    switch (by) {
    // Breaks out to the last return, which thus also serves a value that matches no case.
    case Assessment::ByThumbnail:
        break;
    case Assessment::ByDimensions:
        return tr("Not rotated: %1 looks upright already: its EXIF dimensions say its image was "
                  "turned after its orientation value was set.");
    case Assessment::ByJournal:
        return tr("Not rotated: %1 looks upright already: Tiltmend set it upright before, and "
                  "its old orientation value was put back since.");
    case Assessment::ByXmp:
        return tr("Not rotated: %1 looks upright already: its XMP orientation says so, and only "
                  "its EXIF value still asks for a turn.");
    }
    return tr("Not rotated: %1 looks upright already: its thumbnail was made before its image "
              "was turned.");
}

// Looks at note.reason alone, not at note.kind. What note.text holds depends on the reason: an
// explanation, the tool's output or a file name.
QString ReasonWords::notRotatedText(const TurnNote &note)
{
    switch (note.reason) {
    case TurnNote::Unreadable:
        // Both values go into one arg() call, which fills the places in a single pass. Chained
        // calls would also replace a "%2" inside the path: "a%2.jpg" with the text "denied" would
        // become "adenied.jpg".
        return tr("Not rotated: %1 cannot be read (%2).").arg(shownPath(note.path), note.text);
    case TurnNote::HardLinks:
        return tr("Not rotated: %1 has other hard links, which would keep the photo "
                  "unturned.")
            .arg(shownPath(note.path));
    case TurnNote::ReadOnly:
        return tr("Not rotated: %1 is read-only.").arg(shownPath(note.path));
    case TurnNote::ForeignOwner:
        return tr("Not rotated: %1 belongs to another user or group, which a turned copy "
                  "could not keep.")
            .arg(shownPath(note.path));
    case TurnNote::NoWorkFile:
        return tr("Not rotated: cannot create a temporary file in the folder of %1.")
            .arg(shownPath(note.path));
    case TurnNote::TrailerNotKept:
        return tr("Not rotated: %1 carries data after its image that could not be kept: "
                  "%2.")
            .arg(shownPath(note.path), note.text);
    case TurnNote::NotStarted:
        // A tool that is missing was named already.
        return note.text.isEmpty() ? QString()
                                   : tr("Not rotated: jpegtran could not be started for %1 (%2).")
                                         .arg(shownPath(note.path), note.text);
    case TurnNote::Crashed:
        return tr("Not rotated, jpegtran crashed: %1 is left as it was.").arg(shownPath(note.path));
    case TurnNote::TimedOut:
        // tr() puts note.number in for %n and picks the translation's plural form by it; %1 stays
        // open for the arg() that follows.
        return tr("Not rotated: jpegtran did not finish within %n second(s), so it was ended; %1 "
                  "is left as it was.",
                  "", note.number)
            .arg(shownPath(note.path));
    case TurnNote::Stopped:
        return tr("Not rotated: the run was stopped while jpegtran was turning %1; it is left as "
                  "it was.")
            .arg(shownPath(note.path));
    case TurnNote::DiskFull:
        return tr("Not rotated: no space left on the device for the turned copy of %1; it is "
                  "left as it was. Make room and run again.")
            .arg(shownPath(note.path));
    case TurnNote::Incomplete:
        return tr("Not rotated: %1 is incomplete or damaged, so it is left as it is. "
                  "jpegtran says: %2")
            .arg(shownPath(note.path), note.text);
    case TurnNote::JpegtranFailed:
        // This text names no photo, so RunSession::noteFailure puts the file name in front. The
        // tool's words follow on a line of their own, which PhotoResult::oneLineReason joins with
        // "; ".
        return tr("Oops, jpegtran says: Failure") +
               (note.text.isEmpty() ? QString() : QLatin1Char('\n') + note.text);
    case TurnNote::ResetNotDone:
        return tr("Not rotated: the orientation of %1 could not be reset, so the photo is "
                  "left as it was.")
            .arg(shownPath(note.path));
    case TurnNote::NotReplaced:
        return tr("Rotating %1 succeeded but the photo could not be replaced; it is "
                  "unchanged.")
            .arg(shownPath(note.path));
    case TurnNote::InUse:
        return tr("Not rotated: %1 is open in another program that does not let it be "
                  "replaced; it is unchanged. Close it there and run again.")
            .arg(shownPath(note.path));
    case TurnNote::PropertiesNotKept:
        return tr("Not rotated: the turned copy of %1 could not be given its owner, "
                  "permissions or attributes, so the photo is left as it was.")
            .arg(shownPath(note.path));
    case TurnNote::Changed:
        return tr("Not rotated: %1 changed while it was being turned, so it is left as it is now.")
            .arg(shownPath(note.path));
    case TurnNote::RestoreFailed:
        // Here note.text is the file name that could not be restored, not an explanation.
        return tr("Rotating %1 succeeded but restoring original filename %2 failed; the "
                  "photo is unchanged.")
            .arg(shownPath(note.path), note.text);
    case TurnNote::CopyFailed:
        return tr("Failed to create %1 to rotate file with unicode/international "
                  "characters in name.")
            .arg(shownPath(note.path));
    case TurnNote::NotRegular:
        return tr("Not rotated: %1 is not a regular file.").arg(shownPath(note.path));
    case TurnNote::NoEndMarker:
        return tr("Not rotated: %1 is incomplete: its image data has no end marker.")
            .arg(shownPath(note.path));
    case TurnNote::NoTrash:
        return PlatformWords::originalNotKeptRefusal().arg(shownPath(note.path), note.text);
    case TurnNote::NotJournalled:
        return tr("Not changed: the journal cannot note the change ahead of it, so %1 is left "
                  "as it is.")
            .arg(shownPath(note.path));
    case TurnNote::NameNotRepresentable:
        return tr("Not rotated: %1 has a name that cannot be represented in this system's "
                  "character set; rename it to turn it.")
            .arg(shownPath(note.path));
    // The switch has no default, so a compiler that warns of unhandled enumerators can point out a
    // reason without a sentence.
    case TurnNote::NoReason:
        break;
    }
    return QString();
}
