#include "seooptionstabframe.h"

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/hostfunctions.h>

#include <QCheckBox>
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
    , ApiKeyE(new QLineEdit(this))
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

    auto *portal = new QGroupBox(QStringLiteral("Portal"), this);
    auto *portalLayout = new QVBoxLayout(portal);
    auto *apiKeyLabel =
        new QLabel(QStringLiteral("Api ključ / Ključ za autentifikaciju:"), portal);
    apiKeyLabel->setBuddy(ApiKeyE);
    portalLayout->addWidget(apiKeyLabel);
    portalLayout->addWidget(ApiKeyE);

    auto *files = new QGroupBox(QStringLiteral("Datoteke"), this);
    auto *filesLayout = new QVBoxLayout(files);
    filesLayout->setSpacing(3);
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
        connect(browse, &QPushButton::clicked, this, [this, edit = edit] { Browse(edit); });
        m_folders[i] = {edit, source, browse};
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(browse);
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
    ApiKeyE->setText(dm.ApiKey());
    saveGenXMLFileCB->setChecked(dm.SaveGenXML());
    carrierStatusCB->setChecked(dm.CarrierStatus());
    saveGenXMLFileCBClick();
    for (const Folder &folder : m_folders)
        folder.Edit->setText(dm.GetFilesDir(folder.Source));
}

void TSEOOptionsTabFrame::ControlsToOptions()
{
    TSEODM &dm = *SEODM();
    dm.SetApiKey(ApiKeyE->text());
    dm.SetSaveGenXML(saveGenXMLFileCB->isChecked());
    dm.SetCarrierStatus(carrierStatusCB->isChecked());
    for (const Folder &folder : m_folders)
        dm.SetFilesDir(folder.Source, folder.Edit->text());
}

void TSEOOptionsTabFrame::saveGenXMLFileCBClick()
{
    const bool on = saveGenXMLFileCB->isChecked();
    GenXMLFilesDirectoryE->setEnabled(on);
    BrowseButton(GenXMLFilesDirectoryE)->setEnabled(on);
}

QPushButton *TSEOOptionsTabFrame::BrowseButton(const QLineEdit *edit) const
{
    for (const Folder &folder : m_folders) {
        if (folder.Edit == edit)
            return folder.Browse;
    }
    return nullptr;
}

void TSEOOptionsTabFrame::Browse(QLineEdit *edit)
{
    const QString folder = host::BrowseDialog(UserInteraction(), res::FILES_DIR_TITLE);
    if (!folder.isEmpty())
        edit->setText(folder);
}

} // namespace seo
