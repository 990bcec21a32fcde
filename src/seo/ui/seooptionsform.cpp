/*
 * The module's options dialog: two tab frames in a tab control, above OK and Cancel buttons.
 * FormCreate loads both frames from the data module and shows the import tab only when the data
 * module allows it. OK checks the service and the folders, moves the general frame's controls into
 * the options and saves them before closing.
 */
#include "seooptionsform.h"

#include "seooptionsimporttabframe.h"
#include "seooptionstabframe.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace seo {

TSEOOptionsForm::TSEOOptionsForm(QWidget *owner)
    : QDialog(owner)
    , PageControl(new QTabWidget(this))
    , GeneralFrame(new TSEOOptionsTabFrame(this))
    , ImportFrame(new TSEOOptionsImportTabFrame(this))
    , OKButton(new QPushButton(QStringLiteral("&U redu"), this))
    , CancelButton(new QPushButton(QStringLiteral("&Otkaži"), this))
{
    setObjectName(QStringLiteral("SEOOptionsForm"));
    setWindowTitle(QStringLiteral("Opcije"));
    setProperty("HelpContext", HelpContext);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    OKButton->setDefault(true);
    PageControl->addTab(GeneralFrame, QStringLiteral("Opšte"));
    PageControl->addTab(ImportFrame, QStringLiteral("Uvoz"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(445, 480);

    connect(OKButton, &QPushButton::clicked, this, &TSEOOptionsForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TSEOOptionsForm::CancelButtonClick);
    FormCreate();
}

void TSEOOptionsForm::FormCreate()
{
    PageControl->setCurrentIndex(0);
    GeneralFrame->OptionsToControls();
    ImportFrame->OptionsToControls();
    // indexOf finds the tab by its frame, so this works whatever order the tabs are in.
    PageControl->setTabVisible(PageControl->indexOf(ImportFrame), SEODM()->ImportPageVisible());
}

void TSEOOptionsForm::OKButtonClick()
{
    // If either check fails, the method returns with the dialog still open and nothing changed or
    // saved.
    if (!GeneralFrame->CheckService() || !GeneralFrame->CheckFolders())
        return;
    GeneralFrame->ControlsToOptions();
    // Saving comes after ControlsToOptions so that the stored options hold what the controls show.
    SEODM()->SaveOptions();
    accept();
}

void TSEOOptionsForm::CancelButtonClick()
{
    reject();
}

} // namespace seo
