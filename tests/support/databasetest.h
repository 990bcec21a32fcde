#pragma once

#include <gtest/gtest.h>

// A test on the private database server that ./run test starts. Where there is none (a test
// program started by hand or from an IDE), the test is skipped with the reason instead of
// failing in its set-up. Fixtures that create their database in SetUpTestSuite derive from it:
// the skip happens as the fixture is made, before SetUp or the test body runs.
class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest();
};
