#pragma once

#include <seo/store/sqldataset.h>

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

#include <functional>

namespace seo {

// Shows chosen fields of a dataset in a grid, through the fields' display texts; follows the
// dataset as it opens, closes, posts and learns of more rows. A sort by a column sorts the
// dataset.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        QString Field;   // empty for a column the view draws itself
        QString Caption; // empty: the field's display label
        QString ToolTip; // the column title's tool tip
        QString SortField; // what a sort by the column sorts by; empty: Field
        // What the column shows of its field's display text; empty: that text itself.
        std::function<QString(const QString &)> Show = {};
    };

    DataSetModel(SqlDataSet &dataSet, QList<Column> columns, QObject *parent = nullptr);

    // The dataset shown; nullptr once the data module has freed it.
    SqlDataSet *DataSet() const { return m_dataSet; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Column -1: the dataset's own order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void MapFields();

    // The data module frees its datasets before the module's forms go at unload.
    QPointer<SqlDataSet> m_dataSet;
    QList<Column> m_columns;
    QList<int> m_fieldIndexes;
};

} // namespace seo
