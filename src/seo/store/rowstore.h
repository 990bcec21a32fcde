#pragma once

#include <QList>
#include <QMetaType>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <vector>

namespace seo {

// The rows of an opened dataset, kept compact: each row is one block of bytes holding its
// cells one after another (numbers and dates as fixed-size values, texts as UTF-8), with a
// table of offsets at its start for direct access. A value comes back as the QVariant it was
// stored as, type and null-ness included. A list of 100,000 documents fits in about a fifth
// of the memory that rows of QVariants take.
class RowStore {
public:
    RowStore() = default;
    RowStore(RowStore &&) noexcept = default;
    RowStore &operator=(RowStore &&) noexcept = default;

    // Empties the store and fixes the number of columns of every row.
    void Reset(int columns);
    void Clear() { Reset(m_columns); }

    int ColumnCount() const { return m_columns; }
    int RowCount() const { return int(m_rows.size()); }

    void Append(const QList<QVariant> &row);
    void Replace(int row, const QList<QVariant> &values);
    void Remove(int row);
    // Puts the rows in the order given: position i receives the row that was at order[i].
    void Reorder(const std::vector<int> &order);

    QVariant Value(int row, int column) const;
    bool IsNull(int row, int column) const;
    QList<QVariant> Row(int row) const;

private:
    using Block = std::unique_ptr<std::byte[]>;

    Block Encode(const QList<QVariant> &row);
    // The index of a value's type in m_types, added when new.
    quint8 TypeTag(QMetaType type);

    int m_columns = 0;
    std::vector<Block> m_rows;
    // The types met so far; a cell names its type by index, so that a null or a number comes
    // back with the type the driver gave it.
    std::vector<QMetaType> m_types;
};

} // namespace seo
