#pragma once

#include <host/connectionsettings.h>

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A database of its own for one test program, on the private server that ./run test started:
// created with the project's schema scripts, dropped again when the object goes. The server is
// the socket SEO_TEST_MARIADB_SOCKET, or, when SEO_TEST_MARIADB_HOST is set, that host and
// SEO_TEST_MARIADB_PORT over TCP (a node of the cluster ./run cluster-test starts).
class TestDatabase {
public:
    // withDemoData also loads db/demo.sql. Without a server, skips the current test (see
    // SkipWithoutServer) and makes nothing: a fixture holding one as a member is then not run.
    explicit TestDatabase(bool withDemoData = false);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // The connection on the calling thread, opened.
    QSqlDatabase Connection() const;
    QString Name() const { return m_name; }
    static QString Socket();
    // The server as the module's settings name it (the database left at its default).
    static host::ConnectionSettings Settings();
    // The same as options of the mariadb client and of seo-cli.
    static QStringList ClientArguments();
    static QStringList CliArguments();
    // Why no database can be made (neither a host nor a socket named), or empty.
    static QString Missing();
    // Marks the current test skipped, with the reason, when there is no server to use.
    static void SkipWithoutServer();

    // Runs one statement and fails the test when it fails.
    void Exec(const QString &sql) const;
    // The same with values bound to its placeholders, in order.
    void Exec(const QString &sql, const QVariantList &values) const;
    // Empties every table of the schema.
    void Clear() const;

private:
    QString m_name;
    QString m_connectionName;
};
