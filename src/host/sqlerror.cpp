#include "sqlerror.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace host {

namespace {

QString Describe(const QSqlQuery &query)
{
    QStringList values;
    for (const QVariant &value : query.boundValues())
        values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
    QString text = query.lastError().text() + QStringLiteral("\nStatement: ") + query.lastQuery();
    if (!values.isEmpty())
        text += QStringLiteral("\nValues: ") + values.join(QStringLiteral(", "));
    return text;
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
