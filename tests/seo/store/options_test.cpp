/*
 * Checks how the SEO data module keeps its options. Switches and file folders are read from a
 * local INI settings file when the module loads, while the API key comes back only once a
 * connection exists and LoadOptions runs. Each test starts from the fixture's freshly loaded
 * module with the settings file removed. Reload finalizes and initializes the module again, so
 * later checks see only what storage kept, not what memory held.
 */
#include "seodmfixture.h"

#include <seo/entry/seosnapinfactory.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/dbinifile.h>
#include <seo/domain/serviceenvironment.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <string_view>

namespace {

using namespace std::string_view_literals;
using seo::SEODM;

class OptionsTest : public SeoDmFixture {
protected:
    // Builds the folder the tests expect as a default: the writable AppDataLocation joined with
    // SEO/<subfolder> and converted to native separators, the form the tests expect GetFilesDir to
    // return.
    static QString DataFolder(const char *subfolder)
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        return QDir::toNativeSeparators(QDir(data).filePath(QStringLiteral("SEO/")
                                                            + QLatin1String(subfolder)));
    }

    // Unloads and loads the module again, as a restart of the host does.
    static void Reload()
    {
        // Finalizing first discards the module's in-memory options. The new instance gets the same
        // data module maker and a new snap-in factory, as SetUp does.
        seo::FinalizeModule();
        seo::InitializeModule(seo::MakeDataModule, std::make_shared<seo::TSEOSnapinFactory>());
    }
};

TEST_F(OptionsTest, DefaultsWithoutSettingsFile)
{
    EXPECT_TRUE(SEODM()->SaveGenXML());
    EXPECT_FALSE(SEODM()->CarrierStatus());
    EXPECT_TRUE(SEODM()->ApiKey().isEmpty());
    // Each case pairs a file source with the folder GetFilesDir is expected to give for it.
    struct Case {
        int source;
        QString folder;
    };
    // Sources outside the known ones, -1 and 5 here, are expected to give an empty string rather
    // than any default folder.
    const Case cases[] = {
        {seo::fsGenXML, DataFolder("Generated_XML_files")},
        {seo::fsSignedXML, DataFolder("Signed_XML_files")},
        {seo::fsSignature, DataFolder("Signature_files")},
        {seo::fsPDF, DataFolder("PDF_files")},
        {seo::fsEmbeded, DataFolder("Embeded_files")},
        {-1, QString()},
        {5, QString()},
    };
    for (const Case &c : cases) {
        // Puts the source number into any failure message, so a failing case can be told apart.
        SCOPED_TRACE(c.source);
        EXPECT_EQ(SEODM()->GetFilesDir(c.source), c.folder);
    }
    // SetUp removed the file, and reading every default above must not have created it again.
    EXPECT_FALSE(QFile::exists(seo::TSEODM::LocalSettingsFile())) << "reading writes nothing";
}

// A settings file that cannot be read as expected must not stop the load: the switches and a
// folder fall back to their defaults.
TEST_F(OptionsTest, UnreadableSettingsFileGivesDefaults)
{
    const QString path = seo::TSEODM::LocalSettingsFile();
    // SetUp only removes the file, so its folder may not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A view of the whole literal, its zero byte included, without counting by hand.
    constexpr std::string_view garbage = "\xff\xfe[SEO\x00\x01 SaveGenXML==\n[[["sv;
    // Passing the explicit size writes the embedded zero byte and everything after it, where a
    // plain char pointer write would stop at that byte.
    file.write(garbage.data(), qint64(garbage.size()));
    file.close();
    // Reload so that the module's next load meets the garbage file.
    Reload();
    EXPECT_TRUE(SEODM()->SaveGenXML());
    EXPECT_FALSE(SEODM()->CarrierStatus());
    EXPECT_EQ(SEODM()->GetFilesDir(seo::fsPDF), DataFolder("PDF_files"));
}

TEST_F(OptionsTest, SwitchesAndKeyRoundTrip)
{
    Connect();
    SEODM()->SetSaveGenXML(false);
    SEODM()->SetCarrierStatus(true);
    // The key mixes a quote, a backslash, a double quote and a non-ASCII letter, so any loss in
    // escaping or encoding would show when it is read back.
    SEODM()->SetApiKey(QStringLiteral("1f0c'\\\"ključ"));
    SEODM()->SetSubscriptionKey(QStringLiteral("not written by SaveOptions"));
    // This single call persists the switches and the API key, but not the subscription key, as the
    // checks below show.
    SEODM()->SaveOptions();

    // Reads the INI file directly: the switches are expected as the texts 0 and 1 under group SEO.
    QSettings file(seo::TSEODM::LocalSettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("SEO/SaveGenXML")).toString(), QStringLiteral("0"));
    EXPECT_EQ(file.value(QStringLiteral("SEO/CarrierStatus")).toString(), QStringLiteral("1"));
    // TDBIniFile over the test's own connection reads the database-side store. Getting the default
    // "none" back proves SubscriptionKey was not written.
    const host::TDBIniFile store(s_db->Connection());
    EXPECT_EQ(store.ReadString(QStringLiteral("SEO"), QStringLiteral("SubscriptionKey"),
                               QStringLiteral("none")),
              QStringLiteral("none"));

    // After a reload the switches come straight back from the file. The key stays empty because
    // the module loads before any connection is handed to it.
    Reload();
    EXPECT_FALSE(SEODM()->SaveGenXML());
    EXPECT_TRUE(SEODM()->CarrierStatus());
    EXPECT_TRUE(SEODM()->ApiKey().isEmpty()) << "no connection yet at load";
    Connect();
    // Only LoadOptions after Connect brings the key back, unchanged.
    SEODM()->LoadOptions();
    EXPECT_EQ(SEODM()->ApiKey(), QStringLiteral("1f0c'\\\"ključ"));
}

// Another workstation, or the same one later, chooses another service than the key was saved
// for: the key stays where it belongs. Addresses that name the same service match however
// they are written.
TEST_F(OptionsTest, TheKeyGoesOnlyToTheServiceItWasSavedFor)
{
    Connect();
    // The key is saved while an Own service at this address is chosen.
    SEODM()->SetService(seo::TServiceEnvironment::Own, QStringLiteral("http://127.0.0.1:8080/api"));
    SEODM()->SetApiKey(QStringLiteral("own-key"));
    SEODM()->SaveOptions();
    struct Case {
        const char *name;
        seo::TServiceEnvironment service;
        const char *ownUrl;
        bool keySent;
    };
    // The second case differs only by a leading blank, an upper-case scheme and a trailing slash,
    // and still gets the key. Another port, another path, a missing scheme, Production and Demo
    // all get none.
    const Case cases[] = {
        {"the same address", seo::TServiceEnvironment::Own, "http://127.0.0.1:8080/api", true},
        {"written otherwise", seo::TServiceEnvironment::Own, " HTTP://127.0.0.1:8080/api/", true},
        {"another port", seo::TServiceEnvironment::Own, "http://127.0.0.1:8081/api", false},
        {"another path", seo::TServiceEnvironment::Own, "http://127.0.0.1:8080/other", false},
        {"not an address", seo::TServiceEnvironment::Own, "127.0.0.1:8080", false},
        {"production", seo::TServiceEnvironment::Production, "", false},
        {"demo", seo::TServiceEnvironment::Demo, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reloaded module whose options come from storage, so the
        // SetService of the case before leaves nothing behind.
        Reload();
        Connect();
        SEODM()->LoadOptions();
        SEODM()->SetService(c.service, QLatin1String(c.ownUrl));
        // ServiceApiKey is the key handed to the chosen service: either the saved key or an empty
        // string.
        EXPECT_EQ(SEODM()->ServiceApiKey(), c.keySent ? QStringLiteral("own-key") : QString());
        EXPECT_EQ(SEODM()->ApiKey(), QStringLiteral("own-key")) << "the options still show it";
    }
}

TEST_F(OptionsTest, FoldersAreWrittenAtOnce)
{
    // SetFilesDir writes to the file at once, with no SaveOptions call, and the file is read back
    // right after.
    SEODM()->SetFilesDir(seo::fsPDF, QStringLiteral("/srv/pdf"));
    // An unknown source, 9, is expected to write nothing. That is why the file holds only group
    // SEO with the single key PDFFilesDir.
    SEODM()->SetFilesDir(9, QStringLiteral("/nowhere"));
    QSettings file(seo::TSEODM::LocalSettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("SEO/PDFFilesDir")).toString(), QStringLiteral("/srv/pdf"));
    EXPECT_EQ(file.childGroups(), QStringList{QStringLiteral("SEO")});
    file.beginGroup(QStringLiteral("SEO"));
    EXPECT_EQ(file.childKeys(), QStringList{QStringLiteral("PDFFilesDir")});
    EXPECT_EQ(SEODM()->GetFilesDir(seo::fsPDF), QStringLiteral("/srv/pdf"));
}

// Import options live only in memory: after a reload they are back at their empty defaults, and
// the import page is hidden.
TEST_F(OptionsTest, ImportOptionsAreForgottenOnReload)
{
    SEODM()->Import().SilentImport = true;
    SEODM()->Import().PartnerType = QStringLiteral("Kupac");
    Reload();
    EXPECT_FALSE(SEODM()->Import().SilentImport);
    EXPECT_TRUE(SEODM()->Import().PartnerType.isEmpty());
    EXPECT_FALSE(SEODM()->ImportPageVisible());
}

} // namespace
