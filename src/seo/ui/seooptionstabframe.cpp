#include "seooptionstabframe.h"

#include <seo/domain/resourcestrings.h>
#include <seo/entry/moduleobjects.h>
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
    m_folders = {{{GenXMLFilesDirectoryE, fsGenXML},
                  {PDFFilesDirectoryE, fsPDF},
                  {SignedXMLDirectoryE, fsSignedXML},
                  {SignatureDirectoryE, fsSignature},
                  {EmbededFilesDirectoryE, fsEmbeded}}};

    auto *portal = new QGroupBox(QStringLiteral("Portal"), this);
    auto *portalLayout = new QVBoxLayout(portal);
    portalLayout->addWidget(new QLabel(QStringLiteral("Api ključ / Ključ za autentifikaciju:"),
                                       portal));
    portalLayout->addWidget(ApiKeyE);

    auto *files = new QGroupBox(QStringLiteral("Datoteke"), this);
    auto *filesLayout = new QVBoxLayout(files);
    const std::pair<QLineEdit *, QString> captions[] = {
        {GenXMLFilesDirectoryE, QStringLiteral("Direktorijum kreiranih XML datoteka:")},
        {PDFFilesDirectoryE, QStringLiteral("Direktorijum PDF prikaza:")},
        {SignedXMLDirectoryE, QStringLiteral("Direktorijum potpisanih XML datoteka:")},
        {SignatureDirectoryE, QStringLiteral("Direktorijum potpisa:")},
        {EmbededFilesDirectoryE, QStringLiteral("Direktorijum ugrađenih datoteka:")},
    };
    for (const auto &[edit, caption] : captions) {
        auto *label = new QLabel(caption, files);
        label->setBuddy(edit);
        auto *browse = new QPushButton(QStringLiteral("Pronađi..."), files);
        connect(browse, &QPushButton::clicked, this, [this, edit = edit] { Browse(edit); });
        if (edit == GenXMLFilesDirectoryE)
            m_genXMLBrowse = browse;
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(browse);
        filesLayout->addWidget(label);
        filesLayout->addLayout(row);
    }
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
    for (const auto &[edit, source] : m_folders)
        edit->setText(dm.GetFilesDir(source));
}

void TSEOOptionsTabFrame::ControlsToOptions()
{
    TSEODM &dm = *SEODM();
    dm.SetApiKey(ApiKeyE->text());
    dm.SetSaveGenXML(saveGenXMLFileCB->isChecked());
    dm.SetCarrierStatus(carrierStatusCB->isChecked());
    for (const auto &[edit, source] : m_folders)
        dm.SetFilesDir(source, edit->text());
}

void TSEOOptionsTabFrame::saveGenXMLFileCBClick()
{
    const bool on = saveGenXMLFileCB->isChecked();
    GenXMLFilesDirectoryE->setEnabled(on);
    m_genXMLBrowse->setEnabled(on);
}

void TSEOOptionsTabFrame::Browse(QLineEdit *edit)
{
    const QString folder = host::BrowseDialog(UserInteraction(), res::FILES_DIR_TITLE);
    if (!folder.isEmpty())
        edit->setText(folder);
}

} // namespace seo
