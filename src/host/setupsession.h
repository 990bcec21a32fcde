#pragma once

class QSqlDatabase;

namespace host {

// Sets up a session just opened, whoever opened it (the host's connection, a worker's clone):
// text in utf8mb4, and a strict sql_mode whatever the server's default, so that a value that
// does not fit its column is an error instead of being cut or capped. Raises SqlError.
void SetUpSession(const QSqlDatabase &connection);

} // namespace host
