// SPDX-License-Identifier: GPL-3.0-or-later
// The words around a run, the same for the window and the console: its header,
// its progress and summary, a folder that cannot be run on, and watching.

#include "session/runframe.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "session/platformwords.h"

// Like the other headers and headings here, it is one RunLine with line feeds in its text, so the
// sink gets it in one piece.
void RunFrame::runHeader(const QString &folder)
{
    const QString wait = tr("Please wait. A summary will be shown after rotating is finished...");
    // The folder and `wait` go in by one arg() call, so a "%2" in a folder's name is not filled in
    // its turn. The strong part has to be found in the text word for word, which is why the same
    // `wait` serves for both.
    write(RunLine::plain(
              tr("Folder: %1\nScanning folder contents. \n%2\n").arg(shownPath(folder), wait))
              .withStrong(wait)
              .ruledAbove());
}

// Sorts the paths by asking the file system now. Whatever is not a folder counts as a photo, a
// path that no longer exists among them; a link to a folder counts as a folder.
void RunFrame::selectionHeader(const QStringList &paths)
{
    int folders = 0;
    for (const QString &path : paths)
        folders += QFileInfo(path).isDir() ? 1 : 0;
    const int photos = paths.size() - folders;
    // A tr() call fills %n from one number only, so the mixed case translates its two counts apart
    // and then joins them: 5 paths with 2 folders give "3 photo(s) and 2 folder(s) chosen
    // together". An empty list would come out as 0 photos.
    const QString chosen =
        folders == 0  ? tr("%n photo(s) chosen together", "", photos)
        : photos == 0 ? tr("%n folder(s) chosen together", "", folders)
                      : tr("%1 and %2 chosen together")
                            .arg(tr("%n photo(s)", "", photos), tr("%n folder(s)", "", folders));
    const QString wait = tr("Please wait. A summary will be shown after rotating is finished...");
    write(
        RunLine::plain(QStringLiteral("%1\n%2\n").arg(chosen, wait)).withStrong(wait).ruledAbove());
}

void RunFrame::selectionGrows(int count)
{
    // Written for 0 too, unlike notBegun(), so it is for the caller to have something that joins.
    write(RunLine::plain(
        tr("%n more photo(s) or folder(s) chosen in the meantime join this run.", "", count)));
}

void RunFrame::notBegun(int count)
{
    if (count > 0)
        write(RunLine::plain(tr("%n chosen photo(s) or folder(s) were not begun: the run was "
                                "stopped before it came to them.",
                                "", count)));
}

void RunFrame::folderNotOpened(const QString &folder)
{
    write(RunLine::failure(tr("Failed opening directory %1, this usually indicates corrupted file "
                              "system or hardware.")
                               .arg(shownPath(folder))));
}

void RunFrame::folderMissing(const QString &folder)
{
    write(RunLine::failure(
        tr("Folder %1 does not exist (any more); nothing was rotated.").arg(shownPath(folder))));
}

void RunFrame::pathMissing(const QString &path)
{
    write(RunLine::plain(
        tr("%1 does not exist (any more); nothing was rotated.").arg(shownPath(path))));
}

void RunFrame::folderMoved(const RunSummary &summary)
{
    // tr() fills %n before arg() puts the folder in, so a folder's name is not searched for %n.
    write(RunLine::failure(
        tr("Folder %1 was moved or removed during the run; %n photo(s) were not checked.", "",
           summary.notChecked)
            .arg(summary.movedFolder)));
}

void RunFrame::interrupted()
{
    write(RunLine::plain(tr("Rotating interrupted.")));
}

void RunFrame::folderContents(const QString &folder, const FolderContents &contents)
{
    // Ends here, before the line on other media.
    if (contents.photos == 0) {
        write(RunLine::plain(tr("%1 holds no photos.").arg(shownPath(folder))));
        return;
    }
    // Each count above 0 adds a part: 10 photos with 4 to turn, 1 of these for good, and 2
    // mirrored give "4 to turn (1 of them for good…), 2 mirrored". The parts need not add up to
    // the total, as upright photos have none of their own.
    QStringList parts;
    // The number for good shows only inside this part, so it counts as a share of the photos to
    // turn.
    if (contents.toTurn > 0)
        parts << tr("%n to turn", "", contents.toTurn) +
                     (contents.forGood > 0
                          ? QStringLiteral(" (") + PlatformWords::forGoodInLook(contents.forGood) +
                                QLatin1Char(')')
                          : QString());
    if (contents.mirrored > 0)
        parts << tr("%n mirrored", "", contents.mirrored);
    if (contents.looksUpright > 0)
        parts << tr("%n look(s) upright already", "", contents.looksUpright);
    if (contents.cannot > 0)
        parts << tr("%n that cannot be turned", "", contents.cannot);
    if (contents.links > 0)
        parts << tr("%n symbolic link(s), passed over", "", contents.links);
    // Reached with no part when every count above is 0. A new kind of count has to be added before
    // this, or a folder holding only that kind would be called upright.
    if (parts.isEmpty())
        parts << tr("all upright");
    const QString count = tr("%n photo(s)", "", contents.photos);
    write(
        RunLine::plain(
            tr("%1 holds %2: %3.").arg(shownPath(folder), count, parts.join(QStringLiteral(", "))))
            .withStrong(count));
    // In the main output only; summary() has the same line put in the detailed output as well.
    otherMedia(contents.others, false);
}

// Lists each photo format with its count, then the videos, as one sentence: 3 HEIC photos and 2
// videos give "3 HEIC photo(s) and 2 video(s) are not JPEG photos…".
void RunFrame::otherMedia(const OtherMedia &others, bool inDetailToo)
{
    if (others.isEmpty())
        return;
    QStringList kinds;
    for (auto format = others.photos.cbegin(); format != others.photos.cend(); ++format)
        kinds << tr("%n %1 photo(s)", "", format.value()).arg(format.key());
    if (others.videos > 0)
        kinds << tr("%n video(s)", "", others.videos);
    // takeLast() needs a list that is not empty. The return at the top sees to that, provided
    // isEmpty() is true whenever there is neither a format nor a video.
    const QString last = kinds.takeLast();
    const QString listed =
        kinds.isEmpty() ? last : tr("%1 and %2").arg(kinds.join(QStringLiteral(", ")), last);
    // The verb goes by the number of files, not of kinds: a single video "is", while one HEIC
    // photo and one video make 2 and "are".
    int count = others.videos;
    for (const int photos : others.photos)
        count += photos;
    const QString line =
        count == 1 ? tr("%1 is not a JPEG photo; Tiltmend leaves it as it is.").arg(listed)
                   : tr("%1 are not JPEG photos; Tiltmend leaves them as they are.").arg(listed);
    write(RunLine::plain(line));
    if (inDetailToo)
        sink.add(RunLine::detail(line));
}

void RunFrame::arrivalsLeft(int count)
{
    if (count > 0)
        write(RunLine::failure(tr(
            "Watching ended; %n photo(s) that arrived were not checked and are left for the next "
            "run.",
            "", count)));
}

// `rotated` comes from the caller, while the other counts are read from `summary`. Each link
// covers a part that stands word for word in its line, so the sentence is built once and used for
// both the text and the link.
void RunFrame::summary(const RunSummary &summary, int rotated, qint64 elapsedMs, bool concurrent,
                       bool wasDry, const RunWords &hints)
{
    // The counts lead to the list of the photos they count, in the window.
    const QString found = tr("%n image(s) with orientation tag were found,", "", summary.found);
    // Two translated halves, as each has its own %n; only the first is the link.
    write(RunLine::plain(found + tr(" out of %n photo(s) total.", "", summary.total))
              .withLink(found, resultsLink("all"))
              .ruledAbove());
    // A dry run turns nothing: "0 rotated" would read as a failure.
    if (!wasDry) {
        const QString turned = tr("%n image(s) were successfully rotated.", "", rotated);
        write(RunLine::plain(turned).withLink(turned, resultsLink("turned")));
    }
    if (summary.mirrored > 0) {
        const QString mirrored =
            tr("%n mirrored photo(s) were left as they are.", "", summary.mirrored);
        // The hint is added after the linked sentence and stays outside the link.
        write(RunLine::plain(mirrored + QLatin1Char(' ') + hints.mirroredHint())
                  .withLink(mirrored, resultsLink("mirrored")));
    }
    if (summary.looksUpright > 0) {
        const QString upright =
            wasDry ? tr("%n photo(s) look upright already and would be left as they are: their "
                        "orientation value asks for a turn their image has had.",
                        "", summary.looksUpright)
                   : tr("%n photo(s) look upright already and were left as they are: their "
                        "orientation value asks for a turn their image has had.",
                        "", summary.looksUpright);
        // Leads to the problems, as PhotoResult::isProblem() takes in LooksUpright.
        write(RunLine::plain(upright + QLatin1Char(' ') + hints.looksUprightHint())
                  .withLink(upright, resultsLink("problems")));
    }
    // Only a stopped run leaves photos unchecked in this sense: 120 expected and 45 come to leaves
    // 75. Where the expected number is not above the total, nothing is said, so no negative count
    // can appear.
    if (summary.stopped && summary.expected > summary.total)
        write(RunLine::plain(tr("%n photo(s) were not checked: the run was stopped before it came "
                                "to them.",
                                "", summary.expected - summary.total)));
    otherMedia(summary.others, true);
    if (summary.hidden > 0)
        sink.add(RunLine::detail(tr("%n hidden photo(s) were left alone: Tiltmend does not look "
                                    "into hidden files and folders.",
                                    "", summary.hidden)));
    if (wasDry) {
        const QString dry =
            tr("Dry run: nothing was changed; %n photo(s) would be turned.", "", summary.wouldTurn);
        write(RunLine::plain(dry).withStrong(dry).withLink(dry, resultsLink("would-turn")));
        // A failure line although nothing was changed, so that it stands out from the plain
        // counts.
        if (summary.wouldBeForGood > 0)
            write(RunLine::failure(PlatformWords::wouldBeForGoodCount(summary.wouldBeForGood) +
                                   QLatin1Char(' ') + hints.trimHint()));
    }
    if (summary.failed > 0) {
        const QString failed =
            wasDry
                ? tr("%n photo(s) would not be rotated; the output says why.", "", summary.failed)
                : tr("%n photo(s) could not be rotated; the output says why.", "", summary.failed);
        write(RunLine::failure(failed).withLink(failed, resultsLink("problems")));
    }
    // elapsed() fills the marks. Its singular wording is for 60000 to 119999 ms; below that it
    // takes the text with seconds alone, so the plural chosen here for 0 minutes is not shown.
    elapsed(elapsedMs,
            elapsedMs / 60000 == 1 ? tr("The operation took %1 minute %2 seconds (%3). ")
                                   : tr("The operation took %1 minutes %2 seconds (%3). "),
            tr("The operation took  %2 seconds (%3). "),
            concurrent ? tr("multi-process") : tr("single-process"));
    // An empty line closes the summary.
    write(RunLine::plain(QString()));
}

QString RunFrame::progressText(int done, int expected, qint64 elapsedMs)
{
    if (expected < 0)
        return tr("%n photos", "", done);
    // More photos can turn up than were expected; the larger number keeps the text from saying "12
    // of 10".
    const int total = qMax(done, expected);
    QString text = tr("%1 of %n photos", "", total).arg(done);
    // The first photos and the first seconds say too little about the rest.
    if (done > 0 && done < total && elapsedMs >= 2000) {
        // Takes the average pace so far for the rest: 20 of 100 photos in 5000 ms leave 5000 * 80
        // / 20 = 20000 ms, shown as 21 s. The added 1 keeps it from reading 0 s. `done` above 0,
        // checked just before, rules out a division by zero.
        const qint64 seconds = elapsedMs * (total - done) / done / 1000 + 1;
        // From 90 s on it is rounded to the nearest minute: 90 to 149 s read as 2 min, 150 s as 3.
        text += seconds < 90 ? tr(", about %1 s left").arg(seconds)
                             : tr(", about %1 min left").arg((seconds + 30) / 60);
    }
    return text;
}

void RunFrame::dryRunNotice()
{
    const QString dry = tr("Dry run: nothing will be changed.");
    write(RunLine::plain(dry + tr(" The output shows what would be turned.")).withStrong(dry));
}

// arg() fills the lowest-numbered mark left, so `secondsText` may begin at %2: the seconds take
// that mark and `mode` the next. `minutesText` needs one mark more, for the minutes.
void RunFrame::elapsed(qint64 elapsedMs, const QString &minutesText, const QString &secondsText,
                       const QString &mode)
{
    // Whole minutes and the whole seconds over: 135400 ms are 2 minutes and 135 - 120 = 15
    // seconds.
    const qint64 minutes = elapsedMs / 60000;
    const qint64 seconds = elapsedMs / 1000 - 60 * minutes;
    // Under a minute the fraction is kept, in the user's number format and with up to six digits:
    // 2345 ms are 2.345 seconds in an English locale.
    QString took = minutes == 0
                       ? secondsText.arg(QLocale().toString(double(elapsedMs) / 1000.0, 'g', 6))
                       : minutesText.arg(minutes).arg(seconds);
    // With an empty `mode` nothing more is filled, so a mark meant for it would stay visible; such
    // a caller's texts must not have one.
    if (!mode.isEmpty())
        took = took.arg(mode);
    write(RunLine::plain(timeOfDay() + QLatin1Char(' ') + took).withStrong(took));
}

void RunFrame::watchApart(const QStringList &paths)
{
    QStringList shown;
    for (const QString &path : paths)
        shown << shownPath(path);
    // Only writes the line: that the paths are turned once, as it says, is up to the caller.
    write(RunLine::failure(tr("Not watching: Tiltmend watches one folder, and no folder among %1 "
                              "holds the others. They are turned once; give one folder to watch.")
                               .arg(shown.join(QStringLiteral(", ")))));
}

void RunFrame::watching(const QString &folder)
{
    const QString heading = tr("Watching for changes in %1").arg(shownPath(folder));
    write(RunLine::plain(heading + tr("\nDrop (copy) any file into this folder. Tiltmend will "
                                      "detect new files and rotate them.\n(Only photos that "
                                      "require rotating will show output here.)"))
              .withStrong(heading)
              .ruledAbove());
}

void RunFrame::settingsReloaded()
{
    write(RunLine::notice(
        tr("Settings read again: the watched photos are looked at again under them.")));
}

void RunFrame::watchedFolderGone(const QString &folder)
{
    write(RunLine::notice(tr("%1 is gone (removed, moved or unmounted); Tiltmend watches it "
                             "again as soon as it is back.")
                              .arg(shownPath(folder))));
}

void RunFrame::watchedFolderBack(const QString &folder)
{
    write(RunLine::notice(tr("%1 is back; Tiltmend watches it again.").arg(shownPath(folder))));
}

void RunFrame::watchedFolderCovered(const QString &folder)
{
    write(RunLine::notice(tr("A file system was mounted on %1; Tiltmend watches what it holds.")
                              .arg(shownPath(folder))));
}

void RunFrame::polling(const QString &folder, FolderMonitor::PollReason reason, int seconds)
{
    const QString shown = shownPath(folder);
    // No default, so a compiler can warn when PollReason gains a value without a case; until it
    // has one, nothing would be written for it.
    switch (reason) {
    case FolderMonitor::PollReason::Unseen:
        write(RunLine::plain(
            tr("%1 is on a network or FUSE file system; Tiltmend looks for new photos every %2 s.")
                .arg(shown)
                .arg(seconds)));
        break;
    case FolderMonitor::PollReason::NoWatchesLeft:
        // A failure line, unlike the two other reasons, as the system's limit stands in the way of
        // a watch.
        write(RunLine::failure(tr("%1 cannot be watched: the system's limit of watched folders "
                                  "(fs.inotify.max_user_watches) is reached; Tiltmend looks for "
                                  "new photos in it every %2 s.")
                                   .arg(shown)
                                   .arg(seconds)));
        break;
    case FolderMonitor::PollReason::Asked:
        write(RunLine::plain(
            tr("Tiltmend looks for new photos in %1 every %2 s.").arg(shown).arg(seconds)));
        break;
    }
}

void RunFrame::recheck()
{
    write(
        RunLine::plain(tr("Rechecking for changed photos since start of previous operation... ")));
}

QString RunFrame::changeDetectedText() const
{
    return tr("%1 Possible folder content change detected, please wait...").arg(timeOfDay());
}

void RunFrame::changeDetected()
{
    // The text begins with the time of day, so this line repeats the one before, and can be
    // dropped, only while timeOfDay() still gives the same words.
    sink.add(RunLine::detail(changeDetectedText()).onlyOnce());
}

void RunFrame::noOrientation(const QString &filePath)
{
    write(RunLine::plain(tr("File %1 has no orientation metadata.").arg(shownPath(filePath))));
}

void RunFrame::needsNoTurn(const QString &filePath, const Assessment &assessment)
{
    // A value of 1 is also of the kind Turn, so the upright photos get past this.
    if (assessment.kind != Assessment::Turn)
        return;
    // Any value but 1 ends up as "no orientation metadata", so this must not be called for a photo
    // that is to be turned.
    if (assessment.value == 1)
        write(RunLine::plain(
            tr("File %1 is upright already (orientation value 1).").arg(shownPath(filePath))));
    else
        noOrientation(filePath);
}

// Hands the line on whatever its pane. The sink is held by reference and has to outlive this
// object.
void RunFrame::write(const RunLine &line)
{
    sink.add(line);
}
