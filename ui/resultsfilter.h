// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>

#include "session/photoresult.h"

/// The results as the list shows them: the problems first (failed, refused,
/// mirrored), each kind in the order of the run, and only the kinds chosen.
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
    int shown = All;
};
