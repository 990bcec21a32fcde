#pragma once

// The database side of the benchmarks: a private server for the run (as ./run test starts one),
// or the running one named by SEO_BENCH_MARIADB_SOCKET, and a fresh database with the schema.
// The private server is stopped when the object goes, and with the benchmark's process should
// that end first; failures go through BenchFail (benchrun.h).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BenchDatabase {
public:
    // Creates (or replaces) database with the schema of db/ on the server.
    explicit BenchDatabase(const QString &database);
    ~BenchDatabase();
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    QString Socket() const { return m_socket; }
    QString Name() const { return m_name; }
    // The arguments that point the mariadb client at the server.
    QStringList ClientArguments() const;
    // Runs an SQL file through the mariadb client in the database.
    void RunClientFile(const QString &file) const;

private:
    void StartServer();
    // Shuts the private server down, when there is one; what does not end in time is killed
    // as m_server goes.
    void StopServer();
    bool Ping() const;

    QString m_name;
    QString m_socket;
    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_server;
};
