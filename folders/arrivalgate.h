// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>

#include "engine/photoclaim.h"

/// Decides, for the watcher's runs, when a photo may be taken: once its file
/// has stayed the same for the settle time and no writer holds it open, and
/// not again after it was judged until it changes. Without it a photo still
/// being copied in would be turned from its first part.
class ArrivalGate
{
public:
    enum class Verdict
    {
        Take,
        Wait,   ///< still arriving, or not seen for long enough yet
        Judged, ///< unchanged since it was last judged
    };

    explicit ArrivalGate(qint64 settleMs = 2000);

    /// Starts one pass over the watched tree.
    void beginPass();
    Verdict check(const QString &path);
    /// The photo's writer closed it (or it was moved in whole): it is taken
    /// without the settle time, as long as it stays as it is now.
    void completed(const QString &path);
    /// Remembers the photo as it is now, so that it is not taken again unchanged.
    void judged(const QString &path);
    /// The photo turned out incomplete: some writers close a photo and open it
    /// again while they copy it. Unless that was seen of it before, it waits
    /// until it has stayed the same for the settle time (its writer's closing
    /// no longer counts) and true is returned; false when it was given that
    /// chance already and is incomplete still.
    bool settleAgain(const QString &path);
    /// Forgets every judgement: under changed settings each photo is judged again.
    void forgetJudgements() { judgedPhotos.clear(); }
    /// Whether the photo was judged and met since, without looking at it again.
    bool isJudged(const QString &path) const { return judgedPhotos.contains(path); }
    /// The photos seen still arriving, not taken yet.
    QList<QString> waiting() const { return arriving.keys(); }
    /// Ends the pass: what it did not meet is forgotten. Returns how long until
    /// the next waiting photo may have settled; -1 when none waits.
    qint64 endPass();

private:
    struct Seen
    {
        PhotoIdentity identity;
        qint64 since = 0;
        int pass = 0;
    };
    qint64 settle;
    int pass = 0;
    qint64 nextCheck = -1;
    QElapsedTimer clock;
    QHash<QString, Seen> arriving;
    QHash<QString, Seen> judgedPhotos;
    QHash<QString, Seen> complete; ///< as they were when their writers closed them
    QSet<QString> settlingAgain;   ///< found incomplete once: taken only once settled
};

/// Whether another program has the file open for writing, where the system
/// tells that cheaply (Linux, to the file's owner or root); false otherwise.
bool writerHoldsOpen(const QString &path);
