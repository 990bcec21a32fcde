/*
 * Owns the host's named MySQL connection. The constructor registers it from the settings, and
 * Prepare opens it when first needed by trying each server in turn, then sets up the session.
 * LogIn reads the user over that open connection into the state GetCurrentUser reports.
 */
#include "securityservice.h"

#include "error.h"
#include "hosttexts.h"
#include "setupsession.h"
#include "sqlerror.h"

#include <QSqlError>
#include <QSqlQuery>

namespace host {

namespace {

constexpr int ConnectSeconds = 5;

} // namespace

SecurityService::SecurityService(ConnectionSettings settings, QString connectionName)
    : m_settings(std::move(settings))
    , m_connectionName(std::move(connectionName))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connectionName);
    db.setDatabaseName(m_settings.Database);
    db.setUserName(m_settings.UserName);
    db.setPassword(m_settings.Password);
    // A socket takes precedence over any server list. The timeout is set only when there is more
    // than one server to fall back to.
    if (!m_settings.Socket.isEmpty())
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + m_settings.Socket);
    else if (m_settings.Servers().size() > 1)
        // A node that does not answer keeps the others waiting no longer than this.
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(ConnectSeconds));
}

SecurityService::~SecurityService()
{
    // Passing false fetches the registered connection without opening it, so a connection that was
    // never opened is not opened just to be closed.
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
    // The servers in order, until one lets the connection in; the error is the last one's.
    const QList<QPair<QString, int>> servers = m_settings.Socket.isEmpty()
                                                   ? m_settings.Servers()
                                                   : QList<QPair<QString, int>>{};
    // With a socket, or with no servers at all, the single open uses the socket option or the
    // driver's default host.
    if (servers.isEmpty())
        db.open();
    for (const auto &[name, port] : servers) {
        db.setHostName(name);
        db.setPort(port);
        if (db.open())
            break;
    }
    // m_accessDenied is written only here, so it reflects the most recent failed connect.
    if (!db.isOpen()) {
        // MySQL's "access denied for user".
        m_accessDenied = db.lastError().nativeErrorCode() == QLatin1String("1045");
        const QString reason = db.lastError().databaseText().isEmpty()
                                   ? db.lastError().text()
                                   : db.lastError().databaseText();
        throw Error(res::DB_CANNOT_CONNECT.arg(m_settings.ServerText(), reason));
    }
    SetUpSession(db);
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
    // A userid with no row clears an earlier login rather than keeping the previous user.
    m_loggedIn = query.next();
    if (m_loggedIn)
        m_user = {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()};
    return m_loggedIn;
}

} // namespace host
