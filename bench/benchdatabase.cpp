/*
 * Prepares the benchmarks' database. When the environment gives no socket, it initialises a data
 * folder in a temporary directory, starts a private mariadbd on a socket there and waits until the
 * server answers a ping. It then recreates the named database and loads host.sql and module.sql
 * into it through the mariadb client. All talk with the server goes through client processes built
 * from ClientArguments, and StopServer undoes StartServer only when the temporary folder exists.
 */
#include "benchdatabase.h"

#include "benchrun.h"

#include <QDir>
#include <QFile>
#include <QThread>

namespace {

void Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    EndWithBench(process);
    process.start(program, arguments);
    // A program that does not finish within two minutes, or exits with a non-zero status, fails
    // with its standard error as the text.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        BenchFail(program + QStringLiteral(" failed: ")
                  + QString::fromLocal8Bit(process.readAllStandardError()));
}

} // namespace

BenchDatabase::BenchDatabase(const QString &database)
    : m_name(database)
    , m_socket(qEnvironmentVariable("SEO_BENCH_MARIADB_SOCKET"))
{
    // With a socket from the environment, m_folder stays null, so StopServer later leaves that
    // server running.
    if (m_socket.isEmpty())
        StartServer();
    // The destructor does not run for an object not made: a failure from here stops the
    // server itself.
    try {
        QProcess create;
        create.start(QStringLiteral("mariadb"),
                     ClientArguments() << QStringLiteral("-e")
                                       << QStringLiteral("DROP DATABASE IF EXISTS `%1`; CREATE "
                                                         "DATABASE `%1` CHARACTER SET utf8mb4")
                                              .arg(m_name));
        if (!create.waitForFinished(60000) || create.exitCode() != 0)
            BenchFail(QString::fromLocal8Bit(create.readAllStandardError()));
        RunClientFile(QStringLiteral(SEO_DB_DIR "/host.sql"));
        RunClientFile(QStringLiteral(SEO_DB_DIR "/module.sql"));
    } catch (...) {
        StopServer();
        throw;
    }
}

BenchDatabase::~BenchDatabase()
{
    // After StopServer returns, m_server is destroyed before m_folder because members go in
    // reverse order, so the process ends before its data folder is removed.
    StopServer();
}

void BenchDatabase::StopServer()
{
    // No folder means the server is external or StartServer never ran.
    if (!m_folder)
        return;
    QProcess shutdown;
    shutdown.start(QStringLiteral("mariadb-admin"),
                   {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_socket,
                    QStringLiteral("-uroot"), QStringLiteral("shutdown")});
    shutdown.waitForFinished(30000);
    // The shutdown is requested first and then the server's own process is waited on, each for up
    // to 30 seconds.
    m_server.waitForFinished(30000);
}

void BenchDatabase::StartServer()
{
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/seobench.XXXXXX"));
    const QString folder = m_folder->path();
    const QString data = folder + QStringLiteral("/data");
    // The socket, pid and log files all sit in the temporary folder, and --skip-networking leaves
    // the socket as the only way to reach the server.
    m_socket = folder + QStringLiteral("/mysqld.sock");
    Run(QStringLiteral("mariadb-install-db"),
        {QStringLiteral("--user=root"), QStringLiteral("--datadir=") + data,
         QStringLiteral("--auth-root-authentication-method=normal"),
         QStringLiteral("--skip-test-db")});
    m_server.setProgram(QStringLiteral("mariadbd"));
    m_server.setArguments(
        {QStringLiteral("--no-defaults"), QStringLiteral("--user=root"),
         QStringLiteral("--datadir=") + data, QStringLiteral("--socket=") + m_socket,
         QStringLiteral("--skip-networking"),
         QStringLiteral("--pid-file=") + folder + QStringLiteral("/mysqld.pid"),
         QStringLiteral("--log-error=") + folder + QStringLiteral("/mysqld.err"),
         QStringLiteral("--character-set-server=utf8mb4"),
         QStringLiteral("--collation-server=utf8mb4_unicode_ci"),
         QStringLiteral("--innodb-buffer-pool-size=512M")});
    EndWithBench(m_server);
    m_server.start();
    // Polls up to 100 times with 200 ms sleeps, about 20 seconds plus the time the pings take. The
    // socket file is checked first, so no ping starts before the server has created it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (QFile::exists(m_socket) && Ping())
            return;
        QThread::msleep(200);
    }
    BenchFail(QStringLiteral("the private database server did not start"));
}

bool BenchDatabase::Ping() const
{
    QProcess ping;
    ping.start(QStringLiteral("mariadb-admin"),
               {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_socket,
                QStringLiteral("-uroot"), QStringLiteral("ping")});
    return ping.waitForFinished(10000) && ping.exitCode() == 0;
}

QStringList BenchDatabase::ClientArguments() const
{
    return {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_socket,
            QStringLiteral("-uroot"), QStringLiteral("--default-character-set=utf8mb4")};
}

void BenchDatabase::RunClientFile(const QString &file) const
{
    QProcess client;
    client.setStandardInputFile(file);
    client.start(QStringLiteral("mariadb"), ClientArguments() << m_name);
    if (!client.waitForFinished(600000) || client.exitCode() != 0)
        BenchFail(file + QStringLiteral(": ") + QString::fromLocal8Bit(client.readAllStandardError()));
}
