#include "support/databasetest.h"
#include "support/testdatabase.h"

#include <host/error.h>
#include <host/securityservice.h>

#include <gtest/gtest.h>

namespace {

TEST(SecurityService, UnreachableServerIsNamedWithTheReason)
{
    host::ConnectionSettings settings;
    settings.Socket = QStringLiteral("/nonexistent/mysqld.sock");
    settings.Database = QStringLiteral("firma");
    host::SecurityService security(settings, QStringLiteral("unreachable"));
    try {
        security.Prepare();
        FAIL() << "connected to nothing";
    } catch (const host::Error &error) {
        EXPECT_TRUE(error.Text().contains(QStringLiteral("„firma“ na /nonexistent/mysqld.sock")))
            << error.Text().toStdString();
        EXPECT_TRUE(error.Text().contains(QStringLiteral("Razlog: ")));
        EXPECT_TRUE(error.Text().contains(QStringLiteral("mysqld.sock"))) << "the driver's reason";
    }
    host::TUserDesc user;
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
    EXPECT_FALSE(security.LogIn(99));
    ASSERT_TRUE(security.LogIn(2));
    host::TUserDesc user;
    ASSERT_TRUE(security.GetCurrentUser(user));
    EXPECT_EQ(user.Id, 2);
    EXPECT_EQ(user.FirstName + QLatin1Char(' ') + user.LastName, QStringLiteral("Marko Petrović"));
}

} // namespace
