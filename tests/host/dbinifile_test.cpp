/*
 * Checks host::TDBIniFile, a settings store kept in the settings table of a real test database. A
 * value written under a section and key reads back exactly. A missing key gives the default, and
 * sections do not share keys. A write the server refuses raises host::SqlError, whose text names
 * the statement but not the value. One TestDatabase serves the whole suite, and SetUp empties the
 * table so every test starts with no rows.
 */
#include "support/databasetest.h"
#include "support/testdatabase.h"

#include <host/dbinifile.h>
#include <host/sqlerror.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DBIniFileTest : public DatabaseTest {
protected:
    // The database is built once per suite; the DELETE in SetUp is what keeps the tests apart.
    static void SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_db.reset(); }
    void SetUp() override { s_db->Exec(QStringLiteral("DELETE FROM settings")); }

    static std::unique_ptr<TestDatabase> s_db;
};

std::unique_ptr<TestDatabase> DBIniFileTest::s_db;

TEST_F(DBIniFileTest, WrittenValuesReadBackUnchanged)
{
    // Each value stresses a different path: quotes, backslashes that look like escapes, non-ASCII
    // text, an SQL-injection shape, an empty string and a long one. Because the default is
    // "default", the empty value must come back empty and so count as stored, not as missing.
    const QString values[] = {
        QStringLiteral("sandbox-key"),
        QStringLiteral("it's \"quoted\" 'twice'"),
        QStringLiteral("C:\\SEO\\xml\\ and \\' \\\\ \\n"),
        QStringLiteral("Đurđevdan ćevapčići ŠŽČ – €"),
        QStringLiteral("'; DROP TABLE settings; --"),
        QString(),
        QString(5000, QLatin1Char('x')),
    };
    host::TDBIniFile ini(s_db->Connection());
    // The same key is written again every round, so WriteString must replace the existing row
    // rather than add a second one.
    for (const QString &value : values) {
        SCOPED_TRACE(value.left(40).toStdString());
        ini.WriteString(QStringLiteral("SEO"), QStringLiteral("ApiKey"), value);
        EXPECT_EQ(ini.ReadString(QStringLiteral("SEO"), QStringLiteral("ApiKey"),
                                 QStringLiteral("default")),
                  value);
    }
}

TEST_F(DBIniFileTest, MissingKeysGiveTheDefaultAndSectionsAreSeparate)
{
    host::TDBIniFile ini(s_db->Connection());
    ini.WriteString(QStringLiteral("SEO"), QStringLiteral("ApiKey"), QStringLiteral("a"));
    ini.WriteString(QStringLiteral("CompanyInfo"), QStringLiteral("ApiKey"), QStringLiteral("b"));

    EXPECT_EQ(ini.ReadString(QStringLiteral("SEO"), QStringLiteral("ApiKey"), {}),
              QStringLiteral("a"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("CompanyInfo"), QStringLiteral("ApiKey"), {}),
              QStringLiteral("b"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("SEO"), QStringLiteral("SubscriptionKey"),
                             QStringLiteral("nema")),
              QStringLiteral("nema"));
    // An unknown section with an empty default gives an empty string.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Drugo"), QStringLiteral("ApiKey"), {}), QString());
}

TEST_F(DBIniFileTest, AFailedWriteDoesNotTellTheValue)
{
    host::TDBIniFile ini(s_db->Connection());
    // A section longer than its column: the server refuses the row.
    try {
        // The value is shaped like a secret key; its leading characters are what the error text
        // must not contain.
        ini.WriteString(QString(300, QLatin1Char('S')), QStringLiteral("ApiKey"),
                        QStringLiteral("f47ac10b-58cc-4372-a567-0e02b2c3d479"));
        FAIL() << "the row was written";
    } catch (const host::SqlError &error) {
        // The error names the statement, so the failure can be traced, while the value itself
        // stays out of it.
        EXPECT_TRUE(error.Text().contains(QStringLiteral("INSERT INTO settings")));
        EXPECT_FALSE(error.Text().contains(QStringLiteral("f47ac10b"))) << error.Text().toStdString();
    }
}

} // namespace
