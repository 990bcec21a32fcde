#pragma once

#include <seo/domain/receiptreport.h>

#include <QAbstractTableModel>
#include <QList>

namespace seo {

// The lines of a receipt advice as the detail form's table shows them, one row per line: the
// item, what was despatched, received, short and rejected, and the line's notes and reasons.
class ReceiptLinesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ItemColumn, DespatchedColumn, ReceivedColumn, ShortColumn, RejectedColumn,
                  NoteColumn, ColumnCount };

    explicit ReceiptLinesModel(QObject *parent = nullptr);

    // Shows these lines instead of those shown; none empties the table.
    void SetLines(const QList<TReceiptLineReport> &lines);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<TReceiptLineReport> m_lines;
};

} // namespace seo
