#pragma once

#include "support/databasetest.h"
#include "support/testdatabase.h"

#include <host/hostconsole.h>
#include <host/scripteduserinteraction.h>
#include <host/securityservice.h>

#include <gtest/gtest.h>

#include <memory>

// The module loaded as a host loads it, on a database of its own, with the host's real console
// and security service and a scripted user.
class SeoDmFixture : public DatabaseTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Logs in user 1 ("Ana Jovanović") and hands the data module the connection.
    void Connect();
    // A console with the security service and the scripted user, as the factory gets it.
    std::shared_ptr<host::HostConsole> MakeConsole(bool withSecurity = true);

    static TestDatabase *s_db;
    std::unique_ptr<host::SecurityService> m_security;
    host::ScriptedUserInteraction m_ui;
};
