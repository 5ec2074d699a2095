// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QThreadPool>

#include "engine/phototurner.h"
#include "engine/turnoutcome.h"
#include "folders/othermedia.h"
#include "folders/runentries.h"
#include "folders/treebounds.h"
#include "metadata/assessment.h"
#include "settings/options.h"

class ArrivalGate;
class FolderHold;
class PhotoClaim;

/// What one run works with: a folder tree, or one photo.
struct FolderRunSettings
{
    QString folder; ///< a folder tree, or one photo (a link to one turns its target)
    QStringList nameFilters;
    bool dryRun = false;
    int jobs = 1;                  ///< photos turned at once
    bool watcherInitiated = false; ///< takes only settled, changed photos through the gate
    RunOptions options;
    /// A turn by hand of the one photo: this, whatever its orientation says,
    /// leaving `orientationAfter`. None for a run that assesses.
    Transform byHand;
    quint16 orientationAfter = 1;
    /// The one photo's pixels are upright already: its orientation value is
    /// set to 1, with the care of a turn, and nothing is turned.
    bool markUpright = false;
};

/// How a run ended.
struct RunSummary
{
    int found = 0;     ///< photos that needed a turn, or could not be assessed or turned
    int total = 0;     ///< entries looked at
    int expected = -1; ///< entries there are to look at; -1 while they are being counted
    int turned = 0;
    int wouldTurn = 0; ///< a dry run's photos that nothing foreseen keeps from a turn
    /// Of those, the ones whose turn could not be taken back (trimmed edges on
    /// a drive that keeps no second name).
    int wouldBeForGood = 0;
    int failed = 0;
    int mirrored = 0;     ///< photos whose value asks for a mirror, left as they are
    int looksUpright = 0; ///< photos whose value asks for a turn, left as they stand upright
    bool stopped = false;
    /// The folder that was moved or removed during the run, which ended it; and
    /// how many photos it did not check then, or, for a watcher's run that was
    /// stopped, how many photos not judged yet it did not come to.
    QString movedFolder;
    int notChecked = 0;
    /// Photos passed over because they, or a folder above them, are hidden;
    /// counted for a run the user started.
    int hidden = 0;
    /// Other media in the tree (HEIC photos, videos), which no run turns.
    OtherMedia others;

    /// Adds the summary of the next part of a run over several photos and
    /// folders chosen together.
    void add(const RunSummary &part)
    {
        found += part.found;
        total += part.total;
        expected = part.expected < 0 ? -1 : total - part.total + part.expected;
        turned += part.turned;
        wouldTurn += part.wouldTurn;
        wouldBeForGood += part.wouldBeForGood;
        failed += part.failed;
        mirrored += part.mirrored;
        looksUpright += part.looksUpright;
        stopped = part.stopped;
        if (!part.movedFolder.isEmpty())
            movedFolder = part.movedFolder;
        notChecked += part.notChecked;
        hidden += part.hidden;
        others.add(part.others);
    }
};

/// One run over a folder tree, or over one photo: each photo claimed (no
/// regular file is ever opened), assessed and, when it needs it, turned on a
/// worker thread (several at once when `jobs` > 1), its outcome reported as a
/// value. A dry run claims and assesses the same way and says what would keep
/// a photo from its turn. Links found in a tree are skipped. Runs from the
/// event loop, a little at a time, so that the face stays responsive and can
/// stop it; it never waits inside an event handler.
class FolderRun : public QObject
{
    Q_OBJECT

public:
    /// `gate` (may be null) decides which photos a watcher's run takes.
    FolderRun(const FolderRunSettings &settings, ArrivalGate *gate, QObject *parent = nullptr);
    ~FolderRun() override;

    /// Starts the run; `finished` follows, also when the folder cannot be opened.
    void start();
    /// Ends the run after the photos in hand; `stopping` says so first.
    void stop();
    /// Ends the run quietly, after the photos in hand, once `check` says false.
    void setContinueCheck(const std::function<bool()> &check) { continueCheck = check; }
    /// Has each turn noted by `hook` before its photo is replaced (from the
    /// run's worker threads).
    void setWriteAhead(const WriteAhead &hook) { writeAhead = hook; }

signals:
    void folderNotOpened();
    /// A photo that is not assessed, or that a dry run foresees a refusal for:
    /// a NotRotated, Busy or LinkSkipped note.
    void refused(const TurnNote &note);
    void assessed(const QString &path, const Assessment &assessment);
    /// A dry run's photo that would be turned; `forGood`: the turn could not
    /// be taken back.
    void wouldTurn(const QString &path, const Transform &transform, bool forGood);
    void turned(const QString &path, const TurnOutcome &outcome);
    /// Several times a second at most: photos that need a turn, and entries looked at.
    void progressed(int found, int total);
    /// With each `progressed`, and when the count of entries is in: entries
    /// looked at, and the number there are to look at (-1 while being counted).
    void advanced(int looked, int expected);
    void stopping();
    /// `settling` ms until a photo that is still arriving may be taken; -1 for none.
    void finished(const RunSummary &summary, qint64 settling);

private:
    struct Done
    {
        QString path;
        TurnOutcome outcome;
    };
    void schedule();
    void pump();
    /// Looks at one entry; false when the iteration has ended.
    bool takeEntry();
    /// Takes the next entries from the iteration ahead of their look, and,
    /// once reads wait for the disk, has the pool ask the system to read them.
    void fetchAhead();
    /// `entry` is what the iteration already knows of the file.
    void look(const QString &path, const QFileInfo &entry);
    /// Reports the assessment and turns the photo when it needs it and `claim`
    /// holds it (a dry run holds nothing and turns nothing).
    void decide(const QString &path, Assessment assessment,
                const std::shared_ptr<PhotoClaim> &claim);
    /// `found`: the photo is counted among those found already.
    void refuse(TurnNote::Kind kind, TurnNote::Reason reason, const QString &path,
                const QString &text = QString(), bool found = false);
    void skipLink(const QString &path);
    /// Whether a watch's photo was found incomplete while it may still be
    /// arriving: it waits to settle and is judged then, not now.
    bool stillArriving(const QString &path, const TurnOutcome &outcome);
    /// The photos of a stopped watcher's run that it did not come to and that
    /// are not judged yet.
    int unjudgedLeft();
    void startTurn(const QString &path, const TurnRequest &request,
                   const std::shared_ptr<PhotoClaim> &claim);
    void startCount(const QString &folder, int alreadyCounted);
    /// Whether the run's folder, or the folder of `path`, has gone from its
    /// place; the first time, the run ends there.
    bool folderGone(const QString &path);

    FolderRunSettings settings;
    ArrivalGate *gate;
    std::unique_ptr<QDirIterator> entries;
    struct Entry
    {
        QString path;
        QFileInfo info;
    };
    std::deque<Entry> ahead; ///< taken from the iteration, not yet looked at
    size_t askedAhead = 0;   ///< of those, how many the system was asked to read
    quint16 recentWaits = 0; ///< a bit for each of the last photos looked at: it waited
    bool readingAhead = false;
    std::unique_ptr<FolderHold> root;
    QString singlePhoto; ///< the photo of a run over one, until it is taken
    bool single = false;
    int unchecked = 0; ///< photos in hand that a moved folder took away
    WriteAhead writeAhead;
    std::function<bool()> continueCheck;
    QThreadPool pool;
    QList<Done> done;
    TreeBounds bounds;
    RunSummary summary;
    QElapsedTimer sinceProgress;
    std::atomic<bool> countCancelled{false};
    int running = 0;
    bool iterating = false;
    bool iterationCompleted = false;
    bool countPending = false;
    bool stopAsked = false;
    bool pumping = false;
    bool pumpScheduled = false;
    bool over = false;
};
