// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/turnundo.h"

#include <memory>

#include "engine/photoclaim.h"
#include "engine/phototurner.h"
#include "engine/thumbnailcache.h"
#include "engine/trash.h"

Transform inverseOf(const Transform &transform)
{
    if (transform.mirror)
        return transform;
    return Transform((360 - transform.angle) % 360);
}

namespace {

/// Whether the photo's original is still where it was kept: not when the trash
/// was emptied since, nor when another file has come there under its name. The
/// volume is not compared: Wine shows its trash on a drive letter of its own.
bool keptOriginalIsThere(const TurnRecord &record)
{
    if (record.keptOriginal.isEmpty())
        return false;
    const PhotoIdentity kept = identityOf(record.keptOriginal, false);
    if (!record.original.isValid()) // a journal from before originals were told apart
        return kept.isValid();
    return kept.file == record.original.file && kept.size == record.original.size &&
           kept.modifiedNs == record.original.modifiedNs;
}

} // namespace

UndoOutcome undoTurn(const TurnRecord &record, RunOptions options, bool dry)
{
    UndoOutcome outcome;
    // Held from the check to the replacement: a link put in its place is not followed.
    const auto claim =
        std::make_shared<PhotoClaim>(record.path, PhotoClaim::Links::Refuse,
                                     dry ? PhotoClaim::Purpose::Look : PhotoClaim::Purpose::Turn);
    if (claim->status() != PhotoClaim::Status::Claimed &&
        !identityOf(record.path, false).isValid()) {
        outcome.result = UndoOutcome::Missing;
        return outcome;
    }
    if (claim->status() == PhotoClaim::Status::Busy) {
        outcome.turn.result = TurnOutcome::Skipped;
        outcome.turn.add(TurnNote::Busy, record.path);
        return outcome; // another run has it in hand: left, and said
    }
    if (claim->status() != PhotoClaim::Status::Claimed || claim->identity() != record.written ||
        (record.writtenDigest != 0 &&
         contentDigest(record.path, claim->openFile()) != record.writtenDigest)) {
        outcome.result = UndoOutcome::Changed;
        return outcome;
    }
    const bool original = keptOriginalIsThere(record);
    if (record.trimmed && !original) {
        outcome.result = UndoOutcome::Trimmed;
        return outcome;
    }
    if (dry) {
        outcome.result = UndoOutcome::WouldRestore;
        return outcome;
    }
    if (original) {
        claim->yieldForReplacement();
        const bool restored = restoreFromTrash(TrashEntry::of(record.keptOriginal), record.path,
                                               [&claim] { return claim->unchanged(); });
        if (restored)
            forgetThumbnails(record.path);
        outcome.result = restored ? UndoOutcome::Restored : UndoOutcome::Failed;
        return outcome;
    }
    // Exactly back, or not at all: nothing may be trimmed on the way.
    options.perfect = true;
    options.trim = false;
    options.setFileTime = false;
    TurnRequest request{record.path, inverseOf(record.transform),
                        record.orientationBefore == 0 ? quint16(1) : record.orientationBefore};
    request.orientationBefore = record.orientationAfter;
    request.fileTime = QDateTime::fromMSecsSinceEpoch(record.modifiedBeforeMs);
    outcome.turn = PhotoTurner(options).turn(request, claim);
    outcome.result =
        outcome.turn.result == TurnOutcome::Turned ? UndoOutcome::Restored : UndoOutcome::Failed;
    return outcome;
}
