#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include "engine/turnoutcome.h"
#include "metadata/assessment.h"
#include "settings/options.h"

class ArrivalGate;
class PhotoClaim;

/// The names of photos: "*.jpg", "*.jpeg", "*.jfif", "*.jpe", any case.
QStringList photoNamePatterns();

/// How many entries a run over `folder` looks at: the names that match
/// `nameFilters` in the whole tree, counted without reading a file; -1 when
/// `cancel` ended the count.
int countRunEntries(const QString &folder, const QStringList &nameFilters,
                    const std::atomic<bool> &cancel);

/// How many photos a run turns at once: `fixed` when above 0 (the console's
/// -j), else one per processor core when the preference asks for several.
int photosAtOnce(int fixed);

/// What one run over a folder tree works with.
struct FolderRunSettings
{
    QString folder;
    QStringList nameFilters;
    bool dryRun = false;
    int jobs = 1;                  ///< photos turned at once
    bool watcherInitiated = false; ///< takes only settled, changed photos through the gate
    RunOptions options;
};

/// How a run ended.
struct RunSummary
{
    int found = 0;     ///< photos that needed a turn
    int total = 0;     ///< entries looked at
    int expected = -1; ///< entries there are to look at; -1 while they are being counted
    int turned = 0;
    int failed = 0;
    bool stopped = false;
};

/// One run over a folder tree: each photo claimed, assessed and, when it needs
/// it, turned on a worker thread (several at once when `jobs` > 1), its
/// outcome reported as a value. Runs from the event loop, a little at a time,
/// so that the face stays responsive and can stop it; it never waits inside an
/// event handler.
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

signals:
    void folderNotOpened();
    /// A photo that cannot be turned before it is assessed: a NotRotated or Busy note.
    void refused(const TurnNote &note);
    void assessed(const QString &path, const Assessment &assessment);
    void wouldTurn(const QString &path, const Transform &transform);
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
    /// `entry` is what the iteration already knows of the file.
    void look(const QString &path, const QFileInfo &entry);
    /// Reports the assessment and turns the photo when it needs it and `claim`
    /// holds it (a dry run holds nothing and turns nothing).
    void decide(const QString &path, const Assessment &assessment,
                const std::shared_ptr<PhotoClaim> &claim);
    void refuse(TurnNote::Kind kind, TurnNote::Reason reason, const QString &path,
                const QString &text = QString());
    void startCount(const QString &folder, int alreadyCounted);

    FolderRunSettings settings;
    ArrivalGate *gate;
    std::unique_ptr<QDirIterator> entries;
    std::function<bool()> continueCheck;
    QThreadPool pool;
    QList<Done> done;
    QSet<QString> visited;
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
