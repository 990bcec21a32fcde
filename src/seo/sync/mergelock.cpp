/*
 * Takes the database's named merge lock in the constructor and gives it back in the destructor,
 * both through the same connection, because a named lock belongs to the session that took it.
 */
#include "mergelock.h"

#include <host/error.h>
#include <host/sqlerror.h>

#include <QSqlQuery>
#include <QVariant>

namespace seo {

namespace {

// One lock per database, so that databases on one server do not wait for each other.
const QString LockName = QStringLiteral("CONCAT('seo.change-merge.', IFNULL(DATABASE(), ''))");

} // namespace

MergeLock::MergeLock(QSqlDatabase connection, int timeoutSeconds)
    : m_connection(std::move(connection))
{
    QSqlQuery query(m_connection);
    // The name is an SQL expression rather than a literal, so the server builds it from the
    // current schema; the wait is bound as a parameter.
    host::PrepareOrThrow(query, QStringLiteral("SELECT GET_LOCK(%1, ?)").arg(LockName));
    query.addBindValue(timeoutSeconds);
    host::ExecOrThrow(query);
    // GET_LOCK answers 1 when the lock is granted; a timeout (0) and an error (NULL, read as 0)
    // both raise.
    if (!query.next() || query.value(0).toInt() != 1)
        throw host::Error(QStringLiteral("Drugi program upravo upisuje promene u istu bazu "
                                         "podataka i nije završio za %1 s. Pokušajte ponovo "
                                         "kasnije.")
                              .arg(timeoutSeconds));
}

MergeLock::~MergeLock()
{
    // The result is not checked, since a destructor must not throw.
    QSqlQuery(m_connection).exec(QStringLiteral("DO RELEASE_LOCK(%1)").arg(LockName));
}

} // namespace seo
