/*
 * Skips each database test as its fixture is constructed when no server is configured.
 */
#include "databasetest.h"

#include "testdatabase.h"

DatabaseTest::DatabaseTest()
{
    TestDatabase::SkipWithoutServer();
}
