/*
 * Tests host::SecurityService, which opens the host's database connection from ConnectionSettings.
 * An unreachable socket gives an error that names the database and socket and adds the driver's
 * reason. Logging in succeeds only for a user id present in the user table. The session it
 * prepares runs in strict SQL modes whatever the server's default. The first test needs no server;
 * the others run under DatabaseTest, each with a fresh TestDatabase.
 */
#include "support/databasetest.h"
#include "support/testdatabase.h"

#include <host/error.h>
#include <host/securityservice.h>

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

TEST(SecurityService, UnreachableServerIsNamedWithTheReason)
{
    host::ConnectionSettings settings;
    // A socket path that cannot exist makes the connection fail on any machine.
    settings.Socket = QStringLiteral("/nonexistent/mysqld.sock");
    settings.Database = QStringLiteral("firma");
    host::SecurityService security(settings, QStringLiteral("unreachable"));
    try {
        security.Prepare();
        FAIL() << "connected to nothing";
    } catch (const host::Error &error) {
        // The message quotes the database name and gives the socket that was tried.
        EXPECT_TRUE(error.Text().contains(QStringLiteral("„firma“ na /nonexistent/mysqld.sock")))
            << error.Text().toStdString();
        EXPECT_TRUE(error.Text().contains(QStringLiteral("Razlog: ")));
        EXPECT_TRUE(error.Text().contains(QStringLiteral("mysqld.sock"))) << "the driver's reason";
    }
    host::TUserDesc user;
    // After a failed Prepare there is no current user.
    EXPECT_FALSE(security.GetCurrentUser(user));
}

using SecurityServiceOnServer = DatabaseTest;

TEST_F(SecurityServiceOnServer, LogsInAKnownUserOnly)
{
    TestDatabase db;
    db.Exec(QStringLiteral("INSERT INTO `user` (userid, firstname, lastname, username) "
                           "VALUES (2, 'Marko', 'Petrović', 'marko')"));
    host::ConnectionSettings settings;
    settings.Socket = TestDatabase::Socket();
    settings.Database = db.Name();
    host::SecurityService security(settings, QStringLiteral("login"));
    // Id 99 has no row, so login fails; id 2 was inserted above.
    EXPECT_FALSE(security.LogIn(99));
    ASSERT_TRUE(security.LogIn(2));
    host::TUserDesc user;
    ASSERT_TRUE(security.GetCurrentUser(user));
    EXPECT_EQ(user.Id, 2);
    EXPECT_EQ(user.FirstName + QLatin1Char(' ') + user.LastName, QStringLiteral("Marko Petrović"));
}

// The server the tests run on starts sessions in a lenient mode (./run test), as a company's
// server may: the host's connection sets its own, in which a value too long for its column is
// refused rather than cut.
TEST_F(SecurityServiceOnServer, TheSessionIsStrictWhateverTheServersDefault)
{
    TestDatabase db;
    host::ConnectionSettings settings = TestDatabase::Settings();
    settings.Database = db.Name();
    host::SecurityService security(settings, QStringLiteral("strict"));
    security.Prepare();
    QSqlQuery query(security.Connection());
    // sql_mode is a comma-separated list, split so that each required mode is checked on its own.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && query.next());
    const QStringList modes = query.value(0).toString().split(QLatin1Char(','));
    for (const char *mode : {"STRICT_ALL_TABLES", "NO_ZERO_IN_DATE", "NO_ZERO_DATE",
                             "ERROR_FOR_DIVISION_BY_ZERO", "NO_ENGINE_SUBSTITUTION"})
        EXPECT_TRUE(modes.contains(QLatin1String(mode))) << mode;
    ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO `user` (username) VALUES (?)")));
    // 51 characters is meant to be too long for the username column; under strict mode the insert
    // fails instead of storing a shortened value.
    query.addBindValue(QString(51, QLatin1Char('u')));
    EXPECT_FALSE(query.exec());
    QSqlQuery count(security.Connection());
    // Counting the rows confirms the refused insert left nothing behind.
    ASSERT_TRUE(count.exec(QStringLiteral("SELECT COUNT(*) FROM `user`")) && count.next());
    EXPECT_EQ(count.value(0).toInt(), 0) << "a name too long was cut and stored";
}

} // namespace
