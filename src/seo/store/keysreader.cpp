/*
 * Runs one key query on a thread of its own over a cloned connection. The first column of each row
 * goes into m_result as an integer, m_done is set, and Done is posted back to the reader's thread.
 * Take joins the thread before it moves the result out.
 */
#include "keysreader.h"

#include <host/error.h>
#include <host/setupsession.h>
#include <host/sqlerror.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace seo {

KeysReader::KeysReader(const QString &connectionName, const QString &sql)
    : m_thread([this, connectionName, sql] { Read(connectionName, sql); })
{}

KeysReader::~KeysReader()
{
    if (m_thread.joinable())
        m_thread.join();
}

void KeysReader::Read(const QString &connectionName, const QString &sql)
{
    // A fresh unique name, so that concurrent readers never register the same connection.
    const QString name = QStringLiteral("keys-") + QUuid::createUuid().toString();
    {
        QSqlDatabase connection = QSqlDatabase::cloneDatabase(connectionName, name);
        try {
            if (!connection.open())
                throw host::SqlError(QStringLiteral("Otvaranje veze sa bazom"),
                                     connection.lastError());
            host::SetUpSession(connection);
            QSqlQuery query(connection);
            query.setForwardOnly(true);
            host::ExecOrThrow(query, sql);
            while (query.next())
                m_result.Keys.push_back(query.value(0).toLongLong());
        } catch (const host::Error &error) {
            // A failure leaves no partial list: the keys are cleared and only the error text is
            // reported.
            m_result.Keys.clear();
            m_result.Error = error.Text();
        }
    }
    // Runs after the inner block has destroyed the connection and query objects, because Qt warns
    // when a connection is removed while still in use.
    QSqlDatabase::removeDatabase(name);
    m_done = true;
    // Posted to this object's thread; a reader gone before then takes the notice with it.
    QMetaObject::invokeMethod(this, [this] { Q_EMIT Done(); }, Qt::QueuedConnection);
}

KeysReader::Result KeysReader::Take()
{
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_result);
}

} // namespace seo
