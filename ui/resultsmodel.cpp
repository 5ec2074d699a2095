// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultsmodel.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>

// Collects results as they come and moves them into the table in batches, grouped by kind. add()
// only queues a result and starts the timer; flush(), called by the timer or directly, replaces
// the rows of photos judged again and inserts the rest. Rows of kind k lie from kindEnds[k - 1] (0
// for the first kind) up to, but not including, kindEnds[k], so whatever changes the rows must
// change these ends too.
ResultsModel::ResultsModel(QObject *parent) : QAbstractTableModel(parent)
{
    batch.setSingleShot(true);
    batch.setInterval(150);
    connect(&batch, &QTimer::timeout, this, &ResultsModel::flush);
}

void ResultsModel::add(const PhotoResult &result)
{
    waiting.append(result);
    // A running timer is not started again: the first waiting result sets the 150 ms, and a steady
    // stream cannot put the batch off.
    if (!batch.isActive())
        batch.start();
}

void ResultsModel::clear()
{
    batch.stop();
    // Results still waiting belong to the old run and would otherwise turn up in the emptied list.
    waiting.clear();
    beginResetModel();
    rows.clear();
    listed.clear();
    kindEnds.fill(0);
    endResetModel();
}

void ResultsModel::flush()
{
    batch.stop();
    // A photo has one row, what came of it last: a watch may judge a photo
    // that is still arriving before it turns it.
    QHash<QString, int> latest;
    // A later insert replaces the earlier one: a photo waiting at 0 and 3 keeps 3, and the copying
    // below skips 0.
    for (int i = 0; i < waiting.size(); ++i)
        latest.insert(waiting[i].path, i);
    for (auto photo = latest.cbegin(); photo != latest.cend(); ++photo)
        if (listed.contains(photo.key()))
            removeRowOf(photo.key());
    // Each kind's rows go to the end of that kind's rows: the list stays in
    // order, the problems first, without a sort.
    for (int kind = 0; kind < kindCount; ++kind) {
        QVector<PhotoResult> ofKind;
        for (int i = 0; i < waiting.size(); ++i)
            if (waiting[i].kind == kind && latest.value(waiting[i].path) == i)
                ofKind << waiting[i];
        if (ofKind.isEmpty())
            continue;
        // With ends 2, 5, 5 a single new row of kind 1 goes in at 5, and the ends become 2, 6, 6.
        const int at = kindEnds[size_t(kind)];
        beginInsertRows(QModelIndex(), at, at + ofKind.size() - 1);
        rows.insert(at, ofKind.size(), PhotoResult());
        std::copy(ofKind.cbegin(), ofKind.cend(), rows.begin() + at);
        for (int later = kind; later < kindCount; ++later)
            kindEnds[size_t(later)] += ofKind.size();
        endInsertRows();
    }
    for (const PhotoResult &result : qAsConst(waiting))
        listed.insert(result.path);
    waiting.clear();
}

// Searches the rows one by one, so flush() calls it only for photos in `listed`. The path stays in
// that set, as flush() gives the photo a new row in the same pass.
void ResultsModel::removeRowOf(const QString &path)
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                    [&path](const PhotoResult &row) { return row.path == path; });
    if (found == rows.cend())
        return;
    const int row = int(found - rows.cbegin());
    // Read before the removal, which leaves `found` invalid.
    const int kind = found->kind;
    beginRemoveRows(QModelIndex(), row, row);
    rows.remove(row);
    for (int later = kind; later < kindCount; ++later)
        --kindEnds[size_t(later)];
    endRemoveRows();
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows below a row, so a valid parent has none.
    return parent.isValid() ? 0 : rows.size();
}

int ResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const PhotoResult &result = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Photo:
            return QFileInfo(result.path).fileName();
        case What:
            return resultKindText(result.kind);
        case Reason:
            return result.oneLineReason(); // the rows are all of one height
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        return index.column() == Photo ? QDir::toNativeSeparators(result.path) : result.reason;
    case Qt::FontRole:
        if (result.isProblem()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case KindRole:
        return int(result.kind);
    case PathRole:
        return result.path;
    case RunRole:
        return result.run;
    default:
        return QVariant();
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case Photo:
        return tr("Photo");
    case What:
        return tr("What happened");
    case Reason:
        return tr("Why, and what you can do");
    default:
        return QVariant();
    }
}
