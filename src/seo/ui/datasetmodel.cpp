#include "datasetmodel.h"

#include <seo/store/sqldataset.h>

namespace seo {

DataSetModel::DataSetModel(SqlDataSet &dataSet, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataSet(&dataSet)
    , m_columns(std::move(columns))
{
    MapFields();
    const auto reset = [this] {
        beginResetModel();
        MapFields();
        endResetModel();
    };
    connect(&dataSet, &SqlDataSet::Opened, this, reset);
    connect(&dataSet, &SqlDataSet::Closed, this, reset);
    connect(&dataSet, &SqlDataSet::Reordered, this, reset);
    connect(&dataSet, &SqlDataSet::RowInserted, this, reset);
    connect(&dataSet, &SqlDataSet::RowRemoved, this, reset);
    connect(&dataSet, &SqlDataSet::RowChanged, this, [this](int row) {
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void DataSetModel::MapFields()
{
    m_fieldIndexes.clear();
    for (const Column &column : m_columns) {
        const bool drawn = column.Field.isEmpty() || !m_dataSet;
        m_fieldIndexes << (drawn ? -1 : m_dataSet->FieldIndex(column.Field));
    }
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataSet || !m_dataSet->IsOpen() ? 0 : m_dataSet->RecordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const int field = m_fieldIndexes.value(index.column(), -1);
    return field < 0 || !m_dataSet ? QVariant() : QVariant(m_dataSet->TextAt(index.row(), field));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= m_columns.size())
        return {};
    const Column &column = m_columns[section];
    if (role == Qt::ToolTipRole && !column.ToolTip.isEmpty())
        return column.ToolTip;
    if (role != Qt::DisplayRole)
        return {};
    if (!column.Caption.isEmpty() || column.Field.isEmpty())
        return column.Caption;
    const DataField *field = m_dataSet ? m_dataSet->FindField(column.Field) : nullptr;
    return field && !field->DisplayLabel.isEmpty() ? field->DisplayLabel : column.Field;
}

} // namespace seo
