#include "securityservice.h"

#include "error.h"
#include "hosttexts.h"
#include "sqlerror.h"

#include <QSqlError>
#include <QSqlQuery>

namespace host {

SecurityService::SecurityService(ConnectionSettings settings, QString connectionName)
    : m_settings(std::move(settings))
    , m_connectionName(std::move(connectionName))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connectionName);
    db.setDatabaseName(m_settings.Database);
    db.setUserName(m_settings.UserName);
    db.setPassword(m_settings.Password);
    if (m_settings.Socket.isEmpty()) {
        db.setHostName(m_settings.HostName);
        db.setPort(m_settings.Port);
    } else {
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + m_settings.Socket);
    }
}

SecurityService::~SecurityService()
{
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase SecurityService::Connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void SecurityService::Prepare()
{
    QSqlDatabase db = Connection();
    if (db.isOpen())
        return;
    if (!db.open()) {
        // MySQL's "access denied for user".
        m_accessDenied = db.lastError().nativeErrorCode() == QLatin1String("1045");
        const QString reason = db.lastError().databaseText().isEmpty()
                                   ? db.lastError().text()
                                   : db.lastError().databaseText();
        throw Error(res::DB_CANNOT_CONNECT.arg(m_settings.ServerText(), reason));
    }
    QSqlQuery names(db);
    ExecOrThrow(names, QStringLiteral("SET NAMES utf8mb4"));
}

bool SecurityService::GetCurrentUser(TUserDesc &user) const
{
    if (!m_loggedIn)
        return false;
    user = m_user;
    return true;
}

bool SecurityService::LogIn(qint64 userId)
{
    Prepare();
    QSqlQuery query(Connection());
    PrepareOrThrow(query, QStringLiteral(
        "SELECT userid, firstname, lastname FROM `user` WHERE userid = ?"));
    query.addBindValue(userId);
    ExecOrThrow(query);
    m_loggedIn = query.next();
    if (m_loggedIn)
        m_user = {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()};
    return m_loggedIn;
}

} // namespace host
