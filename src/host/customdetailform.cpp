#include "customdetailform.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace host {

TCustomDetailForm::TCustomDetailForm(QWidget *parent)
    : QDialog(parent)
    , m_pageControl(new QTabWidget(this))
    , m_okButton(new QPushButton(QStringLiteral("&U redu"), this))
    , m_applyButton(new QPushButton(QStringLiteral("&Primeni"), this))
    , m_cancelButton(new QPushButton(QStringLiteral("&Otkaži"), this))
    , m_clientLayout(new QVBoxLayout)
    , m_escapeButton(m_cancelButton)
{
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_applyButton->setObjectName(QStringLiteral("ApplyButton"));
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_okButton->setDefault(true);

    m_clientLayout->setContentsMargins(0, 0, 0, 0);
    m_clientLayout->addWidget(m_pageControl);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_clientLayout, 1);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(m_applyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

TCustomDetailForm::~TCustomDetailForm() = default;

void TCustomDetailForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TCustomDetailForm::FormCreate()
{
    if (m_pageControl->count() > 0)
        m_pageControl->setCurrentIndex(0);
}

void TCustomDetailForm::FormClose() {}

void TCustomDetailForm::OKButtonClick()
{
    accept();
}

void TCustomDetailForm::ApplyButtonClick() {}

void TCustomDetailForm::CancelButtonClick()
{
    reject();
}

void TCustomDetailForm::keyPressEvent(QKeyEvent *event)
{
    // Escape presses the escape button, so that whatever that button does on click (saving,
    // confirming) also happens on Escape.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_escapeButton && m_escapeButton->isEnabled()) {
            m_escapeButton->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace host
