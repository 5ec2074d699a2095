// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultsfilter.h"

#include "ui/resultsmodel.h"

// Narrows the results to what show() was given, which filterAcceptsRow() then tests against each
// source row's kind.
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
    // Relies on the order of PhotoResult::Kind: the kinds up to and including Mirrored count as
    // problems.
    return shown == Problems ? kind <= PhotoResult::Mirrored : kind == shown;
}
