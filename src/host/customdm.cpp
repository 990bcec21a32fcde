/*
 * Keeps the connection it is given and runs plain queries on it, each through PrepareOrThrow and
 * ExecOrThrow, so failures raise instead of returning false.
 */
#include "customdm.h"

#include "sqlerror.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace host {

TCustomDM::TCustomDM(QObject *parent)
    : QObject(parent)
{}

TCustomDM::~TCustomDM() = default;

void TCustomDM::DataModuleCreate()
{
    m_hostActivityAllowed = true;
}

void TCustomDM::SetZConnection(const QSqlDatabase &connection)
{
    m_connection = connection;
}

qint64 TCustomDM::GetLastInsertID() const
{
    QSqlQuery query(m_connection);
    ExecOrThrow(query, QStringLiteral("SELECT LAST_INSERT_ID()"));
    // An empty result gives 0.
    return query.next() ? query.value(0).toLongLong() : 0;
}

QStringList TCustomDM::GetFieldValues(const QString &table, const QString &column,
                                      const QList<std::pair<QString, QVariant>> &equal) const
{
    const QSqlDriver *driver = m_connection.driver();
    // Table and column names go through the driver's identifier escaping; only the values are
    // bound, in the same order as the conditions.
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(
        driver->escapeIdentifier(column, QSqlDriver::FieldName),
        driver->escapeIdentifier(table, QSqlDriver::TableName));
    QStringList conditions;
    for (const auto &[name, value] : equal)
        conditions << driver->escapeIdentifier(name, QSqlDriver::FieldName) + QStringLiteral(" = ?");
    // An empty list gives no WHERE clause and so selects every row.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QSqlQuery query(m_connection);
    // Forward-only, since the rows are read once, in order.
    query.setForwardOnly(true);
    PrepareOrThrow(query, sql);
    for (const auto &[name, value] : equal)
        query.addBindValue(value);
    ExecOrThrow(query);
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

} // namespace host
