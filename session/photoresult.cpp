// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/photoresult.h"

#include <QCoreApplication>

#include "session/reasonwords.h"

// Condenses the notes that turning a photo left behind into one result: a kind, and a reason in
// words. turnResultOf() goes through the notes in order, asks notTurnedKind() whether an unturned
// photo was refused or failed, and checks the outcome last. resultKindText() gives the label for a
// kind, including kinds that turnResultOf() does not produce, such as WouldTurn.
QString resultKindText(PhotoResult::Kind kind)
{
    switch (kind) {
    case PhotoResult::Failed:
        return QCoreApplication::translate("Tiltmend", "could not be turned");
    case PhotoResult::Refused:
        return QCoreApplication::translate("Tiltmend", "refused");
    case PhotoResult::ForGood:
        return QCoreApplication::translate("Tiltmend", "turned, cannot be taken back");
    case PhotoResult::LooksUpright:
        return QCoreApplication::translate("Tiltmend", "looks upright, left as it is");
    case PhotoResult::Mirrored:
        return QCoreApplication::translate("Tiltmend", "mirrored, left as it is");
    case PhotoResult::WouldTurn:
        return QCoreApplication::translate("Tiltmend", "would turn");
    case PhotoResult::Turned:
        return QCoreApplication::translate("Tiltmend", "turned");
    case PhotoResult::Upright:
        return QCoreApplication::translate("Tiltmend", "upright already");
    }
    // Reached only by a value outside the cases above. With no default there, compilers can warn
    // when a new kind lacks a label.
    return QString();
}

PhotoResult::Kind notTurnedKind(const TurnNote &note)
{
    // Busy and LinkSkipped notes end here as Refused, whatever their reason field holds.
    if (note.kind != TurnNote::NotRotated)
        return PhotoResult::Refused;
    // A reason not listed counts as a failure, so a new one that means refusal has to be added
    // here.
    switch (note.reason) {
    case TurnNote::HardLinks:
    case TurnNote::ReadOnly:
    case TurnNote::ForeignOwner:
    case TurnNote::InUse:
    case TurnNote::NotRegular:
    case TurnNote::NameNotRepresentable:
        return PhotoResult::Refused;
    default:
        return PhotoResult::Failed;
    }
}

PhotoResult turnResultOf(const QString &path, const TurnOutcome &outcome)
{
    PhotoResult result{path, PhotoResult::Turned, QString()};
    // Order matters: turning and marking notes assign the reason, while Trimmed and PartLeft
    // append to it. Rotating by 90 and then Trimmed gives "Turned 90° clockwise." plus the
    // trimming text; the other way round, that text would be overwritten. NotUndoable keeps the
    // words so far but changes the kind, and a not-turned note replaces both. Other notes are
    // passed over.
    for (const TurnNote &note : outcome.notes) {
        if (note.kind == TurnNote::Rotating || note.kind == TurnNote::Mirroring)
            result.reason = note.kind == TurnNote::Mirroring
                                ? QCoreApplication::translate("RunSession",
                                                              "Mirrored and turned %1° clockwise.")
                                      .arg(note.number)
                                : QCoreApplication::translate("RunSession", "Turned %1° clockwise.")
                                      .arg(note.number);
        else if (note.kind == TurnNote::MarkingUpright)
            result.reason = QCoreApplication::translate(
                "RunSession", "Marked as upright: its orientation value is 1 now.");
        else if (note.kind == TurnNote::Trimmed || note.kind == TurnNote::PartLeft)
            result.reason += QLatin1Char(' ') + ReasonWords::resultReason(note);
        else if (note.kind == TurnNote::NotUndoable)
            result = {path, PhotoResult::ForGood,
                      result.reason + QLatin1Char(' ') + ReasonWords::resultReason(note)};
        else if (note.kind == TurnNote::NotRotated || note.kind == TurnNote::Busy ||
                 note.kind == TurnNote::LinkSkipped)
            result = {path, notTurnedKind(note), ReasonWords::resultReason(note)};
    }
    // Catches an unsuccessful outcome that no note explained: the kind is then still the initial
    // Turned. A kind that a note has set, such as Refused, stands.
    if (outcome.result != TurnOutcome::Turned && result.kind == PhotoResult::Turned)
        result.kind = PhotoResult::Failed;
    return result;
}
