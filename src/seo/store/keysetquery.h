#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace seo {

// The statements of a dataset that holds only the keys of its rows, in order, and reads the
// rows themselves a window at a time: the keys in an order, the first rows in that order, and
// rows by key. The database sorts and filters; the order always ends on the key, so that the
// three statements agree row for row.
class KeysetQuery {
public:
    virtual ~KeysetQuery() = default;

    // The key column, an integer, as the statements name it in their results.
    virtual QString KeyField() const = 0;
    // One column: the keys of every row in the order of sortedFields (see
    // SqlDataSet::SetSortedFields; empty: the default order). Raises host::Error for a field
    // that cannot be sorted by.
    virtual QString KeysSql(const QString &sortedFields) const = 0;
    // Every column of the first limit rows in that order.
    virtual QString HeadSql(const QString &sortedFields, int limit) const = 0;
    // Every column of the rows with these keys, in any order.
    virtual QString RowsSql(const std::vector<qint64> &keys) const = 0;
};

} // namespace seo
