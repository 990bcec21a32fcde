/*
 * Builds a search panel of a key-value editor above a right-aligned row holding Clear and Find,
 * and routes the editor's and buttons' signals to virtual handlers that derived forms override.
 * Find commits the value being edited, Enter in the editor does what Find does, and Clear empties
 * the editor.
 */
#include "customnavigatorform.h"

#include "valuelisteditor.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace host {

TCustomNavigatorForm::TCustomNavigatorForm(QWidget *parent)
    : QWidget(parent)
    , m_searchVLE(new TValueListEditor(this))
    , m_findButton(new QPushButton(QStringLiteral("Pronađi"), this))
    , m_clearButton(new QPushButton(QStringLiteral("Očisti"), this))
{
    m_searchVLE->setObjectName(QStringLiteral("SearchVLE"));
    m_findButton->setObjectName(QStringLiteral("FindButton"));
    m_clearButton->setObjectName(QStringLiteral("ClearButton"));
    m_clearButton->setToolTip(QStringLiteral("Briše sve vrednosti pretrage"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_clearButton);
    buttons->addWidget(m_findButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_searchVLE, 1);
    layout->addLayout(buttons);

    // The lambdas call the virtual handlers, so an override in a derived form receives the click
    // or key.
    connect(m_findButton, &QPushButton::clicked, this, [this] { FindButtonClick(); });
    connect(m_clearButton, &QPushButton::clicked, this, [this] { ClearButtonClick(); });
    connect(m_searchVLE, &TValueListEditor::KeyDown, this,
            [this](QKeyEvent *event) { SearchVLEKeyDown(event); });
    connect(m_searchVLE, &TValueListEditor::EditButtonClicked, this,
            [this](const QString &key) { SearchVLEEditButtonClick(key); });
}

TCustomNavigatorForm::~TCustomNavigatorForm() = default;

void TCustomNavigatorForm::SetSearchProps()
{
    const QStringList keys = m_searchVLE->Keys();
    // With no keys nothing is selected; a key that is already current is kept, otherwise the first
    // key becomes current.
    if (!keys.isEmpty() && m_searchVLE->CurrentKey().isEmpty())
        m_searchVLE->SetCurrentKey(keys.first());
}

void TCustomNavigatorForm::FindButtonClick()
{
    m_searchVLE->CommitEdit();
}

void TCustomNavigatorForm::ClearButtonClick()
{
    m_searchVLE->Clear();
}

void TCustomNavigatorForm::SearchVLEKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    // Keypad Enter arrives with KeypadModifier, so it is let through, while Shift, Ctrl or Alt
    // with Enter is not; other keys are left unaccepted here.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        FindButtonClick();
    }
}

void TCustomNavigatorForm::SearchVLEEditButtonClick(const QString &) {}

} // namespace host
