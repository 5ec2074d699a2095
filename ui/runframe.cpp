// The words around a run, the same for the window and the console: its header,
// its progress and summary, a folder that cannot be run on, and watching.

#include "ui/runframe.h"

#include <QDir>

#include "app/textformat.h"

// Words the messages of a run, from its header to its summary, and those of watching a folder.
// Nearly all end in write(), which hands them to the sink; changeDetected() takes the sink's
// detailed way instead. progressText() and changeDetectedText() return their text, for callers
// that show it elsewhere, such as a progress bar or a status bar. The object keeps no count of the
// run: the numbers come in as arguments or in the RunSummary.
void RunFrame::runHeader(const QString &folder)
{
    write(tr("<hr>Folder: %1<br>Scanning folder contents. <br><b>Please wait. A summary will be "
             "shown after rotating is finished...</b><br>")
              .arg(shownPath(folder)));
}

void RunFrame::folderNotOpened(const QString &folder)
{
    write(blackText(tr("Failed opening directory %1, this usually indicates corrupted file system "
                       "or hardware.")
                        .arg(shownPath(folder))));
}

void RunFrame::folderMissing(const QString &folder)
{
    write(blackText(tr("Folder %1 does not exist (any more); nothing was rotated.")
                        .arg(QDir::toNativeSeparators(folder))));
}

void RunFrame::pathMissing(const QString &path)
{
    write(tr("%1 does not exist (any more); nothing was rotated.").arg(shownPath(path)));
}

void RunFrame::folderMoved(const RunSummary &summary)
{
    write(
        blackText(tr("Folder %1 was moved or removed during the run; %n photo(s) were not checked.",
                     "", summary.notChecked)
                      .arg(summary.movedFolder)));
}

void RunFrame::interrupted()
{
    write(tr("\n\nRotating interrupted."));
}

void RunFrame::summary(const RunSummary &summary, int rotated, qint64 elapsedMs, bool concurrent,
                       bool wasDry)
{
    write(tr("<hr>%n image(s) with orientation tag were found,", "", summary.found) +
          tr(" out of %n photo(s) total.", "", summary.total));
    write(tr("%n image(s) were successfully rotated.", "", rotated));
    // Only a stopped run that expected more than it came to gets this line, so the number is above
    // 0: 500 expected and 120 in total leave 380.
    if (summary.stopped && summary.expected > summary.total)
        write(tr("%n photo(s) were not checked: the run was stopped before it came to them.", "",
                 summary.expected - summary.total));
    if (wasDry)
        write(tr("<b>Dry run: nothing was changed; %n photo(s) would be turned.</b>", "",
                 summary.wouldTurn));
    if (summary.failed > 0)
        write(blackText(wasDry ? tr("%n photo(s) would not be rotated; the output says why.", "",
                                    summary.failed)
                               : tr("%n photo(s) could not be rotated; the output says why.", "",
                                    summary.failed)));
    // From 60,000 to 119,999 ms the text says "1 minute"; below that, elapsed() ignores the
    // minutes' text and takes the one for seconds.
    elapsed(elapsedMs,
            elapsedMs / 60000 == 1 ? tr("<b>The operation took %1 minute %2 seconds (%3). </b>")
                                   : tr("<b>The operation took %1 minutes %2 seconds (%3). </b>"),
            tr("<b>The operation took  %2 seconds (%3). </b>"),
            concurrent ? QStringLiteral("multi-process") : QStringLiteral("single-process"));
    write(QStringLiteral("\n"));
}

QString RunFrame::progressText(int done, int expected, qint64 elapsedMs)
{
    if (expected < 0)
        return tr("%1 photos").arg(done);
    // Photos may turn up after the count, so the total grows with those done and never falls below
    // them.
    const int total = qMax(done, expected);
    QString text = tr("%1 of %2 photos").arg(done).arg(total);
    // The first photos and the first seconds say too little about the rest.
    if (done > 0 && done < total && elapsedMs >= 2000) {
        // The time so far, scaled to the photos left: 200 of 1000 done in 10,000 ms gives 40 s,
        // and the added 1 keeps it from saying 0. The product is 64-bit because elapsedMs is,
        // which long runs over many photos need. The check above keeps done from being 0 in the
        // division.
        const qint64 seconds = elapsedMs * (total - done) / done / 1000 + 1;
        // Minutes are rounded to the nearest: 90 to 149 s give 2 min, 150 s give 3.
        text += seconds < 90 ? tr(", about %1 s left").arg(seconds)
                             : tr(", about %1 min left").arg((seconds + 30) / 60);
    }
    return text;
}

void RunFrame::dryRunNotice()
{
    write(tr("<b>Dry run: nothing will be changed.</b> The output shows what would be turned."));
}

// Fills the placeholders in turn, since arg() replaces the lowest number left. The minutes' text
// takes minutes, seconds and then the mode; the seconds' text has no %1, so its %2 takes the
// seconds and %3 the mode. A text passed with a mode needs that one placeholder more.
void RunFrame::elapsed(qint64 elapsedMs, const QString &minutesText, const QString &secondsText,
                       const QString &mode)
{
    const qint64 minutes = elapsedMs / 60000;
    // The whole seconds beyond the minutes: 125,400 ms is 2 minutes 5 seconds. Under a minute the
    // fraction stays, so 12,345 ms reads 12.345.
    const qint64 seconds = elapsedMs / 1000 - 60 * minutes;
    QString line = timeOfDay() + QLatin1Char(' ');
    if (minutes == 0)
        line += secondsText.arg(QString::number(double(elapsedMs) / 1000.0, 'g', 6));
    else
        line += minutesText.arg(minutes).arg(seconds);
    // Without a mode, arg() is left out, as it would find no placeholder and warn.
    if (!mode.isEmpty())
        line = line.arg(mode);
    write(line);
}

void RunFrame::watching(const QString &folder)
{
    write(tr("<hr><p><b>Watching for changes in %1</b><br>Drop (copy) any file into this folder. "
             "Tiltmend will detect new files and rotate them.<br>(Only photos that require "
             "rotating will show output here.)</p>")
              .arg(shownPath(folder)));
}

void RunFrame::polling(const QString &folder, FolderMonitor::PollReason reason, int seconds)
{
    const QString shown = QDir::toNativeSeparators(folder);
    // The reason picks the wording only; the folder and the interval appear in each.
    switch (reason) {
    case FolderMonitor::PollReason::Unseen:
        write(
            tr("%1 is on a network or FUSE file system; Tiltmend looks for new photos every %2 s.")
                .arg(shown)
                .arg(seconds));
        break;
    case FolderMonitor::PollReason::NoWatchesLeft:
        write(
            blackText(tr("%1 cannot be watched: the system's limit of watched folders "
                         "(fs.inotify.max_user_watches) is reached; Tiltmend looks for new photos "
                         "in it every %2 s.")
                          .arg(shown)
                          .arg(seconds)));
        break;
    case FolderMonitor::PollReason::Asked:
        write(tr("Tiltmend looks for new photos in %1 every %2 s.").arg(shown).arg(seconds));
        break;
    }
}

void RunFrame::recheck()
{
    write(tr("Rechecking for changed photos since start of previous operation... "));
}

// Apart from changeDetected(), so that the window can put the same words in its status bar.
QString RunFrame::changeDetectedText() const
{
    return tr("%1 Possible folder content change detected, please wait...").arg(timeOfDay());
}

void RunFrame::changeDetected()
{
    sink.writeDetailed(changeDetectedText(), true);
}

void RunFrame::noOrientation(const QString &filePath)
{
    write(tr("File %1 has no orientation metadata.").arg(shownPath(filePath)));
}

void RunFrame::needsNoTurn(const QString &filePath, const Assessment &assessment)
{
    // Other kinds get no line from here. For a photo that needs no turn: any value but 1 is
    // reported as no orientation metadata, so a value that asks for a turn must not come here.
    if (assessment.kind != Assessment::Turn)
        return;
    if (assessment.value == 1)
        write(tr("File %1 is upright already (orientation value 1).").arg(shownPath(filePath)));
    else
        noOrientation(filePath);
}

void RunFrame::write(const QString &message)
{
    // The flags are set here for all messages that go through write(), so a change to them reaches
    // every one.
    sink.writeOutput(message, false, false);
}
