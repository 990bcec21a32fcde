/*
 * Keeps a copy of the lines given to SetLines and serves them as a six-column table, each cell one
 * string field of a line picked by the Column enum. Only the item and the note carry tool tips,
 * and the quantities are aligned right.
 */
#include "receiptlinesmodel.h"

namespace seo {

ReceiptLinesModel::ReceiptLinesModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void ReceiptLinesModel::SetLines(const QList<TReceiptLineReport> &lines)
{
    // A full reset, since the new lines share nothing with the old ones and their count may
    // differ.
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int ReceiptLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int ReceiptLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReceiptLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const TReceiptLineReport &line = m_lines.at(index.row());
    // Listed in Column order, so cells[index.column()] is that column's field; a change to the
    // enum's order needs the same change here.
    const QString *const cells[ColumnCount] = {&line.Item,  &line.Despatched, &line.Received,
                                               &line.Short, &line.Rejected,   &line.Note};
    switch (role) {
    case Qt::DisplayRole:
        return *cells[index.column()];
    // The item and the note may be longer than their column.
    case Qt::ToolTipRole:
        return index.column() == ItemColumn || index.column() == NoteColumn
                   ? QVariant(*cells[index.column()])
                   : QVariant();
    // Quantities line up on the right, as numbers do.
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == ItemColumn || index.column() == NoteColumn
                                       ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                       : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ReceiptLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= ColumnCount)
        return {};
    // One caption per column, in Column order.
    static const char *const captions[ColumnCount] = {
        "Stavka", "Otpremljeno", "Primljeno", "Manjak", "Odbijeno", "Napomena"};
    return QString::fromUtf8(captions[section]);
}

} // namespace seo
