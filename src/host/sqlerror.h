#pragma once

#include "error.h"

class QSqlQuery;

namespace host {

// A failed statement. Its text carries the statement, the bound values and the driver's
// reason, for whoever has to find out what went wrong.
class SqlError : public Error {
public:
    explicit SqlError(const QSqlQuery &query);
};

// Runs a prepared query, or sql on an unprepared one; raises SqlError when it fails.
void ExecOrThrow(QSqlQuery &query);
void ExecOrThrow(QSqlQuery &query, const QString &sql);
// Prepares sql on query; raises SqlError when the server refuses it.
void PrepareOrThrow(QSqlQuery &query, const QString &sql);

} // namespace host
