/*
 * Exercises the SEO options dialog and the host's options page, which reuses the dialog's general
 * frame. The tests cover what each shows on opening, what OK and Cancel store, and which folders,
 * service addresses and keys they refuse. ReadStores gathers what has reached storage: the API key
 * from the database ini, the two switches from the local settings file, and the module's PDF
 * folder. Tests compare these values before and after an action. Forms are built with a null
 * parent and driven by setting child widgets and clicking OK or Cancel, while folder picks and
 * messages are scripted through m_ui.
 */
#include "uifixture.h"

#include <seo/module/moduleobjects.h>
#include <seo/entry/seosnapin.h>
#include <seo/store/filessource.h>
#include <seo/store/seodm.h>
#include <seo/ui/seooptionsform.h>
#include <seo/ui/seooptionsimporttabframe.h>
#include <seo/ui/seooptionstabframe.h>

#include <host/dbinifile.h>
#include <host/isnapinfactory.h>
#include <host/valuelisteditor.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using host::ScriptedUserInteraction;
using seo::SEODM;
using seo::TSEOOptionsForm;

// Gives each test a temporary folder, so folder options can point somewhere that can be created
// and written.
class SeoOptionsFormTest : public UiFixture {
protected:
    // What the two stores hold now.
    struct Stored {
        QString ApiKey;
        // A raw settings value. An invalid QVariant means the key was never written.
        QVariant SaveGenXML;
        QVariant CarrierStatus;
        QString PdfFolder;
    };
    Stored ReadStores() const
    {
        // The switches live in the SEO group of the local settings file, while the API key is read
        // from the database ini.
        QSettings local(seo::TSEODM::LocalSettingsFile(), QSettings::IniFormat);
        local.beginGroup(QStringLiteral("SEO"));
        return {host::TDBIniFile(SEODM()->Connection())
                    .ReadString(QStringLiteral("SEO"), QStringLiteral("ApiKey"), QString()),
                local.value(QStringLiteral("SaveGenXML")),
                local.value(QStringLiteral("CarrierStatus")), SEODM()->GetFilesDir(seo::fsPDF)};
    }

    // Changes every general option in the dialog.
    void ChangeAll(TSEOOptionsForm &form) const
    {
        form.GeneralFrame->ApiKeyE->setText(QStringLiteral("new-key"));
        // These values are the opposite of what the opening test sees, so every change shows up in
        // the stores.
        form.GeneralFrame->saveGenXMLFileCB->setChecked(false);
        form.GeneralFrame->carrierStatusCB->setChecked(true);
        form.GeneralFrame->PDFFilesDirectoryE->setText(Folder(QStringLiteral("pdf")));
    }

    // A folder below the test's own temporary folder.
    QString Folder(const QString &name) const { return m_folders.filePath(name); }

    // Removed together with the fixture. Paths built by Folder need not exist yet.
    QTemporaryDir m_folders;
};

TEST_F(SeoOptionsFormTest, OpensOnTheGeneralPageWithTheOptions)
{
    // Seeded before the form is built, so the frame's fields can be checked against these values.
    SEODM()->SetApiKey(QStringLiteral("sandbox-key"));
    SEODM()->SetFilesDir(seo::fsSignature, QStringLiteral("/srv/seo/sig"));
    TSEOOptionsForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Opcije"));
    // The help context id is read from a dynamic property.
    EXPECT_EQ(form.property("HelpContext").toInt(), 19009);
    EXPECT_EQ(form.PageControl->currentWidget(), form.GeneralFrame);
    EXPECT_EQ(form.PageControl->tabText(0), QStringLiteral("Opšte"));
    EXPECT_EQ(form.PageControl->tabText(1), QStringLiteral("Uvoz"));
    // The import tab exists at index 1 but is hidden.
    EXPECT_FALSE(form.PageControl->isTabVisible(1)) << "the import page is not offered";
    EXPECT_EQ(form.OKButton->text(), QStringLiteral("&U redu"));
    EXPECT_TRUE(form.OKButton->isDefault());
    EXPECT_EQ(form.CancelButton->text(), QStringLiteral("&Otkaži"));
    EXPECT_EQ(form.GeneralFrame->ApiKeyE->text(), QStringLiteral("sandbox-key"));
    EXPECT_EQ(form.GeneralFrame->SignatureDirectoryE->text(), QStringLiteral("/srv/seo/sig"));
    EXPECT_EQ(form.GeneralFrame->PDFFilesDirectoryE->text(), SEODM()->GetFilesDir(seo::fsPDF));
    EXPECT_TRUE(form.GeneralFrame->saveGenXMLFileCB->isChecked());
    EXPECT_FALSE(form.GeneralFrame->carrierStatusCB->isChecked());
}

TEST_F(SeoOptionsFormTest, OkStoresTheGeneralOptionsAndCancelNothing)
{
    // Cancel must leave both stores and the module's switches as they were. OK must write all four
    // changes.
    const Stored before = ReadStores();
    {
        // Scoped so the cancelled form is destroyed before the stores are read again.
        TSEOOptionsForm form(nullptr);
        ChangeAll(form);
        form.CancelButton->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    const Stored afterCancel = ReadStores();
    EXPECT_EQ(afterCancel.ApiKey, before.ApiKey);
    EXPECT_EQ(afterCancel.SaveGenXML, before.SaveGenXML);
    EXPECT_EQ(afterCancel.CarrierStatus, before.CarrierStatus);
    EXPECT_EQ(afterCancel.PdfFolder, before.PdfFolder);
    EXPECT_TRUE(SEODM()->SaveGenXML());
    EXPECT_FALSE(SEODM()->CarrierStatus());

    TSEOOptionsForm form(nullptr);
    ChangeAll(form);
    form.OKButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const Stored afterOk = ReadStores();
    EXPECT_EQ(afterOk.ApiKey, QStringLiteral("new-key"));
    // The switches are stored in the local settings file as the integers 0 and 1.
    EXPECT_EQ(afterOk.SaveGenXML.toInt(), 0);
    EXPECT_EQ(afterOk.CarrierStatus.toInt(), 1);
    EXPECT_EQ(afterOk.PdfFolder, Folder(QStringLiteral("pdf")));
    EXPECT_FALSE(SEODM()->SaveGenXML());
    EXPECT_TRUE(SEODM()->CarrierStatus());
}

TEST_F(SeoOptionsFormTest, SaveSwitchGreysOutItsFolderAtOnce)
{
    // Clicking the save switch must enable or disable the generated-XML folder and its browse
    // button at once, while leaving other folders' buttons alone.
    TSEOOptionsForm form(nullptr);
    seo::TSEOOptionsTabFrame &frame = *form.GeneralFrame;
    QPushButton *browse = frame.BrowseButton(frame.GenXMLFilesDirectoryE);
    ASSERT_NE(browse, nullptr);
    EXPECT_TRUE(frame.GenXMLFilesDirectoryE->isEnabled());
    frame.saveGenXMLFileCB->click();
    EXPECT_FALSE(frame.GenXMLFilesDirectoryE->isEnabled());
    EXPECT_FALSE(browse->isEnabled());
    EXPECT_TRUE(frame.BrowseButton(frame.PDFFilesDirectoryE)->isEnabled());
    const QString folder = frame.GenXMLFilesDirectoryE->text();
    form.OKButton->click();
    // Disabling the edit does not clear it, and OK still stores its text.
    EXPECT_EQ(SEODM()->GetFilesDir(seo::fsGenXML), folder) << "the folder keeps its value";

    // The reverse case: a form opened with saving off starts with the folder disabled, and one
    // click enables it.
    SEODM()->SetSaveGenXML(false);
    TSEOOptionsForm off(nullptr);
    EXPECT_FALSE(off.GeneralFrame->GenXMLFilesDirectoryE->isEnabled());
    off.GeneralFrame->saveGenXMLFileCB->click();
    EXPECT_TRUE(off.GeneralFrame->GenXMLFilesDirectoryE->isEnabled());
}

TEST_F(SeoOptionsFormTest, BrowseButtonsTakeThePickedFolderAndKeepTheEditWhenCancelled)
{
    TSEOOptionsForm form(nullptr);
    seo::TSEOOptionsTabFrame &frame = *form.GeneralFrame;
    // Each of the five folder edits is browsed twice. A cancelled pick, returned as an empty
    // string, keeps the text, and a picked folder replaces it.
    QLineEdit *edits[] = {frame.GenXMLFilesDirectoryE, frame.PDFFilesDirectoryE,
                          frame.SignedXMLDirectoryE, frame.SignatureDirectoryE,
                          frame.EmbededFilesDirectoryE};
    QStringList startFolders;
    for (QLineEdit *edit : edits) {
        SCOPED_TRACE(edit->objectName().toStdString());
        const QString before = edit->text();
        // Two expected start folders per edit: the text the form loaded, then the path set just
        // before the second browse.
        startFolders << before << QStringLiteral("/data/") + edit->objectName();
        m_ui.QueueFolder(QString());
        frame.BrowseButton(edit)->click();
        EXPECT_EQ(edit->text(), before);
        // The next browse starts where the edit's text points, not where the last one ended.
        edit->setText(QStringLiteral("/data/") + edit->objectName());
        m_ui.QueueFolder(QStringLiteral("/data/picked"));
        frame.BrowseButton(edit)->click();
        EXPECT_EQ(edit->text(), QStringLiteral("/data/picked"));
    }
    const auto browses = m_ui.CallsOf(ScriptedUserInteraction::CallKind::BrowseFolder);
    // Five edits times two browses each gives ten calls.
    ASSERT_EQ(browses.size(), 10);
    EXPECT_EQ(browses[0].Caption, QStringLiteral("Direktorijum datoteka"));
    QStringList started;
    for (const auto &browse : browses)
        started << browse.Text;
    EXPECT_EQ(started, startFolders) << "each dialog opens at its edit's folder";
}

// A folder the options name must exist, or be made now, and take files; otherwise neither
// dialog stores anything and the user is told which folder. The generated-XML folder counts
// only while the generated XML is saved.
TEST_F(SeoOptionsFormTest, FoldersThatCannotBeWrittenAreRefused)
{
    ASSERT_TRUE(m_folders.isValid());
    const QString readOnly = Folder(QStringLiteral("samo-citanje"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // Owner and group may read and enter the folder but not write to it.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner
                                                    | QFile::ReadGroup | QFile::ExeGroup));
    // A user whom permissions do not bind (root) can write there all the same.
    QFile probe(QDir(readOnly).filePath(QStringLiteral("probe")));
    // Checks whether this process is bound by permissions. If it can still write, the read-only
    // case is skipped at the end rather than failed.
    const bool permissionsBind = !probe.open(QIODevice::WriteOnly);
    probe.remove();

    struct Case {
        const char *name;
        // A pointer to the frame's edit member, so one case can drive both the dialog's frame and
        // the host page's frame.
        QLineEdit *seo::TSEOOptionsTabFrame::*edit;
        int source;
        bool saveGenXml;
        QString folder;
        const char *refusal; // nullptr: accepted
        // Set on cases that only mean something when permissions bind.
        bool needsPermissions = false;
    };
    // The last two cases use the same folder that cannot be made. It is refused only while the
    // generated XML is saved.
    const Case cases[] = {
        {"writable folder", &seo::TSEOOptionsTabFrame::PDFFilesDirectoryE, seo::fsPDF, true,
         m_folders.path(), nullptr},
        {"missing folder is made", &seo::TSEOOptionsTabFrame::PDFFilesDirectoryE, seo::fsPDF,
         true, Folder(QStringLiteral("nova/PDF")), nullptr},
        {"folder that cannot be made", &seo::TSEOOptionsTabFrame::SignatureDirectoryE,
         seo::fsSignature, true, QStringLiteral("/proc/nemoguce/PDF"),
         "ne postoji i ne može da se napravi"},
        {"read-only folder", &seo::TSEOOptionsTabFrame::EmbededFilesDirectoryE, seo::fsEmbeded,
         true, readOnly, "ne može da se upisuje", true},
        {"no folder", &seo::TSEOOptionsTabFrame::SignedXMLDirectoryE, seo::fsSignedXML, true,
         QString(), "nije naveden"},
        {"generated XML saved", &seo::TSEOOptionsTabFrame::GenXMLFilesDirectoryE, seo::fsGenXML,
         true, QStringLiteral("/proc/nemoguce/XML"), "ne postoji i ne može da se napravi"},
        {"generated XML not saved", &seo::TSEOOptionsTabFrame::GenXMLFilesDirectoryE,
         seo::fsGenXML, false, QStringLiteral("/proc/nemoguce/XML"), nullptr},
    };
    // The snapin is made once, and its options page is reused by every case after the dialog
    // check.
    const auto snapin = seo::SnapinFactory()->CreateSnapin(m_console);
    auto &page = dynamic_cast<host::IOptionsPage &>(*snapin);
    QStringList skipped;
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && !permissionsBind) {
            skipped << QLatin1String(c.name);
            continue;
        }
        const bool accepted = c.refusal == nullptr;
        // Each check consumes the recorded messages. An accepted case must raise none. A refused
        // case must raise exactly one, containing the refusal text and, when a folder was given,
        // the folder itself.
        const auto checkMessage = [&] {
            const QStringList messages = m_ui.MessageTexts();
            m_ui.ClearCalls();
            if (accepted) {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
                return;
            }
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.refusal)))
                << messages[0].toStdString();
            if (!c.folder.isEmpty()) {
                EXPECT_TRUE(messages[0].contains(c.folder)) << messages[0].toStdString();
            }
        };

        // Every case starts from a known stored folder, so a refusal shows up as that folder left
        // unchanged.
        SEODM()->SetSaveGenXML(c.saveGenXml);
        SEODM()->SetFilesDir(c.source, Folder(QStringLiteral("ranije")));
        SEODM()->SaveOptions();
        const Stored before = ReadStores();
        // A fresh key per case shows whether this OK stored anything at all.
        const QString key = QStringLiteral("key-%1").arg(++row);
        m_ui.ClearCalls();
        {
            TSEOOptionsForm form(nullptr);
            form.GeneralFrame->ApiKeyE->setText(key);
            (form.GeneralFrame->*c.edit)->setText(c.folder);
            form.OKButton->click();
            EXPECT_EQ(form.result() == QDialog::Accepted, accepted) << "the module's dialog";
            checkMessage();
            EXPECT_EQ(SEODM()->GetFilesDir(c.source),
                      accepted ? c.folder : Folder(QStringLiteral("ranije")));
            // The key is stored only when the whole dialog is accepted, so a bad folder blocks it
            // too.
            EXPECT_EQ(ReadStores().ApiKey, accepted ? key : before.ApiKey) << "nothing stored";
            // Only checked when the generated XML is saved; otherwise the generated-XML folder is
            // never made.
            if (accepted && c.saveGenXml) {
                EXPECT_TRUE(QFileInfo(c.folder).isDir()) << "the folder is made";
            }
        }

        // Reset here, because an accepted dialog has just stored the case's folder.
        SEODM()->SetFilesDir(c.source, Folder(QStringLiteral("ranije")));
        auto *frame = qobject_cast<seo::TSEOOptionsTabFrame *>(page.CreateFrame());
        ASSERT_NE(frame, nullptr);
        (frame->*c.edit)->setText(c.folder);
        // CheckValues only validates. The stored folder must stay at its earlier value whether the
        // check passes or fails.
        EXPECT_EQ(page.CheckValues(), accepted) << "the host's options page";
        checkMessage();
        page.DestroyFrame();
        EXPECT_EQ(SEODM()->GetFilesDir(c.source), Folder(QStringLiteral("ranije")));
    }
    // Write permission is restored so the temporary folder can be removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Skipped only after the loop, so every other case still runs and is checked.
    if (!skipped.isEmpty())
        GTEST_SKIP() << "permissions do not bind this user (root); not run: "
                     << skipped.join(QStringLiteral(", ")).toStdString();
}

TEST_F(SeoOptionsFormTest, ImportPageShowsTheHostsListsAndProductTypes)
{
    // The demo data supplies the partner types, warehouses and product names that the import page
    // lists.
    LoadDemoData();
    seo::ImportOptions &options = SEODM()->Import();
    options.InvoiceProductType = QStringLiteral("U");
    options.DefaultWarehouseName = QStringLiteral("Magacin Niš");
    TSEOOptionsForm form(nullptr);
    seo::TSEOOptionsImportTabFrame &frame = *form.ImportFrame;
    QStringList partnerTypes;
    for (int i = 0; i < frame.PartnerTypeCB->count(); ++i)
        partnerTypes << frame.PartnerTypeCB->itemText(i);
    EXPECT_EQ(partnerTypes, (QStringList{"Dobavljač", "Kupac", "Kupac/Dobavljač", "Prevoznik"}));
    EXPECT_EQ(frame.DefWarehouseNameCB->count(), 3) << "active warehouses only";
    EXPECT_EQ(frame.DefWarehouseNameCB->currentText(), QStringLiteral("Magacin Niš"));
    host::TValueListEditor &products = *frame.ProductTypeVLE;
    EXPECT_EQ(products.Keys(), (QStringList{"Invoice", "AdvanceInvoice", "Charge"}));
    EXPECT_EQ(products.Caption(QStringLiteral("AdvanceInvoice")),
              QStringLiteral("Avansna faktura"));
    EXPECT_TRUE(products.TypingBlocked(QStringLiteral("Charge")));
    EXPECT_EQ(products.PickList(QStringLiteral("Charge")).size(), 8);
    EXPECT_EQ(products.Value(QStringLiteral("Invoice")), QStringLiteral("Usluga"));

    // The editor shows product names but the options hold codes. ControlsToOptions turns the
    // picked name into its code, just as the code U was shown as its name on opening.
    products.SetValue(QStringLiteral("Charge"), QStringLiteral("Materijal"));
    frame.ControlsToOptions();
    EXPECT_EQ(options.ChargeProductType, QStringLiteral("M"));
}

TEST_F(SeoOptionsFormTest, HostOptionsPageUsesTheGeneralFrameAndStoresOnlyFolders)
{
    // The database ini holds stored while the page is opened, so the frame is seen to load that
    // key.
    host::TDBIniFile(SEODM()->Connection())
        .WriteString(QStringLiteral("SEO"), QStringLiteral("ApiKey"), QStringLiteral("stored"));
    SEODM()->LoadOptions();
    const auto snapin = seo::SnapinFactory()->CreateSnapin(m_console);
    auto &page = dynamic_cast<host::IOptionsPage &>(*snapin);
    auto *frame = qobject_cast<seo::TSEOOptionsTabFrame *>(page.CreateFrame());
    ASSERT_NE(frame, nullptr);
    // While the page's frame exists, OptionTab returns it. After DestroyFrame, it returns null.
    EXPECT_EQ(seo::OptionTab(), frame);
    EXPECT_EQ(frame->ApiKeyE->text(), QStringLiteral("stored"));
    frame->ApiKeyE->setText(QStringLiteral("typed"));
    frame->carrierStatusCB->setChecked(true);
    frame->EmbededFilesDirectoryE->setText(Folder(QStringLiteral("embedded")));
    ASSERT_TRUE(page.CheckValues());
    // Update applies the frame to the module's in-memory options. The checks below show those
    // options changed, while the database key stays stored and no carrier switch is written
    // locally.
    page.Update();
    page.DestroyFrame();
    EXPECT_EQ(seo::OptionTab(), nullptr);

    EXPECT_EQ(SEODM()->ApiKey(), QStringLiteral("typed"));
    EXPECT_TRUE(SEODM()->CarrierStatus());
    EXPECT_EQ(SEODM()->GetFilesDir(seo::fsEmbeded), Folder(QStringLiteral("embedded")));
    const Stored stored = ReadStores();
    EXPECT_EQ(stored.ApiKey, QStringLiteral("stored"));
    EXPECT_FALSE(stored.CarrierStatus.isValid());
}

} // namespace

namespace {

// The same fixture under another name, used for the service-choice tests.
class SeoServiceChoiceTest : public SeoOptionsFormTest {};

TEST_F(SeoServiceChoiceTest, KeyIsMaskedUntilShown)
{
    // The key field starts masked. Each click on the show button toggles it between plain text and
    // masked.
    SEODM()->SetApiKey(QStringLiteral("secret-key"));
    seo::TSEOOptionsForm form(nullptr);
    QLineEdit *key = form.GeneralFrame->ApiKeyE;
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_NE(key->displayText(), QStringLiteral("secret-key"));
    form.GeneralFrame->ShowApiKeyB->click();
    EXPECT_EQ(key->displayText(), QStringLiteral("secret-key"));
    form.GeneralFrame->ShowApiKeyB->click();
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
}

TEST_F(SeoServiceChoiceTest, AKeyIsNotTakenToAnotherServiceWithoutAsking)
{
    // Moving to another service while keeping the old key asks first. Yes keeps the key and the
    // new service, and No leaves the stored service and key. Keeping the same service or typing a
    // new key asks nothing.
    struct Case {
        const char *name;
        int service; // index in the list: production, demo, own address
        const char *newKey; // nullptr: the stored key left as it is
        std::optional<host::IUserInteraction::Button> answer;
        const char *expectedKey;
        const char *expectedUrl;
    };
    const Case cases[] = {
        {"same service, no question", 1, nullptr, std::nullopt, "demo-key",
         "https://api.demoeotpremnica.mfin.gov.rs"},
        {"to production, kept on Yes", 0, nullptr, ScriptedUserInteraction::Yes, "demo-key",
         "https://api.eotpremnica.mfin.gov.rs"},
        // No: the key is cleared for one of the chosen service, and nothing is saved yet.
        {"to production, refused on No", 0, nullptr, ScriptedUserInteraction::No, "demo-key",
         "https://api.demoeotpremnica.mfin.gov.rs"},
        {"to production with a new key, no question", 0, "prod-key", std::nullopt, "prod-key",
         "https://api.eotpremnica.mfin.gov.rs"},
        {"to an own address", 2, nullptr, ScriptedUserInteraction::Yes, "demo-key",
         "http://127.0.0.1:8080"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the demo service with no own address and the demo key stored.
        SEODM()->SetService(seo::TServiceEnvironment::Demo, QString());
        SEODM()->SetApiKey(QStringLiteral("demo-key"));
        SEODM()->SaveOptions();
        seo::TSEOOptionsForm form(nullptr);
        EXPECT_EQ(form.GeneralFrame->ServiceCB->currentText(), QStringLiteral("Demo"));
        // The address field is read-only for the built-in services.
        EXPECT_TRUE(form.GeneralFrame->ServiceUrlE->isReadOnly());
        form.GeneralFrame->ServiceCB->setCurrentIndex(c.service);
        // Index 2 is the own-address choice, which needs an address typed in.
        if (c.service == 2)
            form.GeneralFrame->ServiceUrlE->setText(QStringLiteral("http://127.0.0.1:8080"));
        if (c.newKey)
            form.GeneralFrame->ApiKeyE->setText(QLatin1String(c.newKey));
        if (c.answer)
            m_ui.QueueMessageAnswer(*c.answer);
        // Counted before OK, so only questions raised by this click are compared.
        const qsizetype asked = m_ui.CallsOf(ScriptedUserInteraction::CallKind::Message).size();
        form.OKButton->click();
        EXPECT_EQ(m_ui.CallsOf(ScriptedUserInteraction::CallKind::Message).size() - asked,
                  c.answer ? 1 : 0);
        // No queued answer may be left over, which would mean an expected question was never
        // asked.
        EXPECT_EQ(m_ui.PendingAnswers(), 0);
        EXPECT_EQ(ReadStores().ApiKey, QLatin1String(c.expectedKey));
        // Reloading reads back what OK stored, so the base address checked is the saved one.
        SEODM()->LoadOptions();
        EXPECT_EQ(SEODM()->ServiceSettings().BaseUrl, QLatin1String(c.expectedUrl));
    }
}

// An address that is not one and an empty key are not saved into the settings every
// workstation shares: the user is told which field, and it takes the focus.
TEST_F(SeoServiceChoiceTest, AnAddressThatIsNotOneAndAnEmptyKeyAreRefused)
{
    struct Case {
        const char *name;
        const char *url; // for an own address
        const char *key;
        const char *says;
    };
    const Case cases[] = {
        {"no scheme", "127.0.0.1:8080", "own-key", "Polje „Adresa servisa“: „127.0.0.1:8080“"},
        {"another scheme", "ftp://127.0.0.1", "own-key", "nije adresa servisa"},
        {"no server", "http://", "own-key", "nije adresa servisa"},
        {"an empty key", "http://127.0.0.1:8080", "  ", "Polje „API ključ“ je prazno"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the stored demo service and key. The dialog is then given an own
        // address and a key, and OK must refuse with one message naming the field.
        SEODM()->SetService(seo::TServiceEnvironment::Demo, QString());
        SEODM()->SetApiKey(QStringLiteral("demo-key"));
        SEODM()->SaveOptions();
        m_ui.ClearCalls();
        seo::TSEOOptionsForm form(nullptr);
        form.GeneralFrame->ServiceCB->setCurrentIndex(2);
        form.GeneralFrame->ServiceUrlE->setText(QLatin1String(c.url));
        form.GeneralFrame->ApiKeyE->setText(QLatin1String(c.key));
        form.OKButton->click();
        const QStringList told = m_ui.MessageTexts();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(QString::fromUtf8(c.says))) << told.first().toStdString();
        EXPECT_EQ(ReadStores().ApiKey, QStringLiteral("demo-key")) << "nothing saved";
        SEODM()->LoadOptions();
        // The service is still demo after reloading, which shows nothing was saved.
        EXPECT_EQ(SEODM()->ServiceEnvironment(), seo::TServiceEnvironment::Demo);
    }
}

} // namespace
