// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>

#include "session/photoresult.h"

class ResultsModel;

/// The results as the list shows them: only the kinds chosen, in the list's
/// own order (the problems first) until sorted by a column: the photos as a
/// file manager orders their names, what happened in the order of the list's
/// kinds, the reasons by their words.
class ResultsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Show
    {
        All = -2,
        Problems = -1,
        // Otherwise one PhotoResult::Kind.
    };

    explicit ResultsFilter(QObject *parent = nullptr);

    /// All, the problems, or one kind of result.
    void show(int what);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    /// The source model, which is always the list's own.
    const ResultsModel &results() const;

    int shown = All;
};
