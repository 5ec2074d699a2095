// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultsfilter.h"

#include "folders/photoneighbours.h"
#include "ui/resultsmodel.h"

// Picks which results a view shows and, once a column is chosen, their order. show() stores the
// choice and makes Qt ask filterAcceptsRow() about the rows again, while lessThan() serves the
// sorting. Both read kinds through results(), so a ResultsModel must be set as the source first.
ResultsFilter::ResultsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    // The rows come in order: only the filter is needed.
    setDynamicSortFilter(false);
}

const ResultsModel &ResultsFilter::results() const
{
    return *static_cast<const ResultsModel *>(sourceModel());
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
    Q_UNUSED(sourceParent)
    const int kind = results().kindAt(sourceRow);
    // Leans on the order of PhotoResult::Kind: a new kind placed before Mirrored would count as a
    // problem here.
    return shown == Problems ? kind <= PhotoResult::Mirrored : kind == shown;
}

bool ResultsFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Alike rows keep the order of the run.
    const auto byRun = [&] { return left.row() < right.row(); };
    // Qt sorts downwards by swapping left and right, so alike rows then come in reverse order.
    switch (left.column()) {
    case ResultsModel::What: {
        const PhotoResult::Kind a = results().kindAt(left.row());
        const PhotoResult::Kind b = results().kindAt(right.row());
        return a != b ? a < b : byRun();
    }
    case ResultsModel::Photo: {
        const QString a = left.data().toString();
        const QString b = right.data().toString();
        return a != b ? comesBefore(a, b) : byRun();
    }
    default: {
        const int order = left.data().toString().localeAwareCompare(right.data().toString());
        return order != 0 ? order < 0 : byRun();
    }
    }
}
