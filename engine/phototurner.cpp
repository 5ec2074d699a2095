// SPDX-License-Identifier: GPL-3.0-or-later
// One photo's turn: claim, checks, jpegtran into a work file, judging it, and
// the retry on a plain-named copy.

#include "engine/phototurner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "engine/fileproperties.h"
#include "engine/folderhold.h"
#include "engine/jpegtranargs.h"
#include "engine/jpegtranverdict.h"
#include "engine/safereplace.h"
#include "engine/toolrunner.h"
#include "engine/trash.h"
#include "engine/turnfinish.h"
#include "engine/turnforecast.h"
#include "engine/turnjob.h"

namespace {

/// Copies `from` into the existing file `to`, a block at a time.
bool copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    return appendRange(source, 0, source.size(), target);
}

} // namespace

PhotoTurner::PhotoTurner(const RunOptions &runOptions) : options(runOptions)
{
    turner = [this](const QByteArray &jpeg, const Transform &transform, bool thumbnail) {
        return turnJpegBytes(jpeg, transform, thumbnail);
    };
}

QByteArray PhotoTurner::turnJpegBytes(const QByteArray &jpeg, const Transform &transform,
                                      bool thumbnail) const
{
    QStringList arguments = jpegtranOperation(transform);
    arguments << QStringLiteral("-copy") << QStringLiteral("all");
    // A thumbnail may lose an edge block rather than stay sideways; attached
    // images follow the photo's own options, so that they keep matching it.
    if (!thumbnail && options.perfect)
        arguments << QStringLiteral("-perfect");
    if (thumbnail || options.trim)
        arguments << QStringLiteral("-trim");
    const ToolResult result =
        runTool(locateTool(QStringLiteral("jpegtran")), arguments, jpeg, options.toolTimeoutMs);
    if (result.state != ToolResult::Finished || (result.exitCode != 0 && result.exitCode != 2))
        return QByteArray();
    return result.standardOutput;
}

TurnOutcome PhotoTurner::turn(const TurnRequest &request, std::shared_ptr<PhotoClaim> claim) const
{
    TurnOutcome outcome;
    if (!claim)
        claim = std::make_shared<PhotoClaim>(request.path);
    if (claim->status() == PhotoClaim::Status::Busy) {
        outcome.result = TurnOutcome::Skipped;
        outcome.add(TurnNote::Busy, request.path);
        return outcome;
    }
    if (claim->status() == PhotoClaim::Status::Unreadable) {
        outcome.fail(TurnNote::Unreadable, request.path, claim->errorText());
        return outcome;
    }
    if (claim->status() == PhotoClaim::Status::NotRegular) {
        outcome.fail(TurnNote::NotRegular, request.path);
        return outcome;
    }
    if (claim->status() == PhotoClaim::Status::Link) {
        outcome.result = TurnOutcome::Skipped;
        outcome.add(TurnNote::LinkSkipped, request.path);
        return outcome;
    }
    TurnJob job;
    job.request = request;
    job.claim = claim;
    job.photo = claim->realPath();
    job.source = job.photo;
    ReplacementBar bar = replacementBar(job.photo);
    // A run ended while it kept the original leaves the photo a second name.
    if (bar == ReplacementBar::HardLinks && dropLeftoverSecondName(job.photo)) {
        claim->noteSecondName(); // its change time moved with the name it lost
        bar = replacementBar(job.photo);
    }
    const TurnNote::Reason barred = refusalFor(bar);
    if (barred != TurnNote::NoReason) {
        outcome.fail(barred, job.photo);
        return outcome;
    }
    // jpegtran writes a new file beside the photo; the photo is replaced only
    // once that file is whole, so nothing that goes wrong can damage it.
    const FolderHold folder(QFileInfo(job.photo).absolutePath());
    job.work = createWorkFileBeside(job.photo);
    if (job.work.isEmpty()) {
        outcome.fail(TurnNote::NoWorkFile, job.photo);
        return outcome;
    }
    outcome = run(job);
    // A folder moved away during the turn takes the work file with it, out of
    // reach of its path: the folder is held, so that it is removed all the same.
    folder.remove(QFileInfo(job.work).fileName());
    outcome.folderMoved = outcome.result == TurnOutcome::NotTurned && folder.moved();
    return outcome;
}

TurnOutcome PhotoTurner::run(TurnJob &job) const
{
    TurnOutcome outcome;
    const auto discard = [&job] {
        QFile::remove(job.work);
        if (job.onCopy)
            QFile::remove(job.source);
    };
    if (job.request.transform.isNone()) {
        // A mark changes the orientation value only: the photo's bytes are
        // copied, never coded anew, and the value is set in the copy in place.
        if (!copyWhole(job.source, job.work)) {
            discard();
            outcome.fail(notMadeWhole(job.photo, TurnNote::NotReplaced), job.photo);
            return outcome;
        }
        JpegtranVerdict copied;
        copied.kind = JpegtranVerdict::Turned;
        TurnFinisher(options, turner, hook).keep(job, copied, outcome);
        return outcome;
    }
    QStringList extra;
    if (options.keepComplete) {
        QFile original(job.source);
        if (original.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            job.plan = planCompletion(original, job.request.transform, turner);
            job.plan.orientation = job.request.orientationAfter;
            job.plan.thumbnailAsItIs = job.request.thumbnailAsItIs;
            if (!job.plan.problem.isEmpty()) {
                discard();
                outcome.fail(TurnNote::TrailerNotKept, job.source, job.plan.problem);
                return outcome;
            }
            extra = formArguments(job.plan, options.keepSmall);
            job.planned = true;
        }
    }
    bool found = true;
    const QString program = locateTool(QStringLiteral("jpegtran"), &found);
    if (!found)
        outcome.add(TurnNote::ToolMissing, program);
    const ToolResult result = runTool(program,
                                      jpegtranArguments(job.request.transform, options.perfect,
                                                        options.trim, job.work, job.source, extra),
                                      QByteArray(), options.toolTimeoutMs);
    if (result.state == ToolResult::NotStarted) {
        discard();
        outcome.fail(TurnNote::NotStarted, job.photo,
                     found ? QStringLiteral("error %1").arg(int(result.error)) : QString());
        return outcome;
    }
    if (result.state == ToolResult::TimedOut || result.state == ToolResult::Stopped) {
        discard();
        outcome.fail(result.state == ToolResult::TimedOut ? TurnNote::TimedOut : TurnNote::Stopped,
                     job.photo);
        outcome.notes.last().number = options.toolTimeoutMs / 1000;
        return outcome;
    }
    const QString standardError = toolText(result.standardError);
    const JpegtranVerdict verdict = judgeJpegtran(
        result.state == ToolResult::Finished ? QProcess::NormalExit : QProcess::CrashExit,
        result.exitCode, standardError);
    TurnNote toolOutput{TurnNote::ToolOutput, QString(), toolText(result.standardOutput),
                        standardError,        0,         TurnNote::NoReason};
    if (verdict.turned()) {
        TurnFinisher(options, turner, hook).keep(job, verdict, outcome);
        if (outcome.result != TurnOutcome::Turned)
            outcome.notes.append(toolOutput);
        return outcome;
    }
    discard();
    switch (verdict.kind) {
    case JpegtranVerdict::Crashed:
        outcome.fail(TurnNote::Crashed, job.photo);
        return outcome;
    case JpegtranVerdict::Incomplete:
        outcome.fail(TurnNote::Incomplete, job.photo, verdict.words);
        outcome.notes.append(toolOutput);
        return outcome;
    case JpegtranVerdict::DiskFull:
        // A copy elsewhere would not make room beside the photo.
        outcome.fail(TurnNote::DiskFull, job.photo);
        outcome.notes.append(toolOutput);
        return outcome;
    default:
        break;
    }
    if (!job.onCopy && verdict.kind == JpegtranVerdict::Failed) {
        // jpegtran may not have been able to open a name its code page lacks,
        // or a path that a file system of its own refuses.
        retryOnCopy(job, outcome);
        return outcome;
    }
    outcome.notes.append(turningNote(job.request.transform,
                                     job.onCopy ? QFileInfo(job.photo).fileName() : job.photo));
    outcome.fail(TurnNote::JpegtranFailed, job.photo, verdict.words);
    outcome.notes.append(toolOutput);
    if (verdict.kind == JpegtranVerdict::Imperfect && options.perfect)
        outcome.add(TurnNote::ImperfectAdvice);
    return outcome;
}

void PhotoTurner::retryOnCopy(TurnJob &job, TurnOutcome &outcome) const
{
    if (!job.claim->unchanged()) {
        outcome.fail(TurnNote::Changed, job.photo);
        return;
    }
    const QString copy = QDir::toNativeSeparators(
        QDir::tempPath() + QLatin1Char('/') +
        QCoreApplication::applicationName().remove(QLatin1Char(' ')) + QLatin1Char('_') +
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg"));
    outcome.add(TurnNote::RetryingOnCopy, copy, job.photo);
    if (!QFile::copy(job.photo, copy)) {
        QFile::remove(copy);
        outcome.fail(TurnNote::CopyFailed, copy);
        return;
    }
    // jpegtran writes a second file, so that the copy stays whole for what the
    // turn must carry over from it.
    TurnJob retry = job;
    retry.source = copy;
    retry.work = copy.chopped(4) + QStringLiteral("_turned.jpg");
    retry.onCopy = true;
    const TurnOutcome retried = run(retry);
    outcome.notes += retried.notes;
    outcome.result = retried.result;
    outcome.record = retried.record;
}
