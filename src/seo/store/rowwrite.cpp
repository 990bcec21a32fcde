/*
 * Collects column and value pairs for one table, in the order each column was first set. It turns
 * them into a prepared INSERT or UPDATE whose identifiers the driver escapes and whose values are
 * bound by position. Both writes first check every value against its column's limits, so a value
 * that does not fit stops the write before any statement runs.
 */
#include "rowwrite.h"

#include <host/columnlimits.h>
#include <host/sqlerror.h>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>

namespace seo {

RowWrite::RowWrite(QString table)
    : m_table(std::move(table))
{}

// Setting a column again replaces its value and keeps its first position in the statement.
void RowWrite::Set(const QString &column, const QVariant &value)
{
    for (auto &entry : m_values) {
        if (entry.first == column) {
            entry.second = value;
            return;
        }
    }
    m_values.append({column, value});
}

void RowWrite::Check(const QSqlDatabase &connection) const
{
    for (const auto &entry : m_values)
        host::ColumnLimits::Check(connection, m_table, entry.first, entry.second);
}

QVariant RowWrite::Value(const QString &column) const
{
    for (const auto &entry : m_values) {
        if (entry.first == column)
            return entry.second;
    }
    // A column that was never set gives an invalid QVariant.
    return {};
}

QVariant RowWrite::Insert(const QSqlDatabase &connection) const
{
    Check(connection);
    const QSqlDriver *driver = connection.driver();
    QStringList columns;
    QStringList marks;
    for (const auto &entry : m_values) {
        columns << driver->escapeIdentifier(entry.first, QSqlDriver::FieldName);
        marks << QStringLiteral("?");
    }
    QSqlQuery query(connection);
    host::PrepareOrThrow(query, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(driver->escapeIdentifier(m_table, QSqlDriver::TableName),
                                         columns.join(QStringLiteral(", ")),
                                         marks.join(QStringLiteral(", "))));
    // Values are bound in the order the columns were listed, one for each ? mark.
    for (const auto &entry : m_values)
        query.addBindValue(entry.second);
    host::ExecOrThrow(query);
    return query.lastInsertId();
}

void RowWrite::Update(const QSqlDatabase &connection, const QString &keyColumn,
                      const QVariant &key) const
{
    // Unlike Insert, an empty set writes nothing and runs no check.
    if (m_values.isEmpty())
        return;
    Check(connection);
    const QSqlDriver *driver = connection.driver();
    QStringList assignments;
    for (const auto &entry : m_values)
        assignments << driver->escapeIdentifier(entry.first, QSqlDriver::FieldName)
                           + QStringLiteral(" = ?");
    QSqlQuery query(connection);
    host::PrepareOrThrow(query, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                    .arg(driver->escapeIdentifier(m_table, QSqlDriver::TableName),
                                         assignments.join(QStringLiteral(", ")),
                                         driver->escapeIdentifier(keyColumn,
                                                                  QSqlDriver::FieldName)));
    for (const auto &entry : m_values)
        query.addBindValue(entry.second);
    // The key is bound last, for the ? in the WHERE clause after the SET list.
    query.addBindValue(key);
    host::ExecOrThrow(query);
}

} // namespace seo
