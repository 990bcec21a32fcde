#include "hostoptionsdialog.h"

#include <host/ioptionspage.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace seohost {

HostOptionsDialog::HostOptionsDialog(QList<host::IOptionsPage *> pages, QWidget *parent)
    : QDialog(parent)
    , m_pages(std::move(pages))
{
    setWindowTitle(QStringLiteral("Opcije programa"));
    // Wide enough that the folder paths of the pages can be read whole.
    setMinimumWidth(640);
    auto *tabs = new QTabWidget(this);
    for (host::IOptionsPage *page : m_pages) {
        QWidget *frame = page->CreateFrame();
        tabs->addTab(frame, page->GetTabCaption());
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&U redu"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("&Otkaži"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
}

HostOptionsDialog::~HostOptionsDialog()
{
    // The pages own their frames: take them out of the tabs before the modules free them.
    for (host::IOptionsPage *page : m_pages)
        page->DestroyFrame();
}

void HostOptionsDialog::accept()
{
    for (host::IOptionsPage *page : m_pages) {
        if (!page->CheckValues())
            return;
    }
    for (host::IOptionsPage *page : m_pages)
        page->Update();
    QDialog::accept();
}

} // namespace seohost
