// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/turnundo.h"

#include <memory>

#include <QFileInfo>

#include "engine/contentdigest.h"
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

/// The same file in the same version, whatever its change time; on any volume,
/// since Wine shows its trash on a drive letter of its own.
bool sameVersionAnywhere(const PhotoIdentity &a, const PhotoIdentity &b)
{
    return a.isValid() && b.isValid() && a.file == b.file && a.size == b.size &&
           a.modifiedNs == b.modifiedNs;
}

/// The same, on the same volume.
bool sameVersion(const PhotoIdentity &a, const PhotoIdentity &b)
{
    return sameVersionAnywhere(a, b) && a.device == b.device;
}

/// Whether the photo's original is still where it was kept: not when the trash
/// was emptied since, nor when another file has come there under its name.
bool keptOriginalIsThere(const TurnRecord &record)
{
    if (record.keptOriginal.isEmpty())
        return false;
    const PhotoIdentity kept = identityOf(record.keptOriginal, false);
    if (!record.original.isValid()) // a journal from before originals were told apart
        return kept.isValid();
    return sameVersionAnywhere(kept, record.original);
}

/// A run ended between keeping the original and replacing the photo leaves the
/// photo with a second name in the trash: the same file, nothing to keep.
void dropSecondName(const TurnRecord &record, const PhotoIdentity &now)
{
    if (!record.keptOriginal.isEmpty() &&
        sameVersionAnywhere(identityOf(record.keptOriginal, false), now) &&
        QFileInfo(record.keptOriginal) != QFileInfo(record.path))
        dropFromTrash(TrashEntry::of(record.keptOriginal));
}

} // namespace

bool canComeBack(const TurnRecord &record)
{
    return !record.trimmed || keptOriginalIsThere(record);
}

bool isBackAsBefore(const TurnRecord &record, const PhotoIdentity &now, quint64 digest)
{
    if (sameVersion(now, record.original))
        return true;
    return sameVersion(now, record.restoredAs) && digest == record.restoredDigest;
}

bool isWrittenByTheRun(const TurnRecord &record, const PhotoIdentity &now, quint64 digest)
{
    if (record.writtenDigest != 0 && digest != record.writtenDigest)
        return false;
    return record.confirmed ? now == record.written : sameVersion(now, record.written);
}

UndoOutcome undoTurn(const TurnRecord &record, RunOptions options, bool dry,
                     const WriteAhead &writeAhead)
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
    if (claim->status() != PhotoClaim::Status::Claimed) {
        outcome.result = UndoOutcome::Changed;
        return outcome;
    }
    const PhotoIdentity now = claim->identity();
    const bool digestNeeded = record.writtenDigest != 0 || record.restoredAs.isValid();
    const quint64 digest = digestNeeded ? contentDigest(record.path, claim->openFile()) : 0;
    if (isBackAsBefore(record, now, digest)) {
        if (!dry)
            dropSecondName(record, now);
        outcome.result = UndoOutcome::WasBack;
        return outcome;
    }
    if (!isWrittenByTheRun(record, now, digest)) {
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
        // Needs nothing written ahead: the original back in its place is known
        // by its own file.
        claim->prepareReplacement();
        const bool restored = restoreFromTrash(TrashEntry::of(record.keptOriginal), record.path,
                                               [&claim] { return claim->unchanged(); });
        if (restored)
            forgetThumbnails(record.path);
        outcome.result = restored ? UndoOutcome::Restored : UndoOutcome::Failed;
        outcome.fromTrash = restored;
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
    PhotoTurner turner(options);
    turner.setWriteAhead(writeAhead);
    outcome.turn = turner.turn(request, claim);
    outcome.result =
        outcome.turn.result == TurnOutcome::Turned ? UndoOutcome::Restored : UndoOutcome::Failed;
    return outcome;
}
