// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QAbstractTableModel>
#include <QSet>
#include <QTimer>
#include <QVector>

#include "session/photoresult.h"

/// The results of a run, a row a photo: its name, what happened, and why or
/// what to do; the problems first, each kind in the order of the run. Rows come in batches, several
/// times a second at most, so that a run of 100,000 photos costs the view a few hundred updates.
class ResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Photo,
        What,
        Reason,
        ColumnCount,
    };
    enum Role
    {
        KindRole = Qt::UserRole, ///< PhotoResult::Kind
        PathRole,
        RunRole, ///< PhotoResult::run
    };

    explicit ResultsModel(QObject *parent = nullptr);

    void add(const PhotoResult &result);
    /// Empties the list for the next run.
    void clear();
    /// Puts the rows that wait for the next batch into the list now.
    void flush();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    /// What happened to the photo of `row`, without a QVariant: the filter
    /// asks it of every row, many times over when it sorts.
    PhotoResult::Kind kindAt(int row) const { return rows.at(row).kind; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static constexpr int kindCount = PhotoResult::Upright + 1;

    QVector<PhotoResult> rows; ///< by kind, in the order PhotoResult::Kind lists them
    /// Where the rows of each kind end.
    std::array<int, kindCount> kindEnds{};
    /// Takes the row of the photo at `path` out of the list.
    void removeRowOf(const QString &path);

    QSet<QString> listed; ///< the photos with a row
    QVector<PhotoResult> waiting;
    QTimer batch;
};
