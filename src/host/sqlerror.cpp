#include "sqlerror.h"

#include <QSqlError>
#include <QSqlQuery>

namespace host {

namespace {

// The statement and the driver's reason, never the bound values: they may be secrets (the
// service key) or personal data.
QString Describe(const QSqlQuery &query)
{
    return query.lastError().text() + QStringLiteral("\nStatement: ") + query.lastQuery();
}

} // namespace

SqlError::SqlError(const QSqlQuery &query)
    : Error(Describe(query))
    , m_serverCode(query.lastError().nativeErrorCode().toInt())
{}

SqlError::SqlError(const QString &what, const QSqlError &error)
    : Error(what + QStringLiteral(": ") + error.text())
    , m_serverCode(error.nativeErrorCode().toInt())
{}

void ExecOrThrow(QSqlQuery &query)
{
    if (!query.exec())
        throw SqlError(query);
}

void ExecOrThrow(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw SqlError(query);
}

void PrepareOrThrow(QSqlQuery &query, const QString &sql)
{
    if (!query.prepare(sql))
        throw SqlError(query);
}

} // namespace host
