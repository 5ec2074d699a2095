// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultspanel.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QUrl>

#include "ui/resultsfilter.h"
#include "ui/resultsmodel.h"
#include "ui_resultspanel.h"

// Joins the model, the filter and the view, and turns what the user does with a row into signals
// that carry the photo's path. Results enter through add() and reach the view in the model's
// batches; runEnded() brings in the last of them. The combo box holds the choice of kinds: the
// user, showOnly() and a link all change it there, and its change signal sets the filter and the
// count. The rows the view hands out are the filter's, so their data is read through roles, not by
// row number in the model.
ResultsPanel::ResultsPanel(QWidget *parent)
    : QWidget(parent), ui(new Ui::ResultsPanel), model(new ResultsModel(this)),
      filter(new ResultsFilter(this))
{
    ui->setupUi(this);
    filter->setSourceModel(model);
    ui->resultsView->setModel(filter);
    // The indicator must be cleared before sorting is enabled, as enabling it sorts at once by the
    // column the header names; -1 leaves the source order.
    ui->resultsView->header()->setStretchLastSection(true);
    // The list's own order until a column is chosen to sort by.
    ui->resultsView->header()->setSortIndicator(-1, Qt::AscendingOrder);
    ui->resultsView->setSortingEnabled(true);
    // Fitting a column to its contents looks at this many rows, not at all of a
    // run of 100,000.
    ui->resultsView->header()->setResizeContentsPrecision(200);
    // Each entry carries its value as an int, which showOnly() looks up and the slot below reads
    // back.
    ui->resultsFilter->addItem(tr("Everything"), int(ResultsFilter::All));
    ui->resultsFilter->addItem(tr("Problems"), int(ResultsFilter::Problems));
    for (PhotoResult::Kind kind :
         {PhotoResult::Failed, PhotoResult::Refused, PhotoResult::ForGood,
          PhotoResult::LooksUpright, PhotoResult::Mirrored, PhotoResult::WouldTurn,
          PhotoResult::Turned, PhotoResult::Upright})
        ui->resultsFilter->addItem(resultKindText(kind), int(kind));
    // Connected after the entries are added, so filling the box does not set off the filter, which
    // starts at All anyway.
    connect(ui->resultsFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        filter->show(ui->resultsFilter->currentData().toInt());
        countShown();
    });
    const auto choose = [this](const QModelIndex &index) {
        emit photoChosen(index.data(ResultsModel::PathRole).toString());
    };
    connect(ui->resultsView, &QTreeView::clicked, this, choose);
    ui->resultsView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->resultsView, &QTreeView::customContextMenuRequested, this, [this](QPoint at) {
        const QModelIndex index = ui->resultsView->indexAt(at);
        // Below the last row there is no index, and so no menu. The position is the viewport's,
        // not the whole view's, which also has the header.
        if (index.isValid())
            rowMenu(index)->popup(ui->resultsView->viewport()->mapToGlobal(at));
    });
    connect(ui->resultsView, &QTreeView::activated, this, choose);
    // Connected after setSourceModel(), so the filter has taken in the new rows before they are
    // counted. Removals need no connection: the model's flush() follows each with an insertion.
    connect(model, &QAbstractItemModel::rowsInserted, this, &ResultsPanel::countShown);
    // The summary's counts in the output pane lead here.
    QDesktopServices::setUrlHandler(QStringLiteral("tiltmend"), this, "showFromLink");
    connect(model, &QAbstractItemModel::modelReset, this, &ResultsPanel::countShown);
}

ResultsPanel::~ResultsPanel()
{
    // The handler belongs to the whole program, one for the scheme, so only one panel at a time
    // can hold it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("tiltmend"));
    delete ui;
}

void ResultsPanel::showFromLink(const QUrl &address)
{
    // Everything after the first slash is the run's id: "undo/a/b" asks for "a/b".
    if (address.path().startsWith(QLatin1String("undo/"))) {
        emit undoAsked(address.path().section(QLatin1Char('/'), 1));
        return;
    }
    // Only the last part counts, so "results/turned" shows the turned photos; an unknown word
    // shows everything.
    const QString kind = address.path().section(QLatin1Char('/'), -1);
    const int what = kind == QLatin1String("problems")     ? int(ResultsFilter::Problems)
                     : kind == QLatin1String("turned")     ? int(PhotoResult::Turned)
                     : kind == QLatin1String("would-turn") ? int(PhotoResult::WouldTurn)
                     : kind == QLatin1String("mirrored")   ? int(PhotoResult::Mirrored)
                                                           : int(ResultsFilter::All);
    showOnly(what);
    // Null until dockInto() has been called; the filter is set even so.
    if (dock) {
        dock->show();
        dock->raise();
    }
}

QDockWidget *ResultsPanel::dockInto(QMainWindow &window, QMenu *menu, QAction *before)
{
    dock = new QDockWidget(tr("Results of the last run"), &window);
    // QMainWindow saves and restores a dock's place by this name.
    dock->setObjectName(QStringLiteral("resultsDock"));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    // The dock becomes the panel's parent and deletes it along with itself.
    dock->setWidget(this);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    QAction *toggle = dock->toggleViewAction();
    toggle->setText(tr("&Results of the last run"));
    menu->insertAction(before, toggle);
    return dock;
}

// Asks the model, not the filter, so a narrowed list hides no problem from it. Results still
// waiting for a batch are not seen: call runEnded() first.
bool ResultsPanel::hasProblems() const
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(ResultsModel::KindRole).toInt() <= PhotoResult::Mirrored)
            return true;
    return false;
}

void ResultsPanel::clear()
{
    model->clear();
}

void ResultsPanel::add(const PhotoResult &result)
{
    model->add(result);
}

void ResultsPanel::runEnded()
{
    // Before the columns are fitted, so that the last rows can count towards their widths.
    model->flush();
    // The name and what happened, whole; the reason takes the rest.
    for (int column : {ResultsModel::Photo, ResultsModel::What})
        ui->resultsView->resizeColumnToContents(column);
}

void ResultsPanel::showOnly(int what)
{
    ui->resultsFilter->setCurrentIndex(ui->resultsFilter->findData(what));
}

void ResultsPanel::countShown()
{
    // tr() puts the total in for %n and picks the plural by it; arg() then fills in the rows
    // shown, as in "3 of 120".
    ui->resultsCount->setText(
        tr("%1 of %n photo(s)", "", model->rowCount()).arg(filter->rowCount()));
}

QMenu *ResultsPanel::rowMenu(const QModelIndex &index)
{
    // Path, kind and run are copied now: a batch may move or replace the row while the menu is
    // open.
    const QString path = index.data(ResultsModel::PathRole).toString();
    const int kind = index.data(ResultsModel::KindRole).toInt();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("&Open in the preview"), this, [this, path] { emit photoChosen(path); });
    menu->addAction(tr("Show in &folder"), this, [path] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    });
    menu->addAction(tr("&Copy path"), this, [path] {
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(path));
    });
    const QString run = index.data(ResultsModel::RunRole).toString();
    // Without a run's id there is nothing to name in takeBackAsked(), so the action is left out.
    if (kind == PhotoResult::Turned && !run.isEmpty()) {
        menu->addSeparator();
        menu->addAction(tr("Take this photo &back"), this,
                        [this, run, path] { emit takeBackAsked(run, path); });
    }
    if (kind == PhotoResult::LooksUpright) {
        menu->addSeparator();
        menu->addAction(tr("&Mark as upright"), this,
                        [this, path] { emit markUprightAsked(path); });
        menu->addAction(tr("&Turn anyway"), this, [this, path] { emit turnAnywayAsked(path); });
    }
    return menu;
}
