// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/folderrun.h"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include "engine/debris.h"
#include "engine/folderhold.h"
#include "engine/photoclaim.h"
#include "engine/phototurner.h"
#include "engine/turnforecast.h"
#include "engine/uprightcheck.h"
#include "folders/arrivalgate.h"
#include "folders/undecodablenames.h"
#include "metadata/photofile.h"

FolderRun::FolderRun(const FolderRunSettings &runSettings, ArrivalGate *arrivalGate,
                     QObject *parent)
    : QObject(parent), settings(runSettings), gate(arrivalGate)
{
    // One more thread than photos at once: the count of entries runs beside the turns.
    pool.setMaxThreadCount(qMax(1, settings.jobs) + 1);
}

FolderRun::~FolderRun()
{
    countCancelled = true;
    pool.clear(); // reads ahead that have not begun have no photo left to serve
    pool.waitForDone();
}

void FolderRun::start()
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(settings.folder));
    const QFileInfo given(folder);
    single = !settings.folder.isEmpty() && !given.isDir() && (given.exists() || given.isSymLink());
    if (single) {
        singlePhoto = folder;
        summary.expected = 1;
        removeStaleRetryCopies(QDir::tempPath());
    } else if (!settings.folder.isEmpty()) {
        entries = std::make_unique<QDirIterator>(folder, settings.nameFilters, runEntries,
                                                 QDirIterator::Subdirectories);
        root = std::make_unique<FolderHold>(folder);
    }
    bounds = TreeBounds(single ? QString() : folder, !settings.watcherInitiated);
    iterating = entries != nullptr || single;
    if (!iterating) {
        emit folderNotOpened();
    } else if (!settings.watcherInitiated && !single) {
        removeStaleRetryCopies(QDir::tempPath());
        const QStringList unnamed = undecodablePhotoNames(folder);
        for (const QString &name : unnamed)
            refuse(TurnNote::NotRotated, TurnNote::NameNotRepresentable, name);
        summary.total += unnamed.size();
        startCount(folder, unnamed.size());
    }
    if (gate && settings.watcherInitiated)
        gate->beginPass();
    schedule();
}

void FolderRun::startCount(const QString &folder, int alreadyCounted)
{
    // Names only, on a thread of its own: a run over many thousands of photos
    // starts at once and learns its total a moment later.
    const QStringList filters = settings.nameFilters;
    countPending = true;
    pool.start([this, folder, filters, alreadyCounted] {
        // What the run leaves alone is said too: other media, the hidden photos
        // and those in hidden folders.
        OtherMedia others;
        const int count = countRunEntries(folder, filters, countCancelled, false, &others);
        const int withHidden = countRunEntries(folder, filters, countCancelled, true);
        if (count < 0 || withHidden < 0)
            return; // the run is going away
        // The tree may change between the two walks; the run waits for this
        // count whatever it comes to.
        const int hidden = qMax(0, withHidden - count);
        QMetaObject::invokeMethod(
            this,
            [this, count, hidden, alreadyCounted, others] {
                countPending = false;
                if (over)
                    return;
                summary.hidden = hidden;
                summary.others = others;
                summary.expected = count + alreadyCounted;
                emit advanced(summary.total, summary.expected);
                schedule(); // a stopped run may be waiting for it
            },
            Qt::QueuedConnection);
    });
}

void FolderRun::stop()
{
    stopAsked = true;
    schedule();
}

void FolderRun::schedule()
{
    if (pumpScheduled || over)
        return;
    pumpScheduled = true;
    QTimer::singleShot(0, this, [this] {
        pumpScheduled = false;
        pump();
    });
}

void FolderRun::pump()
{
    // A face that lets events through while it shows an outcome may bring us
    // back here; the outer pass goes on where it was.
    if (pumping || over)
        return;
    pumping = true;
    while (!done.isEmpty()) {
        const Done next = done.takeFirst();
        if (next.outcome.result == TurnOutcome::NotTurned &&
            (next.outcome.folderMoved || folderGone(next.path))) {
            ++unchecked; // its lines speak of a photo that is no longer there
            continue;
        }
        if (stillArriving(next.path, next.outcome)) {
            --summary.found; // it is judged when it has arrived
            continue;
        }
        if (next.outcome.result == TurnOutcome::Turned)
            ++summary.turned;
        else if (next.outcome.result == TurnOutcome::NotTurned)
            ++summary.failed;
        else
            --summary.found; // another run has it in hand: it is that run's photo
        emit turned(next.path, next.outcome);
        if (gate)
            gate->judged(next.path);
    }
    // Upright photos cost little: look at a few before the face gets a turn.
    for (int looked = 0; iterating && running < settings.jobs && looked < 20; ++looked) {
        if (stopAsked || (continueCheck && !continueCheck())) {
            iterating = false;
            summary.stopped = stopAsked;
            if (stopAsked)
                emit stopping();
            break;
        }
        const bool more = takeEntry();
        iterating = iterating && more; // a moved folder ends it too
    }
    pumping = false;
    // The summary says what the count of names found (the photos a stopped run
    // left, the hidden ones, other media): a run over a few photos waits for it.
    if (!iterating && running == 0 && done.isEmpty() && !countPending) {
        over = true;
        if (single || !entries || iterationCompleted)
            summary.expected = summary.total;
        if (!summary.movedFolder.isEmpty())
            summary.notChecked = qMax(0, summary.expected - summary.total) + unchecked;
        else if (summary.stopped && gate && settings.watcherInitiated)
            summary.notChecked = unjudgedLeft();
        const qint64 settling = gate && settings.watcherInitiated ? gate->endPass() : -1;
        emit finished(summary, settling);
    } else if (!done.isEmpty() || (iterating && running < settings.jobs)) {
        // Outcomes that came in while this pass showed others, or room for more.
        schedule();
    }
}

void FolderRun::fetchAhead()
{
    // A few dozen ahead, taken in batches. Once photos' reads wait for the
    // disk, the system is asked to read the photos ahead, so that
    // several photos' reads are in flight while one is looked at; with the
    // photos in memory that would only cost time.
    constexpr size_t batch = 32;
    if (ahead.size() < batch)
        while (ahead.size() < 2 * batch && entries->hasNext()) {
            const QString path = entries->next();
            ahead.push_back({path, entries->fileInfo()});
        }
    if (!readingAhead || askedAhead == ahead.size())
        return;
    QStringList names;
    for (size_t i = askedAhead; i < ahead.size(); ++i)
        if (ahead[i].info.isFile() && !ahead[i].info.isSymLink())
            names << ahead[i].path;
    askedAhead = ahead.size();
    pool.start([names] {
        for (const QString &name : names)
            PhotoFile::readAhead(name);
    });
}

bool FolderRun::takeEntry()
{
    if (!single)
        fetchAhead();
    if (single ? singlePhoto.isEmpty() : ahead.empty()) {
        iterationCompleted = true;
        return false;
    }
    ++summary.total;
    QString path;
    QFileInfo entry;
    if (single) {
        path = std::exchange(singlePhoto, QString());
        entry = QFileInfo(path);
    } else {
        path = std::move(ahead.front().path);
        entry = std::move(ahead.front().info);
        ahead.pop_front();
        askedAhead -= askedAhead > 0 ? 1 : 0;
    }
    look(path, entry);
    if (!settings.watcherInitiated &&
        (summary.total % 10 == 0 || !sinceProgress.isValid() || sinceProgress.hasExpired(250))) {
        sinceProgress.start();
        emit progressed(summary.found, summary.total);
        emit advanced(summary.total, summary.expected);
    }
    return true;
}

void FolderRun::look(const QString &path, const QFileInfo &entry)
{
    // A link found in the tree may lead out of it; only one given is followed.
    // A folder swapped for a link while the run goes leads out as well.
    if (!bounds.takes(entry.path()) || (!single && entry.isSymLink())) {
        skipLink(path);
        return;
    }
    if (entry.isDir())
        return;
    if (entry.exists() && !entry.isFile()) {
        refuse(TurnNote::NotRotated, TurnNote::NotRegular, path);
        return;
    }
    if (gate && settings.watcherInitiated && gate->check(path) != ArrivalGate::Verdict::Take)
        return;
    // Held from the assessment to the replacement, so that no other run turns
    // the photo meanwhile and a change to it shows. A dry run holds it as long
    // as it looks, so that it meets what a real run would.
    // The claim follows no link in a tree: a photo may have been swapped for
    // one since the tree was read.
    auto claim = std::make_shared<PhotoClaim>(
        path, single ? PhotoClaim::Links::Follow : PhotoClaim::Links::Refuse,
        settings.dryRun ? PhotoClaim::Purpose::Look : PhotoClaim::Purpose::Turn);
    switch (claim->status()) {
    case PhotoClaim::Status::Link:
        skipLink(path);
        return;
    case PhotoClaim::Status::Busy:
        refuse(TurnNote::Busy, TurnNote::NoReason, path);
        return;
    case PhotoClaim::Status::Unreadable:
        refuse(TurnNote::NotRotated, TurnNote::Unreadable, path, claim->errorText());
        return;
    case PhotoClaim::Status::NotRegular:
        refuse(TurnNote::NotRotated, TurnNote::NotRegular, path);
        return;
    case PhotoClaim::Status::Claimed:
        break;
    }
    if (!settings.byHand.isNone() || settings.markUpright) {
        ++summary.found;
        TurnRequest request{claim->realPath(), settings.byHand, settings.orientationAfter};
        request.orientationBefore = assessPhoto(claim->realPath(), claim->openFile()).value;
        if (settings.markUpright)
            request.thumbnailTurn =
                thumbnailTurnForMark(claim->realPath(), request.orientationBefore);
        startTurn(path, request, claim);
        return;
    }
    // The claim has just looked at the file: its size need not be asked for again.
    const Assessment assessment = assessPhoto(path, claim->openFile(), claim->identity().size);
    // A quarter of the last photos waited for the disk: the tree is not in
    // memory (a photo now and then may be one the system has let go).
    recentWaits = quint16(recentWaits << 1 | (assessment.readFromDisk ? 1 : 0));
    readingAhead = readingAhead || qPopulationCount(recentWaits) >= 4;
    decide(path, assessment, claim);
}

void FolderRun::decide(const QString &path, Assessment assessment,
                       const std::shared_ptr<PhotoClaim> &claim)
{
    // A photo a watch takes while it is still being written may not read whole.
    if ((assessment.kind == Assessment::ReaderFailed ||
         assessment.kind == Assessment::ChangedWhileRead) &&
        gate && settings.watcherInitiated && gate->settleAgain(path))
        return;
    if (cannotBeTurned(assessment)) {
        ++summary.found;
        ++summary.failed;
    }
    if (!settings.options.turnAnyway)
        weighUprightEvidence(assessment, claim->realPath(), settings.options.fixMirrored);
    emit assessed(path, assessment);
    const Transform transform = transformFor(assessment, settings.options.fixMirrored);
    if (transform.isNone()) {
        if (assessment.kind == Assessment::Mirrored ||
            assessment.kind == Assessment::ReaderMirrored)
            ++summary.mirrored;
        summary.looksUpright += assessment.kind == Assessment::LooksUpright ? 1 : 0;
        if (gate)
            gate->judged(path);
        return;
    }
    ++summary.found;
    if (!settings.dryRun) {
        TurnRequest request{claim->realPath(), transform, 1};
        request.orientationBefore = assessment.value;
        request.thumbnailAsItIs = assessment.thumbnailUpright;
        startTurn(path, request, claim);
        return;
    }
    QString why;
    const TurnNote::Reason foreseen =
        foreseenRefusal(claim->realPath(), settings.options.keepOriginals, &why);
    if (foreseen != TurnNote::NoReason) {
        refuse(TurnNote::NotRotated, foreseen, path, why, true);
    } else {
        ++summary.wouldTurn;
        const bool forGood = foreseenForGood(claim->realPath(), transform, settings.options);
        summary.wouldBeForGood += forGood ? 1 : 0;
        emit wouldTurn(path, transform, forGood);
    }
    if (gate)
        gate->judged(path);
}

void FolderRun::startTurn(const QString &path, const TurnRequest &request,
                          const std::shared_ptr<PhotoClaim> &claim)
{
    ++running;
    const RunOptions options = settings.options;
    pool.start([this, request, claim, options, path] {
        PhotoTurner turner(options);
        turner.setWriteAhead(writeAhead);
        const TurnOutcome outcome = turner.turn(request, claim);
        QMetaObject::invokeMethod(
            this,
            [this, path, outcome] {
                --running;
                done.append({path, outcome});
                pump();
            },
            Qt::QueuedConnection);
    });
}

void FolderRun::refuse(TurnNote::Kind kind, TurnNote::Reason reason, const QString &path,
                       const QString &text, bool found)
{
    if (reason == TurnNote::Unreadable && folderGone(path)) {
        ++unchecked;
        return;
    }
    if (kind == TurnNote::NotRotated) {
        ++summary.failed;
        summary.found += found ? 0 : 1;
    }
    emit refused({kind, path, text, QString(), 0, reason});
}

int FolderRun::unjudgedLeft()
{
    // Those still arriving, and those the run did not come to.
    const QList<QString> waiting = gate->waiting();
    QSet<QString> left(waiting.cbegin(), waiting.cend());
    for (const Entry &entry : ahead)
        if (entry.info.isFile() && !gate->isJudged(entry.path))
            left.insert(entry.path);
    while (entries && entries->hasNext()) {
        const QString path = entries->next();
        if (entries->fileInfo().isFile() && !gate->isJudged(path))
            left.insert(path);
    }
    return left.size();
}

bool FolderRun::stillArriving(const QString &path, const TurnOutcome &outcome)
{
    return gate && settings.watcherInitiated && outcome.result == TurnOutcome::NotTurned &&
           outcome.foundIncomplete() && gate->settleAgain(path);
}

void FolderRun::skipLink(const QString &path)
{
    emit refused({TurnNote::LinkSkipped, path, QString(), QString(), 0, TurnNote::NoReason});
}

bool FolderRun::folderGone(const QString &path)
{
    if (!summary.movedFolder.isEmpty())
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    if (root && root->moved())
        summary.movedFolder = QDir::toNativeSeparators(settings.folder);
    else if (!QFileInfo(folder).isDir())
        summary.movedFolder = QDir::toNativeSeparators(folder);
    else
        return false;
    iterating = false;
    return true;
}
