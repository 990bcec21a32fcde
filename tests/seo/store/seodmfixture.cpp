/*
 * Provides the fixture shared by the SEO store tests. One test database lives for the whole suite.
 * Each test gets that database cleared, with user 1 inserted, no settings file, a security service
 * on the database and a freshly initialized module. TearDown undoes these in reverse order.
 */
#include "seodmfixture.h"

#include <seo/entry/seosnapinfactory.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <QFile>

TestDatabase *SeoDmFixture::s_db = nullptr;

void SeoDmFixture::SetUpTestSuite()
{
    s_db = new TestDatabase;
}

void SeoDmFixture::TearDownTestSuite()
{
    delete s_db;
    s_db = nullptr;
}

void SeoDmFixture::SetUp()
{
    s_db->Clear();
    s_db->Exec(QStringLiteral("INSERT INTO `user` (userid, firstname, lastname, username) "
                              "VALUES (1, 'Ana', 'Jovanović', 'ana')"));
    // Removing the file makes every test start from default options.
    QFile::remove(seo::TSEODM::LocalSettingsFile());
    host::ConnectionSettings settings = TestDatabase::Settings();
    settings.Database = s_db->Name();
    m_security = std::make_unique<host::SecurityService>(settings, QStringLiteral("module"));
    seo::InitializeModule(seo::MakeDataModule, std::make_shared<seo::TSEOSnapinFactory>());
}

void SeoDmFixture::TearDown()
{
    // The module is finalized before m_security is reset, because Connect handed the module that
    // service's connection.
    seo::FinalizeModule();
    m_security.reset();
}

std::shared_ptr<host::HostConsole> SeoDmFixture::MakeConsole(bool withSecurity)
{
    auto console = std::make_shared<host::HostConsole>();
    // Leaving the service out lets a test check the module's behavior without security.
    if (withSecurity)
        console->Register(host::ISecurityService::IID, m_security.get());
    console->Register(host::IUserInteraction::IID, &m_ui);
    return console;
}

void SeoDmFixture::Connect()
{
    seo::SetGlobalConsole(MakeConsole());
    // Logs in before the connection is handed over, so the module sees a logged-in user.
    ASSERT_TRUE(m_security->LogIn(1));
    seo::SEODM()->SetZConnection(m_security->Connection());
}
