// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultsfilter.h"

#include "ui/resultsmodel.h"

ResultsFilter::ResultsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    sort(ResultsModel::Photo);
}

void ResultsFilter::show(int what)
{
    shown = what;
    invalidateFilter();
}

bool ResultsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (shown == All)
        return true;
    const int kind =
        sourceModel()->index(sourceRow, 0, sourceParent).data(ResultsModel::KindRole).toInt();
    return shown == Problems ? kind <= PhotoResult::Mirrored : kind == shown;
}

bool ResultsFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftKind = left.data(ResultsModel::KindRole).toInt();
    const int rightKind = right.data(ResultsModel::KindRole).toInt();
    if (leftKind != rightKind)
        return leftKind < rightKind;
    return left.row() < right.row(); // the run's own order
}
