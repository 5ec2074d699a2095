// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultsmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>

ResultsModel::ResultsModel(QObject *parent) : QAbstractTableModel(parent)
{
    batch.setSingleShot(true);
    batch.setInterval(150);
    connect(&batch, &QTimer::timeout, this, &ResultsModel::flush);
}

void ResultsModel::add(const PhotoResult &result)
{
    waiting.append(result);
    if (!batch.isActive())
        batch.start();
}

void ResultsModel::clear()
{
    batch.stop();
    waiting.clear();
    beginResetModel();
    rows.clear();
    endResetModel();
}

void ResultsModel::flush()
{
    batch.stop();
    if (waiting.isEmpty())
        return;
    beginInsertRows(QModelIndex(), rows.size(), rows.size() + waiting.size() - 1);
    rows += waiting;
    endInsertRows();
    waiting.clear();
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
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
