/*
 * Redraws every bound control whenever the dataset moves, changes a row, state or field, opens or
 * closes. Typed text flows back through the edit's textEdited signal, which, unlike textChanged,
 * does not fire on setText, so Show never writes into the row.
 */
#include "datacontrols.h"

#include <seo/store/sqldataset.h>

#include <QComboBox>
#include <QLineEdit>

namespace seo {

DataControls::DataControls(SqlDataSet &dataSet, QObject *parent)
    : QObject(parent)
    , m_dataSet(dataSet)
{
    connect(&dataSet, &SqlDataSet::CurrentChanged, this, &DataControls::Show);
    connect(&dataSet, &SqlDataSet::RowChanged, this, &DataControls::Show);
    connect(&dataSet, &SqlDataSet::StateChanged, this, &DataControls::Show);
    connect(&dataSet, &SqlDataSet::FieldChanged, this, &DataControls::Show);
    connect(&dataSet, &SqlDataSet::Opened, this, &DataControls::Show);
    connect(&dataSet, &SqlDataSet::Closed, this, &DataControls::Show);
}

void DataControls::Bind(QLineEdit *edit, const QString &field)
{
    m_bindings.append({edit, nullptr, field});
    // The field is captured by value, because the lambda outlives this call.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) {
        // Only Browse is switched to Edit; in any other state the value is just set.
        if (m_dataSet.DataSetState() == SqlDataSet::State::Browse)
            m_dataSet.Edit();
        m_dataSet.SetValue(field, text);
    });
}

void DataControls::Bind(QComboBox *combo, const QString &field)
{
    // A combo only displays the field; nothing flows back from it.
    m_bindings.append({nullptr, combo, field});
}

void DataControls::Show()
{
    // A handler of Shown that changes the row is not answered from within.
    if (m_showing)
        return;
    m_showing = true;
    // When the dataset is closed or has no current row, every control is shown empty.
    const bool hasRow = m_dataSet.IsOpen() && m_dataSet.RecNo() >= 0;
    for (const Binding &binding : std::as_const(m_bindings)) {
        const QString text = hasRow ? m_dataSet.Text(binding.Field) : QString();
        // Comparing first keeps the cursor of the edit being typed into from being reset by the
        // echo of its own change.
        if (binding.Edit && binding.Edit->text() != text)
            binding.Edit->setText(text);
        if (binding.Combo)
            binding.Combo->setCurrentIndex(binding.Combo->findText(text));
    }
    m_showing = false;
    Q_EMIT Shown();
}

} // namespace seo
