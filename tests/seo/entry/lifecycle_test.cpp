#include "../store/seodmfixture.h"

#include <seo/entry/seosnapinfactory.h>
#include <seo/module/moduleobjects.h>
#include <seo/entry/seonavigator.h>
#include <seo/entry/seosnapin.h>
#include <seo/store/seodm.h>
#include <seo/ui/seonavigatorform.h>

#include <host/dbinifile.h>
#include <host/error.h>
#include <host/hosttexts.h>
#include <host/inavigable.h>
#include <host/iviewer.h>
#include <host/package.h>

namespace {

using seo::SEODM;

class LifecycleTest : public SeoDmFixture {};

TEST_F(LifecycleTest, FactoryMakesOneSnapinAndKeepsTheLastConsole)
{
    const auto factory = seo::SnapinFactory();
    const auto first = MakeConsole();
    const auto second = MakeConsole();
    const auto snapin = factory->CreateSnapin(first);
    EXPECT_EQ(factory->CreateSnapin(second), snapin);
    EXPECT_EQ(seo::GlobalConsole(), second);

    EXPECT_EQ(snapin->GetName(), QStringLiteral("SEO"));
    EXPECT_EQ(snapin->GetDescription(), QStringLiteral("Upravljanje elektronskim otpremnicama"));
    EXPECT_EQ(snapin->GetSnapinType(), 2077);
    EXPECT_EQ(snapin->GetDataSet(), SEODM()->SeoDocumentZQ);
    EXPECT_NE(snapin->Viewer(), nullptr);
    EXPECT_NE(snapin->Navigator(), nullptr);
    EXPECT_EQ(dynamic_cast<host::IOptionsPage &>(*snapin).GetTabCaption(), QStringLiteral("SEO"));
}

TEST_F(LifecycleTest, FirstLoadConnectsAndReadsStoredKeys)
{
    m_security->Prepare();
    host::TDBIniFile(m_security->Connection()).WriteString(
        QStringLiteral("SEO"), QStringLiteral("ApiKey"), QStringLiteral("sandbox-key"));
    m_security->Connection().close();
    const auto snapin = seo::SnapinFactory()->CreateSnapin(MakeConsole());
    EXPECT_FALSE(SEODM()->IsConnected());
    EXPECT_TRUE(SEODM()->ApiKey().isEmpty());

    snapin->Viewer()->Load(snapin.get());
    EXPECT_TRUE(SEODM()->IsConnected());
    EXPECT_EQ(SEODM()->ApiKey(), QStringLiteral("sandbox-key"));
    EXPECT_TRUE(m_ui.Calls().isEmpty());
}

TEST_F(LifecycleTest, LoadWithoutSecurityServiceSaysSoAndStaysUnconnected)
{
    const auto snapin = seo::SnapinFactory()->CreateSnapin(MakeConsole(false));
    snapin->Viewer()->Load(snapin.get());
    EXPECT_FALSE(SEODM()->HasConnection());
    ASSERT_EQ(m_ui.Calls().size(), 1);
    EXPECT_EQ(m_ui.Calls()[0].Text,
              host::res::CMN_NO_MODULE.arg(host::res::CMN_MOD_SECURITY_NAME));

    host::TUserDesc user;
    EXPECT_THROW(SEODM()->GetUser(user), host::Error);
}

TEST_F(LifecycleTest, NavigatorBuildsItsKeysOnceConnected)
{
    const auto snapin = seo::SnapinFactory()->CreateSnapin(MakeConsole());
    auto *navigator = static_cast<seo::TSEONavigator *>(snapin->Navigator());
    navigator->ShowNavigator();
    EXPECT_FALSE(navigator->Form()->SearchKeysBuilt());
    snapin->Viewer()->Load(snapin.get());
    navigator->ShowNavigator();
    EXPECT_TRUE(navigator->Form()->SearchKeysBuilt());
}

TEST_F(LifecycleTest, UnloadFreesTheDataModuleBeforeFactoryAndConsole)
{
    seo::SnapinFactory()->CreateSnapin(MakeConsole());
    bool factoryAndConsoleAliveAtDataModuleEnd = false;
    QObject::connect(SEODM(), &QObject::destroyed, [&] {
        factoryAndConsoleAliveAtDataModuleEnd = seo::SnapinFactory() && seo::GlobalConsole();
    });
    seo::FinalizeModule();
    EXPECT_TRUE(factoryAndConsoleAliveAtDataModuleEnd);
    EXPECT_EQ(SEODM(), nullptr);
    EXPECT_EQ(seo::SnapinFactory(), nullptr);
    EXPECT_EQ(seo::GlobalConsole(), nullptr);
    seo::InitializeModule(std::make_shared<seo::TSEOSnapinFactory>());
}

TEST(PackageTest, HostLoadsTheModuleAtRunTime)
{
    host::TPackage package(QStringLiteral(SEO_MODULE_PATH));
    ASSERT_NE(SEODM(), nullptr);
    const auto factory = package.GetSnapinFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory, package.GetSnapinFactory());
}

TEST(PackageTest, MissingModuleIsReported)
{
    EXPECT_THROW(host::TPackage(QStringLiteral("/nonexistent/libseo.so")), host::Error);
}

} // namespace
