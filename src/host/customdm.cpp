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
    return query.next() ? query.value(0).toLongLong() : 0;
}

QStringList TCustomDM::GetFieldValues(const QString &table, const QString &column,
                                      const QString &condition) const
{
    const QString quotedColumn = m_connection.driver()->escapeIdentifier(
        column, QSqlDriver::FieldName);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(
        quotedColumn, m_connection.driver()->escapeIdentifier(table, QSqlDriver::TableName));
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    ExecOrThrow(query, sql);
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

} // namespace host
