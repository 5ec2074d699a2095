// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/undomenu.h"

#include <algorithm>

#include <QMessageBox>

#include "engine/runjournal.h"
#include "engine/turnundo.h"
#include "session/platformwords.h"
#include "session/runsession.h"
#include "session/shownpath.h"
#include "ui_tiltmend.h"

namespace {

// Lets the user take back runs recorded in RunJournal. Both menu paths, the last run and the
// recent list, end in askUndo, which finds the run by its id, counts which photos can still come
// back, and calls the session only after a Yes. No run list is kept here between calls: each
// method asks RunJournal again.
constexpr int listedRuns = 10;

/// How many of `left`, the photos of a run not brought back yet, no undo can bring back.
int cannotComeBack(const QVector<TurnRecord> &left)
{
    return int(std::count_if(left.begin(), left.end(),
                             [](const TurnRecord &record) { return !canComeBack(record); }));
}

} // namespace

UndoMenu::UndoMenu(Ui::Tiltmend &form, RunSession &runSession, QWidget *parent)
    : QObject(parent), ui(form), session(runSession), window(parent)
{
    connect(ui.actionUndo_last_run, &QAction::triggered, this, &UndoMenu::undoLast);
    connect(ui.menuRecent_runs, &QMenu::aboutToShow, this, &UndoMenu::listRecentRuns);
}

void UndoMenu::undoLast()
{
    // The first run not marked undone is taken, so this relies on RunJournal::runs listing the
    // newest first.
    for (const RunJournal::Run &run : RunJournal::runs(RunJournal::defaultFolder()))
        if (!run.undone) {
            askUndo(run.id);
            return;
        }
    QMessageBox::information(window, tr("Undo last run"),
                             tr("No run that changed photos is left to take back."));
}

void UndoMenu::listRecentRuns()
{
    // Runs each time the menu is about to show; without clearing, the entries of earlier openings
    // would pile up.
    ui.menuRecent_runs->clear();
    const QVector<RunJournal::Run> runs = RunJournal::runs(RunJournal::defaultFolder());
    for (int i = 0; i < qMin(listedRuns, runs.size()); ++i) {
        const RunJournal::Run &run = runs[i];
        QString text =
            tr("%1: %n photo(s) in %2", "", run.photos)
                .arg(QLocale().toString(run.started, QLocale::ShortFormat), shownPath(run.about));
        // A run is offered as long as something of it can still come back.
        bool offered = !run.undone;
        if (offered) {
            const QVector<TurnRecord> left =
                RunJournal::records(RunJournal::defaultFolder(), run.id);
            const int cannot = cannotComeBack(left);
            if (cannot > 0)
                text += QStringLiteral(" – ") + tr("%n cannot be restored", "", cannot);
            // With 5 photos left and 2 beyond recovery the entry stays enabled (2 < 5); with 5 of
            // 5, or no records at all (0 < 0), it is greyed out.
            offered = cannot < left.size();
        }
        QAction *entry = ui.menuRecent_runs->addAction(text);
        entry->setEnabled(offered);
        // The id is captured by value because `run` refers into a local vector that is gone by the
        // time the entry is clicked.
        connect(entry, &QAction::triggered, this, [this, id = run.id] { askUndo(id); });
    }
    if (runs.isEmpty())
        ui.menuRecent_runs->addAction(tr("No run has changed photos yet."))->setEnabled(false);
}

void UndoMenu::askUndo(const QString &id)
{
    // A request made during a run is dropped without a message.
    if (session.isRunning())
        return;
    for (const RunJournal::Run &run : RunJournal::runs(RunJournal::defaultFolder())) {
        if (run.id != id)
            continue;
        const QVector<TurnRecord> left = RunJournal::records(RunJournal::defaultFolder(), id);
        const int forGood = cannotComeBack(left);
        // Also true when the run has no records left, since 0 equals 0, so the question below is
        // never asked about zero photos.
        if (forGood == left.size()) {
            QMessageBox::information(window, tr("Undo run"),
                                     PlatformWords::nothingLeftToRestore(forGood));
            return;
        }
        // The count promised leaves out the lost photos: 12 left with 3 lost asks about 9.
        QString question =
            tr("Take back the run of %1 over %2?")
                .arg(QLocale().toString(run.started, QLocale::ShortFormat), shownPath(run.about)) +
            QStringLiteral("\n\n") +
            tr("%n photo(s) will be brought back to how they were; a photo changed since then is "
               "left as it is.",
               "", left.size() - forGood);
        if (forGood > 0)
            question += QLatin1Char('\n') + PlatformWords::someCannotBeRestored(forGood);
        if (QMessageBox::question(window, tr("Undo run"), question) == QMessageBox::Yes)
            session.undoRun(id);
        // Ids are taken as unique, so the search stops here; an unknown id ends the loop silently.
        return;
    }
}
