/*
 * Serves chosen columns of a SqlDataSet as a flat Qt table. m_fieldIndexes is kept parallel to
 * m_columns and holds each column's field index in the dataset. data reads the dataset's text at
 * that index and passes it through the column's Show when there is one. Dataset signals keep views
 * in step: opening, closing, reordering, inserting or removing a row remaps the fields inside a
 * full reset, appended rows become an insert, and a changed row becomes a dataChanged across its
 * width.
 */
#include "datasetmodel.h"

#include "waitcursor.h"

#include <seo/store/sqldataset.h>

namespace seo {

DataSetModel::DataSetModel(SqlDataSet &dataSet, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataSet(&dataSet)
    , m_columns(std::move(columns))
{
    MapFields();
    // Each reset remaps the fields, because a dataset opened again may hold its fields at other
    // indexes, and a stale index would show another field's text.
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
    // Appending leaves the earlier rows and field indexes as they were, so only the new range is
    // announced.
    connect(&dataSet, &SqlDataSet::RowsAppended, this, [this](int first, int last) {
        beginInsertRows(QModelIndex(), first, last);
        endInsertRows();
    });
    connect(&dataSet, &SqlDataSet::RowChanged, this, [this](int row) {
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void DataSetModel::MapFields()
{
    m_fieldIndexes.clear();
    for (const Column &column : m_columns) {
        // -1 marks a column with no field, or a dataset already freed; data shows nothing for it.
        const bool drawn = column.Field.isEmpty() || !m_dataSet;
        m_fieldIndexes << (drawn ? -1 : m_dataSet->FieldIndex(column.Field));
    }
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    // No rows under any parent, since the table is flat, and none while the dataset is freed or
    // closed.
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
    // A column beyond the map reads as -1, like a column without a field.
    const int field = m_fieldIndexes.value(index.column(), -1);
    if (field < 0 || !m_dataSet)
        return {};
    const QString text = m_dataSet->TextAt(index.row(), field);
    const auto &show = m_columns.at(index.column()).Show;
    return show ? show(text) : text;
}

namespace {

// A long title on two lines, broken at the space nearest its middle, so that a narrow column
// shows it whole.
QString TwoLines(const QString &title)
{
    constexpr int LongTitle = 16;
    if (title.size() <= LongTitle)
        return title;
    int best = -1;
    for (int at = title.indexOf(QLatin1Char(' ')); at >= 0;
         at = title.indexOf(QLatin1Char(' '), at + 1)) {
        // The space nearest the middle wins. For "Actual despatch date" (20 characters, middle
        // 10), the spaces at 6 and 15 lie 4 and 5 away, so the title becomes "Actual" over
        // "despatch date"; on a tie, the strict comparison keeps the earlier space.
        if (best < 0 || qAbs(at - title.size() / 2) < qAbs(best - title.size() / 2))
            best = at;
    }
    return best < 0 ? title : title.left(best) + QLatin1Char('\n') + title.mid(best + 1);
}

} // namespace

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= m_columns.size())
        return {};
    const Column &column = m_columns[section];
    if (role == Qt::ToolTipRole && !column.ToolTip.isEmpty())
        return column.ToolTip;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    QString title = column.Caption;
    // Without a caption, the title is the field's display label. It falls back to the field name
    // when the dataset is freed, lacks the field or gives no label.
    if (title.isEmpty() && !column.Field.isEmpty()) {
        const DataField *field = m_dataSet ? m_dataSet->FindField(column.Field) : nullptr;
        title = field && !field->DisplayLabel.isEmpty() ? field->DisplayLabel : column.Field;
    }
    // The tool tip reads the title whole, on one line.
    return role == Qt::DisplayRole ? TwoLines(title) : title;
}

void DataSetModel::sort(int column, Qt::SortOrder order)
{
    if (!m_dataSet)
        return;
    // A column outside the list, such as -1, clears the sort, so the dataset keeps its own order.
    if (column < 0 || column >= m_columns.size()) {
        m_dataSet->SetSortedFields(QString());
        return;
    }
    const Column &sorted = m_columns[column];
    const QString field = sorted.SortField.isEmpty() ? sorted.Field : sorted.SortField;
    if (field.isEmpty())
        return;
    const WaitCursor hourglass;
    // The dataset gets field and direction as one text; a descending sort by "statusdate" gives
    // "statusdate DESC".
    m_dataSet->SetSortedFields(field
                               + (order == Qt::DescendingOrder ? QStringLiteral(" DESC")
                                                               : QStringLiteral(" ASC")));
}

} // namespace seo
