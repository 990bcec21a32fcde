/*
 * Fills a table from a prepared statement and fills it again each time the filter text changes, so
 * the rows shown follow what the user has typed. The constructor builds the widgets, connects the
 * filter to Refill and runs Refill once. Refill prepares the statement anew, binds the filter and
 * then the fixed values, and hands the executed query to the model. It then applies the headers
 * and hides the extra columns. PickedRow reads the model's record at the table's current row.
 */
#include "sqlpickerdialog.h"

#include "sqlerror.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace host {

SqlPickerDialog::SqlPickerDialog(QSqlDatabase connection, QString sql,
                                 const QStringList &headers, QWidget *parent,
                                 QVariantList fixedValues)
    : QDialog(parent)
    , m_connection(std::move(connection))
    , m_sql(std::move(sql))
    , m_headers(headers)
    , m_fixedValues(std::move(fixedValues))
    , m_filter(new QLineEdit(this))
    , m_table(new QTableView(this))
    , m_model(new QSqlQueryModel(this))
{
    m_filter->setPlaceholderText(QStringLiteral("Počnite da kucate naziv ili broj..."));
    m_filter->setClearButtonEnabled(true);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAlternatingRowColors(true);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&U redu"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("&Otkaži"), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("&Traži:"), this);
    label->setBuddy(m_filter);
    layout->addWidget(label);
    layout->addWidget(m_filter);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(640, 420);

    connect(m_filter, &QLineEdit::textChanged, this, &SqlPickerDialog::Refill);
    connect(m_table, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Filled once here, because textChanged fires only when the text changes.
    Refill();
}

void SqlPickerDialog::Refill()
{
    QSqlQuery query(m_connection);
    if (!query.prepare(m_sql))
        throw SqlError(query);
    // The filter always takes the first placeholder and the fixed values follow it in order. An
    // empty filter binds "%" alone.
    query.addBindValue(m_filter->text() + QLatin1Char('%'));
    for (const QVariant &value : std::as_const(m_fixedValues))
        query.addBindValue(value);
    if (!query.exec())
        throw SqlError(query);
    // Headers and hidden columns are applied again after each setQuery, so they follow the columns
    // of the current result.
    m_model->setQuery(std::move(query));
    for (int i = 0; i < m_model->columnCount(); ++i) {
        if (i < m_headers.size())
            m_model->setHeaderData(i, Qt::Horizontal, m_headers[i]);
        // Columns past the last header are hidden but stay in the record that PickedRow returns.
        m_table->setColumnHidden(i, i >= m_headers.size());
    }
    m_table->resizeColumnsToContents();
    // With the top row selected, Enter accepts the first match at once. With no rows nothing is
    // current, and PickedRow returns an empty record.
    if (m_model->rowCount() > 0)
        m_table->selectRow(0);
}

QSqlRecord SqlPickerDialog::PickedRow() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? m_model->record(current.row()) : QSqlRecord();
}

} // namespace host
