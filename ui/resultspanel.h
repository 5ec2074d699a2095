// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "session/photoresult.h"

class QAction;
class QDockWidget;
class QMenu;
class QUrl;
class QMainWindow;
class QModelIndex;
class ResultsFilter;
class ResultsModel;
namespace Ui {
class ResultsPanel;
}

/// The list of the last run's results, a row a photo with the problems first,
/// filtered by kind; a click on a row asks for the photo's preview.
class ResultsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ResultsPanel(QWidget *parent = nullptr);
    ~ResultsPanel() override;

    /// The panel in a dock of its own at the bottom of `window`, hidden until
    /// asked for, with its switch in `menu`'s place before `before`.
    QDockWidget *dockInto(QMainWindow &window, QMenu *menu, QAction *before);
    /// Whether the last run had a photo that failed, was refused or was left mirrored.
    bool hasProblems() const;

    /// A new run: the list empties.
    void clear();
    void add(const PhotoResult &result);
    /// The run is over: its last rows are put in at once.
    void runEnded();
    /// Shows only the kind `what` (a PhotoResult::Kind, or ResultsFilter::All
    /// or ::Problems), as the filter's choice does.
    void showOnly(int what);
    /// The actions on the row at `index` of the list as shown: open it in the
    /// preview, show its folder, copy its path, for a photo turned take it
    /// back, and for a photo left as it looks upright already, mark it as
    /// upright or turn it anyway.
    QMenu *rowMenu(const QModelIndex &index);

signals:
    void photoChosen(const QString &path);
    /// A photo left as it looks upright already is upright: mark it so.
    void markUprightAsked(const QString &path);
    /// A photo left as it looks upright already is to be turned by its value all the same.
    void turnAnywayAsked(const QString &path);
    /// The photo at `path` that run `run` turned is to be taken back, alone.
    void takeBackAsked(const QString &run, const QString &path);
    /// The link under a run's summary asks for the run `id` to be taken back.
    void undoAsked(const QString &id);

private slots:
    /// A link of the output pane to the results (resultsLink()): the list,
    /// showing what it names.
    void showFromLink(const QUrl &address);

private:
    void countShown();

    Ui::ResultsPanel *ui;
    ResultsModel *model;
    ResultsFilter *filter;
    QDockWidget *dock = nullptr;
};
