// The background reader of a list's keys opens a connection of its own: its session is strict
// like every other connection of the module, whatever the server's default.
#include "support/databasetest.h"
#include "support/testdatabase.h"

#include <seo/store/keysreader.h>

#include <gtest/gtest.h>

namespace {

using KeysReaderTest = DatabaseTest;

TEST_F(KeysReaderTest, ReadsOnAStrictSessionOfItsOwn)
{
    TestDatabase db;
    seo::KeysReader reader(db.Connection().connectionName(),
                           QStringLiteral("SELECT FIND_IN_SET('STRICT_ALL_TABLES', "
                                          "@@SESSION.sql_mode) > 0"));
    const seo::KeysReader::Result result = reader.Take();
    EXPECT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    EXPECT_EQ(result.Keys, std::vector<qint64>{1});
}

} // namespace
