#include "setupsession.h"

#include "sqlerror.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace host {

void SetUpSession(const QSqlDatabase &connection)
{
    QSqlQuery query(connection);
    ExecOrThrow(query, QStringLiteral("SET NAMES utf8mb4"));
    // Strict for every table, whatever its engine. A date that is not given is NULL, never
    // the zero date.
    ExecOrThrow(query, QStringLiteral(
        "SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,"
        "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'"));
}

} // namespace host
