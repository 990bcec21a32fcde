/*
 * Checks host::Transaction against a real database reached through TestDatabase. A scope left
 * without Commit must roll its inserts back, and a transaction that cannot begin or cannot commit
 * must throw host::SqlError. One TestDatabase serves the whole suite, and SetUp empties the
 * settings table before each test so that Rows counts only that test's inserts. The failure test
 * works on its own cloned connection, so killing that session on the server leaves the shared
 * connection usable.
 */
#include "support/testdatabase.h"

#include <host/setupsession.h>
#include <host/sqlerror.h>
#include <host/transaction.h>

#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TransactionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_db.reset(); }
    // Emptying the table here is what lets each test expect exact counts such as 0 and then 1.
    void SetUp() override { s_db->Exec(QStringLiteral("DELETE FROM settings")); }

    static int Rows()
    {
        QSqlQuery query(s_db->Connection());
        query.exec(QStringLiteral("SELECT COUNT(*) FROM settings"));
        // -1 marks a failed count query, so it cannot be mistaken for an empty table.
        return query.next() ? query.value(0).toInt() : -1;
    }

    static void Insert(const QSqlDatabase &connection, const QString &key)
    {
        QSqlQuery query(connection);
        query.prepare(QStringLiteral("INSERT INTO settings (section, `key`, `value`) VALUES "
                                     "('T', ?, 'v')"));
        query.addBindValue(key);
        // ASSERT_TRUE inside a void helper returns only from the helper; the failure is recorded
        // and the calling test goes on.
        ASSERT_TRUE(query.exec());
    }

    static std::unique_ptr<TestDatabase> s_db;
};

std::unique_ptr<TestDatabase> TransactionTest::s_db;

TEST_F(TransactionTest, WhatIsNotCommittedIsRolledBack)
{
    {
        // No Commit before the scope ends, so the destructor must undo the insert of "a" and Rows
        // still sees 0.
        host::Transaction transaction(s_db->Connection());
        Insert(s_db->Connection(), QStringLiteral("a"));
    }
    EXPECT_EQ(Rows(), 0);
    {
        host::Transaction transaction(s_db->Connection());
        Insert(s_db->Connection(), QStringLiteral("b"));
        transaction.Commit();
    }
    EXPECT_EQ(Rows(), 1);
}

// A transaction that cannot begin or cannot be committed says so with the server's reason;
// it is never taken for done.
TEST_F(TransactionTest, FailuresToBeginOrCommitAreRaised)
{
    const QString name = QUuid::createUuid().toString();
    {
        // The clone gets a unique name, so the KILL below ends only this session and not the
        // suite's connection.
        QSqlDatabase connection = QSqlDatabase::cloneDatabase(s_db->Connection(), name);
        ASSERT_TRUE(connection.open());
        host::SetUpSession(connection);
        QSqlQuery id(connection);
        ASSERT_TRUE(id.exec(QStringLiteral("SELECT CONNECTION_ID()")) && id.next());
        const QString connectionId = id.value(0).toString();
        {
            host::Transaction transaction(connection);
            Insert(connection, QStringLiteral("lost"));
            // The server ends the session before the commit.
            s_db->Exec(QStringLiteral("KILL CONNECTION ") + connectionId);
            try {
                transaction.Commit();
                FAIL() << "the commit of a lost session was taken for done";
            } catch (const host::SqlError &error) {
                EXPECT_TRUE(error.Text().startsWith(QStringLiteral("Transakcija nije potvrđena: ")))
                    << error.Text().toStdString();
            }
        }
        // On a closed connection the constructor itself must fail, which covers the begin case.
        connection.close();
        try {
            host::Transaction transaction(connection);
            FAIL() << "a transaction began on a closed connection";
        } catch (const host::SqlError &error) {
            EXPECT_TRUE(error.Text().startsWith(QStringLiteral("Transakcija ne može da počne: ")))
                << error.Text().toStdString();
        }
    }
    // The block above has ended, so no handle to the clone remains when its name is removed.
    QSqlDatabase::removeDatabase(name);
    // The killed session's insert of "lost" was never committed, so the table stays empty.
    EXPECT_EQ(Rows(), 0);
}

} // namespace
