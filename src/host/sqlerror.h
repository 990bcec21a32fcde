#pragma once

#include "error.h"

class QSqlError;
class QSqlQuery;

namespace host {

// A failed statement. Its text carries the statement and the driver's reason, for whoever
// has to find out what went wrong (never the bound values, which may be secrets); ServerCode() the server's own error
// number (MySQL's 1062 for a duplicate key, 1213 for a deadlock), 0 when there is none.
class SqlError : public Error {
public:
    explicit SqlError(const QSqlQuery &query);
    // A failure outside a statement (opening a transaction, a commit): what was being done and
    // the connection's error.
    SqlError(const QString &what, const QSqlError &error);

    int ServerCode() const { return m_serverCode; }

private:
    int m_serverCode = 0;
};

// Runs a prepared query, or sql on an unprepared one; raises SqlError when it fails.
void ExecOrThrow(QSqlQuery &query);
void ExecOrThrow(QSqlQuery &query, const QString &sql);
// Prepares sql on query; raises SqlError when the server refuses it.
void PrepareOrThrow(QSqlQuery &query, const QString &sql);

} // namespace host
