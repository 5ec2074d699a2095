// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultspanel.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>

#include "ui/resultsfilter.h"
#include "ui/resultsmodel.h"
#include "ui_resultspanel.h"

ResultsPanel::ResultsPanel(QWidget *parent)
    : QWidget(parent), ui(new Ui::ResultsPanel), model(new ResultsModel(this)),
      filter(new ResultsFilter(this))
{
    ui->setupUi(this);
    filter->setSourceModel(model);
    ui->resultsView->setModel(filter);
    ui->resultsView->header()->setStretchLastSection(true);
    ui->resultsFilter->addItem(tr("Everything"), int(ResultsFilter::All));
    ui->resultsFilter->addItem(tr("Problems"), int(ResultsFilter::Problems));
    for (PhotoResult::Kind kind :
         {PhotoResult::Failed, PhotoResult::Refused, PhotoResult::Mirrored, PhotoResult::WouldTurn,
          PhotoResult::Turned, PhotoResult::Upright})
        ui->resultsFilter->addItem(resultKindText(kind), int(kind));
    connect(ui->resultsFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        filter->show(ui->resultsFilter->currentData().toInt());
        countShown();
    });
    const auto choose = [this](const QModelIndex &index) {
        emit photoChosen(index.data(ResultsModel::PathRole).toString());
    };
    connect(ui->resultsView, &QTreeView::clicked, this, choose);
    connect(ui->resultsView, &QTreeView::activated, this, choose);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ResultsPanel::countShown);
    connect(model, &QAbstractItemModel::modelReset, this, &ResultsPanel::countShown);
}

ResultsPanel::~ResultsPanel()
{
    delete ui;
}

QDockWidget *ResultsPanel::dockInto(QMainWindow &window, QMenu *menu, QAction *before)
{
    auto *dock = new QDockWidget(tr("Results of the last run"), &window);
    dock->setObjectName(QStringLiteral("resultsDock"));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock->setWidget(this);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    QAction *toggle = dock->toggleViewAction();
    toggle->setText(tr("&Results of the last run"));
    menu->insertAction(before, toggle);
    return dock;
}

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
    model->flush();
}

void ResultsPanel::showOnly(int what)
{
    ui->resultsFilter->setCurrentIndex(ui->resultsFilter->findData(what));
}

void ResultsPanel::countShown()
{
    ui->resultsCount->setText(
        tr("%1 of %n photo(s)", "", model->rowCount()).arg(filter->rowCount()));
}
