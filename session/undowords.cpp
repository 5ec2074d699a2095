// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the journal and of taking a run back, the same for the window
// and the console.

#include "session/undowords.h"

#include <QLocale>

#include "session/platformwords.h"
#include "session/runline.h"
#include "session/shownpath.h"

// Words the journal's troubles and the course of an undo: how to take a run back, a header, a line
// for each photo and a closing summary. These functions hand their lines to write, as plain ones
// or as failures, and keep nothing between calls, so the caller sees to the order and the counts.
// undone also returns its text, while runList writes nothing and only returns the finished list.
void UndoWords::journalNotWritten(const QString &why)
{
    write(RunLine::failure(tr("The journal of this run cannot be written (%1): the run goes on, "
                              "but it cannot be taken back with Undo.")
                               .arg(why)));
}

void UndoWords::undoable(const QString &id, bool console)
{
    if (console) {
        write(RunLine::plain(
            tr("To take it back: %1 --undo %2").arg(PlatformWords::consoleCommand(), id)));
        return;
    }
    // The same translated words go into the line and to withLink, so that the link's text matches
    // the line in every language.
    const QString undo = tr("Undo this run");
    write(RunLine::plain(tr("To take it back: %1").arg(undo))
              .withLink(undo, QStringLiteral("tiltmend:undo/") + id));
}

void UndoWords::undoNotNoted(const QString &id)
{
    write(RunLine::failure(tr("The journal of run %1 cannot be written: what this undo did is not "
                              "noted in it, and photos that could only be turned back are left "
                              "as they are.")
                               .arg(id)));
}

void UndoWords::undoHeader(const QString &id, int photos)
{
    // A run without photos is reported as a failure and gets no "Taking back" line.
    if (photos == 0) {
        write(RunLine::failure(
                  tr("The journal holds no photos of run %1: nothing to take back.").arg(id))
                  .ruledAbove());
        return;
    }
    write(RunLine::plain(tr("Taking back run %1: %n photo(s).", "", photos).arg(id)).ruledAbove());
}

// The wording follows outcome.result; for Restored, fromTrash also tells an original brought back
// from a photo turned back.
QString UndoWords::undone(const QString &path, const UndoOutcome &outcome)
{
    const UndoOutcome::Result result = outcome.result;
    const QString shown = shownPath(path);
    QString text;
    switch (result) {
    case UndoOutcome::Restored:
        text = outcome.fromTrash
                   ? PlatformWords::restoredFromTrash().arg(shown)
                   : tr("Restored %1: turned back, with its orientation value and file time as "
                        "before.")
                         .arg(shown);
        break;
    case UndoOutcome::WasBack:
        text = tr("%1 is as it was before the run already.").arg(shown);
        break;
    case UndoOutcome::WouldRestore:
        text = tr("Would restore %1.").arg(shown);
        break;
    case UndoOutcome::Missing:
        text = tr("Left %1: it is no longer there.").arg(shown);
        break;
    case UndoOutcome::Changed:
        text = tr("Left %1 as it is: it has been changed since the run.").arg(shown);
        break;
    case UndoOutcome::Trimmed:
        text = tr("Left %1 as it is: the run cut off its edges and its original was not kept, so "
                  "it cannot be brought back exactly.")
                   .arg(shown);
        break;
    case UndoOutcome::Failed:
        text = tr("Left %1 as it is: it could not be turned back.").arg(shown);
        break;
    }
    // Whether the line is a failure is decided by isBack, apart from the switch above. A new
    // result therefore needs a case there as well as the right answer from isBack; without a case,
    // an empty line would be written and returned.
    write(outcome.isBack() ? RunLine::plain(text) : RunLine::failure(text));
    return text;
}

// The counts come from the caller and are not checked against each other. With 3 restored, 1 left
// and a stop, three lines are written: the restored count under a rule, a failure for the one
// left, and the notice of the stop.
void UndoWords::undoSummary(int restored, int left, bool stopped, bool wasDry)
{
    const QString restoredText =
        wasDry ? tr("Dry run: nothing was changed; %n photo(s) would be restored.", "", restored)
               : tr("%n photo(s) restored.", "", restored);
    write(RunLine::plain(restoredText).ruledAbove());
    if (left > 0)
        write(RunLine::failure(tr("%n photo(s) left as they are; the output says why.", "", left)));
    if (stopped)
        write(RunLine::plain(tr("The undo was stopped: the photos it did not come to are left "
                                "as they are.")));
}

QString UndoWords::runList(const QVector<RunJournal::Run> &runs)
{
    if (runs.isEmpty())
        return tr("No run has changed photos yet.") + QLatin1Char('\n');
    QString list;
    // The order of the tests matters: a run that is marked undone shows "taken back" even if its
    // restored count is above zero, and kept originals are mentioned only when nothing has been
    // taken back. All five values go in through one arg call, so a percent sign in a folder's name
    // is not taken for a placeholder.
    for (const RunJournal::Run &run : runs)
        list +=
            QStringLiteral("%1  %2  %3  %4%5\n")
                .arg(run.id, run.started.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                     tr("%n photo(s)", "", run.photos), shownPath(run.about),
                     run.undone          ? tr("  (taken back)")
                     : run.restored > 0  ? tr("  (%n taken back, the rest left)", "", run.restored)
                     : run.originalsKept ? tr("  (originals kept)")
                                         : QString());
    return list;
}
