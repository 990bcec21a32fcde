/*
 * Begins a transaction on construction. The destructor rolls it back unless Commit has cleared
 * m_open.
 */
#include "transaction.h"

#include "sqlerror.h"

#include <QSqlError>

namespace host {

Transaction::Transaction(QSqlDatabase connection)
    : m_connection(std::move(connection))
{
    if (!m_connection.transaction())
        throw SqlError(QStringLiteral("Transakcija ne može da počne"), m_connection.lastError());
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.rollback();
}

void Transaction::Commit()
{
    if (m_connection.commit()) {
        m_open = false;
        return;
    }
    // Read before the rollback, which may replace the connection's last error.
    const QSqlError error = m_connection.lastError();
    m_connection.rollback();
    // Cleared so that the destructor does not roll back a second time.
    m_open = false;
    throw SqlError(QStringLiteral("Transakcija nije potvrđena"), error);
}

} // namespace host
