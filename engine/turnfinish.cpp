// SPDX-License-Identifier: GPL-3.0-or-later
// What follows a good jpegtran run: the work file made complete, the
// orientation value and the file time, the photo's own properties, the check
// that the photo is unchanged, and its replacement.

#include "engine/turnfinish.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "engine/contentdigest.h"
#include "engine/exiv2verdict.h"
#include "engine/fileproperties.h"
#include "engine/jpegtranverdict.h"
#include "engine/orientationreset.h"
#include "engine/photoclaim.h"
#include "engine/safereplace.h"
#include "engine/thumbnailcache.h"
#include "engine/toolrunner.h"
#include "engine/trimmededges.h"
#include "engine/turnedbefore.h"
#include "engine/turnjob.h"
#include "metadata/imagereading.h"
#include "metadata/photodate.h"

namespace {

/// Whether a viewer would still turn or mirror the photo at `path`.
bool asksForTransformation(const QString &path)
{
    const ImageReading reading = readImage(path);
    return reading.read && reading.transformation != 0; // QImageIOHandler::TransformationNone
}

/// Puts `work` in the place of the claimed photo; `otherwise` is the reason when
/// that fails for another cause than a program holding the photo or a change.
TurnNote::Reason replace(const QString &work, const QString &photo, const PhotoClaim &claim,
                         TurnNote::Reason otherwise)
{
    switch (replaceAtomically(work, photo, [&claim] { return claim.unchanged(); })) {
    case Replacement::Done:
        return TurnNote::NoReason;
    case Replacement::InUse:
        return TurnNote::InUse;
    case Replacement::TargetChanged:
        return TurnNote::Changed;
    case Replacement::Failed:
        break;
    }
    return otherwise;
}

} // namespace

TurnNote::Reason notMadeWhole(const QString &photo, TurnNote::Reason otherwise)
{
    const QFileInfo info(photo);
    const QStorageInfo volume(info.absolutePath());
    return volume.isValid() && volume.bytesFree() < info.size() ? TurnNote::DiskFull : otherwise;
}

TurnFinisher::TurnFinisher(const RunOptions &runOptions, const JpegTurner &jpegTurner,
                           const WriteAhead &hook)
    : options(runOptions), turner(jpegTurner), writeAhead(hook)
{
}

qint64 TurnFinisher::completeWorkFile(const TurnJob &job, TurnOutcome &outcome) const
{
    // A photo marked as upright is a copy of the photo, whatever followed its image included.
    if (job.request.transform.isNone()) {
        if (!job.request.thumbnailTurn.isNone()) {
            CompletionNotes notes;
            if (!turnThumbnailInFile(job.work, job.request.thumbnailTurn, turner, notes))
                return -1;
            for (const QString &note : qAsConst(notes.details))
                outcome.add(TurnNote::Detail, QString(), note);
            for (const QString &problem : qAsConst(notes.problems))
                outcome.add(TurnNote::PartLeft, job.source, problem);
        }
        return bytesAfterImage(job.work);
    }
    if (!job.planned)
        return 0;
    CompletionNotes notes;
    const qint64 trailerSize =
        completeTurnedFile(job.work, job.plan, job.request.transform, turner, notes);
    for (const QString &note : qAsConst(notes.details))
        outcome.add(TurnNote::Detail, QString(), note);
    for (const QString &problem : qAsConst(notes.problems))
        outcome.add(TurnNote::PartLeft, job.source, problem);
    return trailerSize;
}

bool TurnFinisher::resetOrientation(const TurnJob &job, TurnOutcome &outcome) const
{
    // Messages name the file jpegtran read: the photo, or the copy.
    const QString shown = job.source;
    const QString native = QDir::toNativeSeparators(job.work);
    bool found = true;
    const QString program = locateTool(QStringLiteral("exiv2"), &found);
    const quint16 value = job.request.orientationAfter;
    bool reset = false;
    // Overwriting the value's own two bytes touches nothing else; exiv2 rewrites
    // the whole metadata and has been seen to empty maker notes doing it.
    switch (resetOrientationInPlace(job.work, value)) {
    case OrientationReset::Done:
        outcome.add(TurnNote::OrientationCleared, shown);
        reset = true;
        break;
    case OrientationReset::Failed:
        outcome.add(TurnNote::ResetFailed);
        break;
    case OrientationReset::NoValue: {
        if (!found)
            outcome.add(TurnNote::ToolMissing, program);
        const ToolResult result =
            runTool(program,
                    {QStringLiteral("-v"), QStringLiteral("-k"), QStringLiteral("-M"),
                     QStringLiteral("set Exif.Image.Orientation Short %1").arg(value), native},
                    QByteArray(), options.toolTimeoutMs);
        if (result.state == ToolResult::NotStarted) {
            outcome.add(TurnNote::ResetStartError, QString(), QString(), int(result.error));
            outcome.add(TurnNote::ResetFailed);
        } else if (result.state == ToolResult::TimedOut || result.state == ToolResult::Stopped) {
            outcome.add(TurnNote::ResetTimedOut);
        } else {
            outcome.add(TurnNote::Exiv2Output, QString(), toolText(result.standardOutput));
            reset = judgeOrientationSet(result);
            if (reset)
                outcome.add(TurnNote::OrientationCleared, shown, QString(), 1);
            else
                outcome.add(TurnNote::ResetFailed);
        }
        // Without a value that asks for a turn, e.g. a photo turned by hand that
        // had none, there was nothing to reset.
        if (!reset)
            reset = !asksForTransformation(job.work);
        break;
    }
    }
    return reset;
}

bool TurnFinisher::setFileTime(const TurnJob &job, TurnOutcome &outcome) const
{
    if (job.request.fileTime.isValid()) {
        if (setFileTimes(job.work, job.request.fileTime))
            return true;
        outcome.add(TurnNote::FileTimeNotKept, job.source,
                    job.request.fileTime.toString(Qt::TextDate));
        return false;
    }
    return options.setFileTime && setTimeFromPhotoDate(job, outcome);
}

bool TurnFinisher::setTimeFromPhotoDate(const TurnJob &job, TurnOutcome &outcome) const
{
    const QString shown = job.source;
    const auto timeSet = [&] {
        outcome.add(TurnNote::FileTimeSet, shown,
                    QFileInfo(job.work).lastModified().toString(Qt::TextDate));
        return true;
    };
    // Our reader decides as exiv2 -T would, without a process per photo.
    const PhotoDate date = readPhotoDate(job.work);
    switch (date.kind) {
    case PhotoDate::Found: {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(date.seconds);
        if (!setFileTimes(job.work, time)) {
            outcome.add(TurnNote::FileTimeNotKept, shown, time.toString(Qt::TextDate));
            return false;
        }
        return timeSet();
    }
    case PhotoDate::NoDate:
    case PhotoDate::NotADate:
        outcome.add(TurnNote::FileTimeKept, shown, date.text);
        return false;
    case PhotoDate::Undecided:
        break;
    }
    bool found = true;
    const QString program = locateTool(QStringLiteral("exiv2"), &found);
    if (!found)
        outcome.add(TurnNote::ToolMissing, program);
    const ToolResult result = runTool(
        program, {QStringLiteral("-T"), QStringLiteral("-v"), QDir::toNativeSeparators(job.work)},
        QByteArray(), options.toolTimeoutMs);
    const QString output = toolText(result.standardOutput);
    const FileTimeVerdict verdict = judgeFileTime(result);
    if (verdict == FileTimeVerdict::NotStarted) {
        outcome.add(TurnNote::FileTimeStartError, QString(), QString(), int(result.error));
        return false;
    }
    outcome.add(TurnNote::Exiv2Output, QString(), output);
    if (verdict == FileTimeVerdict::Failed) {
        outcome.add(TurnNote::FileTimeFailed, shown);
        return false;
    }
    if (verdict == FileTimeVerdict::NoTimestamp) {
        outcome.add(TurnNote::FileTimeMissing, QString(), output);
        return false;
    }
    return timeSet();
}

TurnNote::Reason TurnFinisher::finishWorkFile(const TurnJob &job, const QString &work) const
{
    if (!carryFileProperties(job.photo, work))
        return TurnNote::PropertiesNotKept;
    job.claim->prepareReplacement();
    if (!job.claim->unchanged())
        return TurnNote::Changed;
    return TurnNote::NoReason;
}

TurnNote::Reason TurnFinisher::restoreFromCopy(TurnJob &job, bool timeSet) const
{
    if (!QFileInfo::exists(job.work) || !QFileInfo::exists(job.photo))
        return TurnNote::RestoreFailed;
    // Bring the turned copy into the photo's folder first (a copy may cross
    // volumes and is not atomic), so that the photo is only ever swapped whole.
    const QString work = createWorkFileBeside(job.photo);
    if (work.isEmpty() || !QFile::remove(work) || !QFile::copy(job.work, work)) {
        QFile::remove(work);
        return TurnNote::RestoreFailed;
    }
    // The copy has the time of the turn; the turned file has the photo's date.
    if (timeSet && !setFileTimes(work, QFileInfo(job.work).lastModified())) {
        QFile::remove(work);
        return TurnNote::RestoreFailed;
    }
    const TurnNote::Reason problem = finishWorkFile(job, work);
    if (problem != TurnNote::NoReason) {
        QFile::remove(work);
        return problem;
    }
    return replaceKeeping(job, work, TurnNote::RestoreFailed);
}

TurnNote::Reason TurnFinisher::replaceKeeping(TurnJob &job, const QString &work,
                                              TurnNote::Reason otherwise) const
{
    // A turn that trims edges cannot be taken back by turning back: its
    // original waits in the trash even when keeping originals was not asked for.
    if (options.keepOriginals || job.trimmed) {
        job.kept = keepInTrash(job.photo, &job.notKept);
        if (job.kept.isValid())
            job.claim->noteSecondName();
        else if (options.keepOriginals)
            return TurnNote::NoTrash;
        else
            job.notUndoable = true;
    }
    // Noted before the photo changes: a run ended at any moment after this
    // leaves a change that an undo knows and can take back.
    const qint64 imageData = imageDataStart(work);
    const QPair<quint64, quint64> digests = contentDigests(work, -1, qMax(imageData, qint64(0)));
    job.writtenDigest = digests.first;
    job.imageDigest = imageData < 0 ? 0 : digests.second; // the same as imageDataDigest(work)
    TurnNote::Reason problem = TurnNote::NoReason;
    if (writeAhead && !writeAhead(recordOf(job, work)))
        problem = TurnNote::NotJournalled;
    else
        problem = replace(work, job.photo, *job.claim, otherwise);
    if (problem != TurnNote::NoReason) {
        dropFromTrash(job.kept);
        job.kept = TrashEntry();
    }
    return problem;
}

TurnNote::Reason TurnFinisher::makeAndReplace(TurnJob &job, TurnOutcome &outcome) const
{
    // The value is reset while the work file is jpegtran's alone: whatever
    // follows the image (of any size) is appended after, and the file time last.
    if (!resetOrientation(job, outcome))
        return TurnNote::ResetNotDone;
    const qint64 trailerSize = completeWorkFile(job, outcome);
    if (trailerSize < 0)
        return notMadeWhole(job.photo, TurnNote::NotReplaced);
    const bool timeSet = setFileTime(job, outcome);
    if (!isCompleteJpeg(job.work, trailerSize))
        return notMadeWhole(job.photo, TurnNote::NotReplaced);
    if (job.onCopy)
        return restoreFromCopy(job, timeSet);
    const TurnNote::Reason problem = finishWorkFile(job, job.work);
    if (problem != TurnNote::NoReason)
        return problem;
    return replaceKeeping(job, job.work, TurnNote::NotReplaced);
}

void TurnFinisher::keep(TurnJob &job, const JpegtranVerdict &verdict, TurnOutcome &outcome) const
{
    const QString photoName = QFileInfo(job.photo).fileName();
    outcome.notes.append(turningNote(job.request.transform, job.onCopy ? photoName : job.photo));
    if (!job.onCopy && verdict.kind == JpegtranVerdict::Turned)
        outcome.add(TurnNote::Succeeded);
    if (options.trim) {
        const QString trimmed =
            trimmedEdgesNote(frameSizeOf(job.source), frameSizeOf(job.work), job.request.transform);
        job.trimmed = !trimmed.isEmpty();
        if (job.trimmed)
            outcome.add(TurnNote::Trimmed, job.photo, trimmed);
    }
    const TurnNote::Reason problem = makeAndReplace(job, outcome);
    if (problem != TurnNote::NoReason || job.onCopy) {
        QFile::remove(job.work);
        if (job.onCopy)
            QFile::remove(job.source);
    }
    if (problem != TurnNote::NoReason) {
        // A failed restore names the copy and the photo's name.
        if (problem == TurnNote::RestoreFailed)
            outcome.fail(problem, job.source, photoName);
        else if (problem == TurnNote::NoTrash)
            outcome.fail(problem, job.photo, job.notKept);
        else
            outcome.fail(problem, job.photo);
        return;
    }
    if (verdict.kind == JpegtranVerdict::Warned) {
        outcome.add(TurnNote::Warned, photoName, verdict.words);
        outcome.add(TurnNote::Succeeded);
    } else if (job.onCopy) {
        outcome.add(TurnNote::Succeeded);
    }
    // Viewers must not go on showing it sideways; a link given names it too.
    forgetThumbnails(job.photo);
    if (QFileInfo(job.request.path).absoluteFilePath() != job.photo)
        forgetThumbnails(job.request.path);
    if (job.notUndoable)
        outcome.add(TurnNote::NotUndoable, job.photo, job.notKept);
    outcome.result = TurnOutcome::Turned;
    outcome.record = recordOf(job, job.photo);
}

TurnRecord TurnFinisher::recordOf(const TurnJob &job, const QString &written)
{
    TurnRecord record;
    record.path = job.photo;
    record.transform = job.request.transform;
    record.orientationBefore = job.request.orientationBefore;
    record.orientationAfter = job.request.orientationAfter;
    record.trimmed = job.trimmed;
    record.modifiedBeforeMs = job.claim->identity().modifiedNs / 1000000;
    record.written = identityOf(written, false);
    record.writtenDigest = job.writtenDigest;
    record.imageDigest = job.imageDigest;
    record.keptOriginal = job.kept.file;
    record.original = job.claim->identity();
    record.confirmed = written == job.photo;
    return record;
}
