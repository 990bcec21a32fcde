/*
 * Creates a database with a unique name on the server named by the environment, loads host.sql,
 * module.sql and optionally demo.sql into it through the mariadb client, and opens a QMYSQL
 * connection of the same name set up as the module's sessions are. The destructor closes that
 * connection and drops the database. The environment chooses TCP (SEO_TEST_MARIADB_HOST with
 * SEO_TEST_MARIADB_PORT) or a socket (SEO_TEST_MARIADB_SOCKET). Missing reports the first problem
 * it finds, and that report drives both skipping and the exceptions thrown.
 */
#include "testdatabase.h"

#include <host/setupsession.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <stdexcept>

#include <sys/stat.h>

namespace {

// An empty database runs server-level statements such as CREATE and DROP. Any failure, a timeout
// of 120 s or a nonzero exit, throws with the client's stderr.
void RunClient(const QString &database, const QString &sqlOrFile, bool isFile)
{
    QStringList arguments = QStringList{QStringLiteral("--no-defaults")}
        + TestDatabase::ClientArguments()
        + QStringList{QStringLiteral("-uroot"), QStringLiteral("--default-character-set=utf8mb4")};
    if (!database.isEmpty())
        arguments << database;
    QProcess client;
    // A file is fed on standard input, while a statement goes in through -e.
    if (isFile)
        client.setStandardInputFile(sqlOrFile);
    else
        arguments << QStringLiteral("-e") << sqlOrFile;
    client.start(QStringLiteral("mariadb"), arguments);
    if (!client.waitForFinished(120000) || client.exitCode() != 0) {
        throw std::runtime_error(("mariadb client failed on " + sqlOrFile + ": "
                                  + QString::fromUtf8(client.readAllStandardError()))
                                     .toStdString());
    }
}

} // namespace

QString TestDatabase::Socket()
{
    // Throws with the text of Missing, so a caller never gets an unchecked path.
    const QString missing = Missing();
    if (!missing.isEmpty())
        throw std::runtime_error(missing.toStdString());
    return qEnvironmentVariable("SEO_TEST_MARIADB_SOCKET");
}

host::ConnectionSettings TestDatabase::Settings()
{
    host::ConnectionSettings settings;
    // A non-empty host variable selects TCP; otherwise the socket is used.
    if (qEnvironmentVariableIsEmpty("SEO_TEST_MARIADB_HOST")) {
        settings.Socket = Socket();
    } else {
        settings.HostName = qEnvironmentVariable("SEO_TEST_MARIADB_HOST");
        settings.Port = qEnvironmentVariableIntValue("SEO_TEST_MARIADB_PORT");
    }
    return settings;
}

QStringList TestDatabase::ClientArguments()
{
    const host::ConnectionSettings settings = Settings();
    // The mariadb client's spelling of the connection options, with each value joined to its flag.
    if (!settings.Socket.isEmpty())
        return {QStringLiteral("--socket=") + settings.Socket};
    return {QStringLiteral("--protocol=TCP"), QStringLiteral("--host=") + settings.HostName,
            QStringLiteral("--port=") + QString::number(settings.Port)};
}

QStringList TestDatabase::CliArguments()
{
    const host::ConnectionSettings settings = Settings();
    // The same connection spelled as separate flag and value pairs, --server and --port.
    if (!settings.Socket.isEmpty())
        return {QStringLiteral("--socket"), settings.Socket};
    return {QStringLiteral("--server"), settings.HostName, QStringLiteral("--port"),
            QString::number(settings.Port)};
}

QString TestDatabase::Missing()
{
    // When a host is set, the port must parse to a number above 0. qEnvironmentVariableIntValue
    // yields 0 for a non-number, so "abc" gives the port message.
    if (!qEnvironmentVariableIsEmpty("SEO_TEST_MARIADB_HOST")) {
        if (qEnvironmentVariableIntValue("SEO_TEST_MARIADB_PORT") > 0)
            return {};
        return QStringLiteral("no database server: SEO_TEST_MARIADB_HOST is set, "
                              "SEO_TEST_MARIADB_PORT is not a port");
    }
    const QString socket = qEnvironmentVariable("SEO_TEST_MARIADB_SOCKET");
    QString problem;
    struct stat status {};
    if (socket.isEmpty())
        problem = QStringLiteral("SEO_TEST_MARIADB_SOCKET is not set");
    else if (stat(QFile::encodeName(socket).constData(), &status) != 0 || !S_ISSOCK(status.st_mode))
        problem = QStringLiteral("SEO_TEST_MARIADB_SOCKET (%1) is not a socket").arg(socket);
    if (problem.isEmpty())
        return {};
    return QStringLiteral("no database server: ") + problem
        + QStringLiteral(" (./run test starts one and sets it)");
}

void TestDatabase::SkipWithoutServer()
{
    const QString missing = Missing();
    // GTEST_SKIP returns only from this function; the caller must check for itself whether to go
    // on.
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
}

TestDatabase::TestDatabase(bool withDemoData)
{
    // Without a server m_name stays empty, which the destructor takes as nothing to clean up.
    if (!Missing().isEmpty()) {
        SkipWithoutServer();
        return;
    }
    // "t_" plus the first 16 hex digits of a new UUID, 18 characters, so concurrent runs do not
    // collide.
    m_name = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    m_connectionName = m_name;
    RunClient({}, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(m_name), false);
    const QString dir = QStringLiteral(SEO_DB_DIR);
    RunClient(m_name, dir + QStringLiteral("/host.sql"), true);
    RunClient(m_name, dir + QStringLiteral("/module.sql"), true);
    if (withDemoData)
        RunClient(m_name, dir + QStringLiteral("/demo.sql"), true);

    const host::ConnectionSettings settings = Settings();
    // The connection is named after the database, so each instance has its own entry in Qt's
    // connection list.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connectionName);
    db.setDatabaseName(m_name);
    db.setUserName(QStringLiteral("root"));
    if (settings.Socket.isEmpty()) {
        db.setHostName(settings.HostName);
        db.setPort(settings.Port);
    } else {
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + settings.Socket);
    }
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    // As every connection of the module: strict, whatever the server's default.
    host::SetUpSession(db);
}

TestDatabase::~TestDatabase()
{
    if (m_name.isEmpty())
        return;
    // The connection is closed and removed before the DROP. Passing false keeps database() from
    // reopening it.
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    // A failed DROP is swallowed, since a destructor must not throw.
    try {
        RunClient({}, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_name), false);
    } catch (const std::exception &) {
        // the server goes away with the test run anyway
    }
}

QSqlDatabase TestDatabase::Connection() const
{
    return QSqlDatabase::database(m_connectionName);
}

void TestDatabase::Exec(const QString &sql) const
{
    QSqlQuery query(Connection());
    // A failure is recorded and the test goes on, unlike ASSERT, which would end it.
    if (!query.exec(sql))
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

void TestDatabase::Exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(Connection());
    if (!query.prepare(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return;
    }
    // Values are bound in order to the positional placeholders.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

void TestDatabase::Clear() const
{
    // Empties every table the server lists; each DELETE reports its own failure through Exec.
    QSqlQuery tables(Connection());
    tables.exec(QStringLiteral("SHOW TABLES"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    // Deleting is much quicker than truncating for the few rows tests write.
    for (const QString &name : names)
        Exec(QStringLiteral("DELETE FROM `%1`").arg(name));
}
