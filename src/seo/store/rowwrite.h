#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <utility>

namespace seo {

// The columns one row is given, written as an INSERT or as an UPDATE by key with bound
// values; columns not set are left to the table (defaults) or to the stored row.
class RowWrite {
public:
    explicit RowWrite(QString table);

    void Set(const QString &column, const QVariant &value);
    bool IsEmpty() const { return m_values.isEmpty(); }
    // The value a column is given; null when it is not set.
    QVariant Value(const QString &column) const;

    // Raises host::Error naming the first value that does not fit its column (its text too
    // long, its number out of the column's range); Insert and Update check first.
    void Check(const QSqlDatabase &connection) const;

    // Raises host::SqlError when the database refuses the row; returns the id the database
    // gave the new row (null when the table assigns none).
    QVariant Insert(const QSqlDatabase &connection) const;
    void Update(const QSqlDatabase &connection, const QString &keyColumn,
                const QVariant &key) const;

private:
    QString m_table;
    QList<std::pair<QString, QVariant>> m_values;
};

} // namespace seo
