/*
 * Shows and edits the general options: the service with its address and API key, five folders with
 * browse buttons, and the switches for saving generated XML and for carrier status.
 * OptionsToControls fills the controls from the data module, the two Check methods refuse bad
 * input and move the focus to the field at fault, and ControlsToOptions writes the controls back.
 * The folder edits, their folder sources, browse buttons and captions are kept together in
 * m_folders, so loading, saving, checking and browsing all walk the same five entries. m_ownUrl
 * holds the typed own address while the address edit shows a fixed one.
 */
#include "seooptionstabframe.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/error.h>
#include <host/hostfunctions.h>
#include <host/iuserinteraction.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace seo {

TSEOOptionsTabFrame::TSEOOptionsTabFrame(QWidget *parent)
    : QWidget(parent)
    , ServiceCB(new QComboBox(this))
    , ServiceUrlE(new QLineEdit(this))
    , ApiKeyE(new QLineEdit(this))
    , ShowApiKeyB(new QPushButton(QStringLiteral("Prikaži"), this))
    , GenXMLFilesDirectoryE(new QLineEdit(this))
    , PDFFilesDirectoryE(new QLineEdit(this))
    , SignedXMLDirectoryE(new QLineEdit(this))
    , SignatureDirectoryE(new QLineEdit(this))
    , EmbededFilesDirectoryE(new QLineEdit(this))
    , saveGenXMLFileCB(new QCheckBox(QStringLiteral("Snimi kreiranu XML datoteku"), this))
    , carrierStatusCB(new QCheckBox(QStringLiteral("Status prevoznika"), this))
{
    setObjectName(QStringLiteral("SEOOptionsTabFrame"));
    ApiKeyE->setObjectName(QStringLiteral("ApiKeyE"));
    saveGenXMLFileCB->setObjectName(QStringLiteral("saveGenXMLFileCB"));
    carrierStatusCB->setObjectName(QStringLiteral("carrierStatusCB"));

    ServiceCB->setObjectName(QStringLiteral("ServiceCB"));
    ServiceUrlE->setObjectName(QStringLiteral("ServiceUrlE"));
    ShowApiKeyB->setObjectName(QStringLiteral("ShowApiKeyB"));

    auto *portal = new QGroupBox(QStringLiteral("Portal"), this);
    auto *portalLayout = new QVBoxLayout(portal);
    auto *serviceLabel = new QLabel(QStringLiteral("Servis:"), portal);
    serviceLabel->setBuddy(ServiceCB);
    // Each item stores its environment as an int, which findData and currentData later turn back
    // into a TServiceEnvironment.
    for (const TServiceEnvironment environment :
         {TServiceEnvironment::Production, TServiceEnvironment::Demo, TServiceEnvironment::Own})
        ServiceCB->addItem(EnvironmentCaption(environment), int(environment));
    ServiceUrlE->setToolTip(QStringLiteral("Adresa servisa; za sopstvenu adresu upišite je "
                                           "(na primer lokalni sandbox)."));
    connect(ServiceCB, &QComboBox::currentIndexChanged, this,
            &TSEOOptionsTabFrame::ServiceCBChange);
    auto *serviceRow = new QHBoxLayout;
    serviceRow->addWidget(ServiceCB);
    serviceRow->addWidget(ServiceUrlE, 1);
    portalLayout->addWidget(serviceLabel);
    portalLayout->addLayout(serviceRow);

    auto *apiKeyLabel =
        new QLabel(QStringLiteral("Api ključ / Ključ za autentifikaciju:"), portal);
    apiKeyLabel->setBuddy(ApiKeyE);
    // The key opens the company's documents: it is not shown to whoever looks at the screen.
    ApiKeyE->setEchoMode(QLineEdit::Password);
    ShowApiKeyB->setCheckable(true);
    // The button is checkable, so its toggled state alone decides whether the key is masked and
    // which caption the button shows.
    connect(ShowApiKeyB, &QPushButton::toggled, this, [this](bool shown) {
        ApiKeyE->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        ShowApiKeyB->setText(shown ? QStringLiteral("Sakrij") : QStringLiteral("Prikaži"));
    });
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(ApiKeyE, 1);
    keyRow->addWidget(ShowApiKeyB);
    portalLayout->addWidget(apiKeyLabel);
    portalLayout->addLayout(keyRow);

    auto *files = new QGroupBox(QStringLiteral("Datoteke"), this);
    auto *filesLayout = new QVBoxLayout(files);
    filesLayout->setSpacing(3);
    // One row per folder edit: the edit, its folder source in the data module, its object name and
    // its caption. The loop below copies the rows into m_folders in this order, so the table has
    // exactly as many rows as m_folders has entries.
    const std::tuple<QLineEdit *, int, const char *, QString> folders[] = {
        {GenXMLFilesDirectoryE, fsGenXML, "GenXMLFilesDirectoryE",
         QStringLiteral("Direktorijum kreiranih XML datoteka:")},
        {PDFFilesDirectoryE, fsPDF, "PDFFilesDirectoryE",
         QStringLiteral("Direktorijum PDF prikaza:")},
        {SignedXMLDirectoryE, fsSignedXML, "SignedXMLDirectoryE",
         QStringLiteral("Direktorijum potpisanih XML datoteka:")},
        {SignatureDirectoryE, fsSignature, "SignatureDirectoryE",
         QStringLiteral("Direktorijum potpisa:")},
        {EmbededFilesDirectoryE, fsEmbeded, "EmbededFilesDirectoryE",
         QStringLiteral("Direktorijum ugrađenih datoteka:")},
    };
    for (size_t i = 0; i < std::size(folders); ++i) {
        const auto &[edit, source, name, caption] = folders[i];
        edit->setObjectName(QLatin1String(name));
        auto *label = new QLabel(caption, files);
        label->setBuddy(edit);
        auto *browse = new QPushButton(QStringLiteral("Pronađi..."), files);
        // The init-capture copies the edit pointer, so each button browses into its own edit.
        connect(browse, &QPushButton::clicked, this, [this, edit = edit] { Browse(edit); });
        m_folders[i] = {edit, source, browse, caption};
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(browse);
        // Spacing goes only between folders, so the first label sits at the top of the group box.
        if (i > 0)
            filesLayout->addSpacing(4);
        filesLayout->addWidget(label);
        filesLayout->addLayout(row);
    }
    filesLayout->addSpacing(4);
    filesLayout->addWidget(saveGenXMLFileCB);
    connect(saveGenXMLFileCB, &QCheckBox::toggled, this,
            &TSEOOptionsTabFrame::saveGenXMLFileCBClick);

    auto *carrier = new QGroupBox(QStringLiteral("Prevoznik"), this);
    auto *carrierLayout = new QVBoxLayout(carrier);
    carrierStatusCB->setToolTip(QStringLiteral(
        "Active status enables \"Assigned third party Despatch advices\" functionality"));
    carrierLayout->addWidget(carrierStatusCB);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(portal);
    layout->addWidget(files);
    layout->addWidget(carrier);
    layout->addStretch();
}

void TSEOOptionsTabFrame::OptionsToControls()
{
    const TSEODM &dm = *SEODM();
    m_ownUrl = dm.OwnServiceUrl();
    // Set before the service is chosen: ServiceCBChange copies the edit's text into m_ownUrl only
    // while the edit is writable, so the text left in the edit cannot replace the address just
    // read from the data module.
    ServiceUrlE->setReadOnly(true); // the stored own address stays as it is
    ServiceCB->setCurrentIndex(ServiceCB->findData(int(dm.ServiceEnvironment())));
    // Called directly as well, because setCurrentIndex sends no signal when the index does not
    // change, and the address edit must still show the right text and state.
    ServiceCBChange();
    ApiKeyE->setText(dm.ApiKey());
    ShowApiKeyB->setChecked(false);
    saveGenXMLFileCB->setChecked(dm.SaveGenXML());
    carrierStatusCB->setChecked(dm.CarrierStatus());
    // setChecked sends toggled only on a change, so the folder edit and its button are enabled or
    // disabled here in either case.
    saveGenXMLFileCBClick();
    for (const Folder &folder : m_folders)
        folder.Edit->setText(dm.GetFilesDir(folder.Source));
}

void TSEOOptionsTabFrame::ControlsToOptions()
{
    TSEODM &dm = *SEODM();
    const auto service = TServiceEnvironment(ServiceCB->currentData().toInt());
    // Only while Own is chosen does the edit hold the own address; for another service m_ownUrl
    // keeps the last own address typed or loaded, and it is stored along with the service.
    if (service == TServiceEnvironment::Own)
        m_ownUrl = ServiceUrlE->text().trimmed();
    dm.SetService(service, m_ownUrl);
    dm.SetApiKey(ApiKeyE->text().trimmed());
    dm.SetSaveGenXML(saveGenXMLFileCB->isChecked());
    dm.SetCarrierStatus(carrierStatusCB->isChecked());
    for (const Folder &folder : m_folders)
        dm.SetFilesDir(folder.Source, folder.Edit->text());
}

bool TSEOOptionsTabFrame::CheckService()
{
    const TSEODM &dm = *SEODM();
    const auto service = TServiceEnvironment(ServiceCB->currentData().toInt());
    // For a fixed service the address comes from EnvironmentUrl; only Own takes the text from the
    // edit.
    const QString url = service == TServiceEnvironment::Own ? ServiceUrlE->text().trimmed()
                                                            : EnvironmentUrl(service, {});
    const auto refuse = [this](QLineEdit *field, const QString &text) {
        UserInteraction().Message(host::IUserInteraction::Kind::Warning,
                                  text + QStringLiteral("\n\nOpcije nisu sačuvane."));
        field->setFocus();
        return false;
    };
    if (!IsServiceUrl(url))
        return refuse(ServiceUrlE, res::SEO_OPTIONS_BAD_SERVICE_URL_FMT.arg(url));
    const QString key = ApiKeyE->text().trimmed();
    if (key.isEmpty())
        return refuse(ApiKeyE, res::SEO_OPTIONS_NO_API_KEY_FMT.arg(EnvironmentCaption(service)));
    // The same key with another service: the company's production key must not go to the
    // demonstration service unnoticed, nor the other way round.
    const TServiceEnvironment keyService = dm.ApiKeyService().value_or(dm.ServiceEnvironment());
    // For Own, a different address counts as another service too. For example, a key saved for Own
    // at one address, with Own now pointing to another address, counts as a change.
    const bool serviceChanged = service != keyService
        || (service == TServiceEnvironment::Own && url != dm.OwnServiceUrl());
    // A key typed anew is taken as meant for the chosen service, so the question comes up only
    // when the stored key itself would move to another service.
    if (key != dm.ApiKey() || !serviceChanged)
        return true;
    const QString question =
        QStringLiteral("API ključ je sačuvan za servis „%1“ (%2).\nDa li da se isti ključ "
                       "koristi i za servis „%3“ (%4)?\n\nAko odgovorite „Ne“, ključ se briše "
                       "i unosite ključ za izabrani servis.")
            .arg(EnvironmentCaption(keyService), EnvironmentUrl(keyService, dm.OwnServiceUrl()),
                 EnvironmentCaption(service), url);
    if (UserInteraction().Message(host::IUserInteraction::Kind::Confirmation, question,
                                  host::IUserInteraction::Yes | host::IUserInteraction::No)
        == host::IUserInteraction::Yes)
        return true;
    // After "No" the key is cleared so that the user types the key for the new service.
    ApiKeyE->clear();
    ApiKeyE->setFocus();
    return false;
}

bool TSEOOptionsTabFrame::CheckFolders()
{
    for (const Folder &folder : m_folders) {
        // A disabled edit is not checked; this is the generated-XML folder while saving is
        // switched off.
        if (!folder.Edit->isEnabled())
            continue;
        try {
            // Failures arrive as host::Error, whose text is shown together with the folder's
            // caption.
            host::ForceWritableFolder(folder.Edit->text());
        } catch (const host::Error &error) {
            UserInteraction().Message(host::IUserInteraction::Kind::Warning,
                                      QStringLiteral("%1\n%2\n\nOpcije nisu sačuvane.")
                                          .arg(folder.Caption, error.Text()));
            folder.Edit->setFocus();
            return false;
        }
    }
    return true;
}

void TSEOOptionsTabFrame::ServiceCBChange()
{
    const auto service = TServiceEnvironment(ServiceCB->currentData().toInt());
    const bool own = service == TServiceEnvironment::Own;
    // The edit is writable only while Own is shown, so leaving Own keeps the address the user
    // typed before the edit shows the fixed address.
    if (!own && !ServiceUrlE->isReadOnly())
        m_ownUrl = ServiceUrlE->text().trimmed();
    ServiceUrlE->setReadOnly(!own);
    // Shows the fixed address of a production or demo service, or the kept own address for Own.
    ServiceUrlE->setText(EnvironmentUrl(service, m_ownUrl));
}

void TSEOOptionsTabFrame::saveGenXMLFileCBClick()
{
    const bool on = saveGenXMLFileCB->isChecked();
    GenXMLFilesDirectoryE->setEnabled(on);
    BrowseButton(GenXMLFilesDirectoryE)->setEnabled(on);
}

QPushButton *TSEOOptionsTabFrame::BrowseButton(const QLineEdit *edit) const
{
    // Gives nullptr for an edit that is not one of the five folder edits.
    for (const Folder &folder : m_folders) {
        if (folder.Edit == edit)
            return folder.Browse;
    }
    return nullptr;
}

void TSEOOptionsTabFrame::Browse(QLineEdit *edit)
{
    const QString folder =
        host::BrowseDialog(UserInteraction(), res::FILES_DIR_TITLE, edit->text().trimmed());
    // An empty answer from the dialog leaves the edit unchanged.
    if (!folder.isEmpty())
        edit->setText(folder);
}

// Returns a reference to one function-local static pointer, so callers set and clear it by
// assigning through the result. It starts as nullptr.
TSEOOptionsTabFrame *&OptionTab()
{
    static TSEOOptionsTabFrame *shown = nullptr;
    return shown;
}

} // namespace seo
