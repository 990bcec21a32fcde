/*
 * Tests the snap-in's life cycle inside the host. The factory hands out one snap-in, keeps the
 * latest console, and defers connecting and reading settings to the viewer's first Load. The tests
 * also cover a console without a security service, navigator search keys that wait for a
 * connection, and FinalizeModule freeing the snap-in before the data module and both before the
 * factory and console. PackageTest loads the built module through host::TPackage and checks that
 * it is finalised only after both the package and every snap-in it made are released.
 */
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
#include <host/hostconsole.h>
#include <host/isnapin.h>
#include <host/package.h>
#include <host/scripteduserinteraction.h>

#include <QPointer>

namespace {

using seo::SEODM;

class LifecycleTest : public SeoDmFixture {};

TEST_F(LifecycleTest, FactoryMakesOneSnapinAndKeepsTheLastConsole)
{
    const auto factory = seo::SnapinFactory();
    const auto first = MakeConsole();
    const auto second = MakeConsole();
    const auto snapin = factory->CreateSnapin(first);
    // A second CreateSnapin returns the same snap-in but replaces the global console with the
    // newer one.
    EXPECT_EQ(factory->CreateSnapin(second), snapin);
    EXPECT_EQ(seo::GlobalConsole(), second);

    EXPECT_EQ(snapin->GetName(), QStringLiteral("SEO"));
    EXPECT_EQ(snapin->GetDescription(), QStringLiteral("Upravljanje elektronskim otpremnicama"));
    // The data set is the data module's document list. The same snap-in object also acts as an
    // options page, hence the cross-cast to IOptionsPage.
    EXPECT_EQ(snapin->GetSnapinType(), 2077);
    EXPECT_EQ(snapin->GetDataSet(), SEODM()->SeoDocumentZQ);
    EXPECT_NE(snapin->Viewer(), nullptr);
    EXPECT_NE(snapin->Navigator(), nullptr);
    EXPECT_EQ(dynamic_cast<host::IOptionsPage &>(*snapin).GetTabCaption(), QStringLiteral("SEO"));
}

TEST_F(LifecycleTest, FirstLoadConnectsAndReadsStoredKeys)
{
    // The key is written before the snap-in exists, and the connection is then closed, so the
    // connection seen after Load is one that Load itself made.
    m_security->Prepare();
    host::TDBIniFile(m_security->Connection()).WriteString(
        QStringLiteral("SEO"), QStringLiteral("ApiKey"), QStringLiteral("sandbox-key"));
    m_security->Connection().close();
    const auto snapin = seo::SnapinFactory()->CreateSnapin(MakeConsole());
    // Creating the snap-in neither connects nor reads the key. Both wait for the first Load, which
    // shows the user nothing.
    EXPECT_FALSE(SEODM()->IsConnected());
    EXPECT_TRUE(SEODM()->ApiKey().isEmpty());

    snapin->Viewer()->Load(snapin.get());
    EXPECT_TRUE(SEODM()->IsConnected());
    EXPECT_EQ(SEODM()->ApiKey(), QStringLiteral("sandbox-key"));
    EXPECT_TRUE(m_ui.Calls().isEmpty());
}

TEST_F(LifecycleTest, LoadWithoutSecurityServiceSaysSoAndStaysUnconnected)
{
    // Here the console has no security service. Load reports the missing module exactly once
    // through the scripted user interface and leaves the data module with no connection, so a
    // later user look-up throws.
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
    // Showing the navigator before Load builds no search keys; the same call after Load builds
    // them.
    navigator->ShowNavigator();
    EXPECT_FALSE(navigator->Form()->SearchKeysBuilt());
    snapin->Viewer()->Load(snapin.get());
    navigator->ShowNavigator();
    EXPECT_TRUE(navigator->Form()->SearchKeysBuilt());
}

TEST_F(LifecycleTest, UnloadFreesInTheReverseOrderOfCreation)
{
    std::weak_ptr<host::ISnapin> snapin = seo::SnapinFactory()->CreateSnapin(MakeConsole());
    bool factoryAndConsoleAliveAtDataModuleEnd = false;
    bool snapinGoneAtDataModuleEnd = false;
    // Runs while the data module is being destroyed. It records whether the snap-in had already
    // been released and whether the factory and console were still set at that moment.
    QObject::connect(SEODM(), &QObject::destroyed, [&] {
        factoryAndConsoleAliveAtDataModuleEnd = seo::SnapinFactory() && seo::GlobalConsole();
        snapinGoneAtDataModuleEnd = snapin.expired();
    });
    // After finalising, all three globals read null. The module is then initialised again with a
    // fresh factory, so later tests in this program start from an initialised module.
    seo::FinalizeModule();
    EXPECT_TRUE(snapinGoneAtDataModuleEnd) << "the list goes before the rows it shows";
    EXPECT_TRUE(factoryAndConsoleAliveAtDataModuleEnd);
    EXPECT_EQ(SEODM(), nullptr);
    EXPECT_EQ(seo::SnapinFactory(), nullptr);
    EXPECT_EQ(seo::GlobalConsole(), nullptr);
    seo::InitializeModule(seo::MakeDataModule, std::make_shared<seo::TSEOSnapinFactory>());
}

TEST(PackageTest, HostLoadsTheModuleAtRunTime)
{
    // The loaded module keeps its objects to itself (this program has its own copy of the
    // module's code); a factory shows that its Initialize ran.
    host::TPackage package(QStringLiteral(SEO_MODULE_PATH));
    // Two calls give the same factory, so the package hands out one factory.
    const auto factory = package.GetSnapinFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory, package.GetSnapinFactory());
}

// The host may let go of the package and of what its code made in any order; the module is
// finalised (its data module freed, its library unloaded) only after the last of them.
TEST(PackageTest, ModuleStaysLoadedWhileItsObjectsLive)
{
    host::ScriptedUserInteraction ui;
    auto console = std::make_shared<host::HostConsole>();
    console->Register(host::IUserInteraction::IID, &ui);
    // Both release orders are run on a fresh package each time, while the console and the scripted
    // interface are shared by both rounds.
    for (const bool packageFirst : {true, false}) {
        SCOPED_TRACE(packageFirst ? "package first" : "snap-in first");
        auto package = std::make_unique<host::TPackage>(QStringLiteral(SEO_MODULE_PATH));
        std::shared_ptr<host::ISnapin> snapin = package->GetSnapinFactory()->CreateSnapin(console);
        // The loaded module's own document list, which lives as long as its data module.
        const QPointer<QObject> rows = snapin->GetDataSet();
        ASSERT_FALSE(rows.isNull());
        if (packageFirst) {
            package.reset();
            EXPECT_FALSE(rows.isNull()) << "a snap-in still lives";
            EXPECT_EQ(snapin->GetName(), QStringLiteral("SEO"));
            snapin.reset();
        } else {
            snapin.reset();
            EXPECT_FALSE(rows.isNull()) << "the package still lives";
            package.reset();
        }
        // After the second release the data set is gone, whichever order was used.
        EXPECT_TRUE(rows.isNull()) << "finalised after the last";
    }
}

TEST(PackageTest, MissingModuleIsReported)
{
    // Building a package from a path with no library throws host::Error at construction.
    EXPECT_THROW(host::TPackage(QStringLiteral("/nonexistent/libseo.so")), host::Error);
}

} // namespace
