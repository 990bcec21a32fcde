/*
 * Builds a dialog whose client layout holds a tab widget above a right-aligned row of three push
 * buttons, each bound to one of the Custom actions, so that hiding or disabling an action hides or
 * disables its button. Triggering an action calls its virtual Execute method, and the base ones
 * accept or reject. done then runs every close through FormCloseQuery and FormClose.
 */
#include "customdetailform.h"

#include "actionbutton.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace host {

TCustomDetailForm::TCustomDetailForm(QWidget *parent)
    : QDialog(parent)
    , CustomOK(new QAction(QStringLiteral("&U redu"), this))
    , CustomApply(new QAction(QStringLiteral("&Primeni"), this))
    , CustomCancel(new QAction(QStringLiteral("&Otkaži"), this))
    , m_pageControl(new QTabWidget(this))
    , m_okButton(new QPushButton(CustomOK->text(), this))
    , m_applyButton(new QPushButton(CustomApply->text(), this))
    , m_cancelButton(new QPushButton(CustomCancel->text(), this))
    , m_clientLayout(new QVBoxLayout)
    , m_escapeButton(m_cancelButton)
{
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_applyButton->setObjectName(QStringLiteral("ApplyButton"));
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    // The default button takes Enter, so Enter presses OK and closes through the same path as a
    // click.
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

    const std::pair<QAction *, QPushButton *> pairs[] = {
        {CustomOK, m_okButton}, {CustomApply, m_applyButton}, {CustomCancel, m_cancelButton}};
    for (const auto &[action, button] : pairs) {
        // Drops "Button" from the button's name: "OKButton" gives "CustomOK", matching the member
        // names.
        action->setObjectName(QStringLiteral("Custom") + button->objectName().chopped(6));
        BindButtonToAction(button, action);
    }
    connect(CustomOK, &QAction::triggered, this, [this] { CustomOKExecute(); });
    connect(CustomApply, &QAction::triggered, this, [this] { CustomApplyExecute(); });
    connect(CustomCancel, &QAction::triggered, this, [this] { CustomCancelExecute(); });
}

TCustomDetailForm::~TCustomDetailForm() = default;

void TCustomDetailForm::done(int result)
{
    // accept and reject both end in done, so a false FormCloseQuery keeps the dialog open
    // whichever button or key closed it.
    if (!FormCloseQuery())
        return;
    FormClose();
    QDialog::done(result);
}

void TCustomDetailForm::ReloadForm() {}

bool TCustomDetailForm::FormCloseQuery()
{
    return true;
}

void TCustomDetailForm::FormCreate()
{
    // A form without pages leaves the tab widget empty, and setting index 0 is skipped.
    if (m_pageControl->count() > 0)
        m_pageControl->setCurrentIndex(0);
}

void TCustomDetailForm::FormClose() {}

void TCustomDetailForm::CustomOKExecute()
{
    accept();
}

void TCustomDetailForm::CustomApplyExecute() {}

void TCustomDetailForm::CustomCancelExecute()
{
    reject();
}

void TCustomDetailForm::keyPressEvent(QKeyEvent *event)
{
    // Escape presses the escape button, so that whatever that button does on click (saving,
    // confirming) also happens on Escape.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Escape is taken. The QPointer becomes null once the button is deleted, and a
        // missing or disabled escape button falls through to QDialog's own Escape handling.
        if (m_escapeButton && m_escapeButton->isEnabled()) {
            m_escapeButton->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace host
