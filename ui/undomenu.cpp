// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/undomenu.h"

#include <algorithm>

#include <QMessageBox>

#include "engine/runjournal.h"
#include "engine/turnundo.h"
#include "session/runsession.h"
#include "session/shownpath.h"
#include "ui_tiltmend.h"

namespace {

constexpr int listedRuns = 10;

} // namespace

UndoMenu::UndoMenu(Ui::Tiltmend &form, RunSession &runSession, QWidget *parent)
    : QObject(parent), ui(form), session(runSession), window(parent)
{
    connect(ui.actionUndo_last_run, &QAction::triggered, this, &UndoMenu::undoLast);
    connect(ui.menuRecent_runs, &QMenu::aboutToShow, this, &UndoMenu::listRecentRuns);
}

void UndoMenu::undoLast()
{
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
    ui.menuRecent_runs->clear();
    const QVector<RunJournal::Run> runs = RunJournal::runs(RunJournal::defaultFolder());
    for (int i = 0; i < qMin(listedRuns, runs.size()); ++i) {
        const RunJournal::Run &run = runs[i];
        QAction *entry = ui.menuRecent_runs->addAction(
            tr("%1: %n photo(s) in %2", "", run.photos)
                .arg(QLocale().toString(run.started, QLocale::ShortFormat), shownPath(run.about)));
        entry->setEnabled(!run.undone);
        connect(entry, &QAction::triggered, this, [this, id = run.id] { askUndo(id); });
    }
    if (runs.isEmpty())
        ui.menuRecent_runs->addAction(tr("No run has changed photos yet."))->setEnabled(false);
}

void UndoMenu::askUndo(const QString &id)
{
    if (session.isRunning())
        return;
    for (const RunJournal::Run &run : RunJournal::runs(RunJournal::defaultFolder())) {
        if (run.id != id)
            continue;
        const QVector<TurnRecord> left = RunJournal::records(RunJournal::defaultFolder(), id);
        const int forGood =
            int(std::count_if(left.begin(), left.end(),
                              [](const TurnRecord &record) { return !canComeBack(record); }));
        QString question =
            tr("Take back the run of %1 over %2?")
                .arg(QLocale().toString(run.started, QLocale::ShortFormat), shownPath(run.about)) +
            QStringLiteral("\n\n") +
            tr("%n photo(s) will be brought back to how they were; a photo changed since then is "
               "left as it is.",
               "", left.size() - forGood);
        if (forGood > 0)
            question += QLatin1Char('\n') +
                        tr("%n photo(s) cannot be brought back: the run trimmed their edges, and "
                           "their originals are not in the trash.",
                           "", forGood);
        if (QMessageBox::question(window, tr("Undo run"), question) == QMessageBox::Yes)
            session.undoRun(id);
        return;
    }
}
