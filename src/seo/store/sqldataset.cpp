#include "sqldataset.h"

#include <host/error.h>
#include <host/hosttexts.h>
#include <host/sqlerror.h>

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace seo {

SqlDataSet::SqlDataSet(QObject *parent)
    : QObject(parent)
{}

void SqlDataSet::SetSql(const QString &sql)
{
    if (IsOpen())
        throw host::Error(QStringLiteral("Cannot change the statement of an open dataset."));
    m_sql = sql;
}

void SqlDataSet::SetUpdateTable(const QString &table, const QString &keyField)
{
    m_updateTable = table;
    m_keyField = keyField;
}

DataField &SqlDataSet::FieldOrThrow(const QString &name)
{
    const int index = FieldIndex(name);
    if (index >= 0)
        return m_fields[index];
    if (IsOpen())
        throw host::Error(QStringLiteral("Field '%1' not found").arg(name));
    // Settings made before the first open wait for the statement's columns.
    m_fields.append(DataField{name, {}, false, false, {}, {}});
    return m_fields.last();
}

void SqlDataSet::SetDisplayLabel(const QString &field, const QString &label)
{
    FieldOrThrow(field).DisplayLabel = label;
}

void SqlDataSet::SetRequired(const QString &field, bool required)
{
    FieldOrThrow(field).Required = required;
}

void SqlDataSet::SetOnGetText(const QString &field, DataField::GetText handler)
{
    FieldOrThrow(field).OnGetText = std::move(handler);
}

void SqlDataSet::SetOnSetText(const QString &field, DataField::SetText handler)
{
    FieldOrThrow(field).OnSetText = std::move(handler);
}

int SqlDataSet::FieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const DataField *SqlDataSet::FindField(const QString &name) const
{
    const int index = FieldIndex(name);
    return index < 0 ? nullptr : &m_fields[index];
}

void SqlDataSet::Open()
{
    if (IsOpen())
        return;
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    host::ExecOrThrow(query, m_sql);

    const QSqlRecord record = query.record();
    const QSqlRecord tableRecord = m_updateTable.isEmpty() ? QSqlRecord()
                                                           : m_connection.record(m_updateTable);
    QList<DataField> fields;
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        const DataField *earlier = FindField(name);
        DataField field = earlier ? *earlier : DataField{name, {}, false, false, {}, {}};
        field.Name = name;
        field.Calculated = !tableRecord.contains(name);
        fields.append(field);
    }
    m_fields = fields;

    m_rows.clear();
    const int columns = record.count();
    while (query.next()) {
        QList<QVariant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
        m_rows.push_back(std::move(row));
    }
    m_state = State::Browse;
    m_current = m_rows.empty() ? -1 : 0;
    if (AfterOpen)
        AfterOpen(*this);
    Q_EMIT Opened();
}

void SqlDataSet::Close()
{
    if (!IsOpen())
        return;
    m_rows.clear();
    m_buffer.clear();
    m_current = -1;
    m_state = State::Inactive;
    Q_EMIT Closed();
}

void SqlDataSet::MoveTo(int row)
{
    if (m_rows.empty())
        return;
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
    const int target = std::clamp(row, 0, RecordCount() - 1);
    if (target == m_current)
        return;
    m_current = target;
    if (!ControlsDisabled())
        Q_EMIT CurrentChanged(m_current);
}

bool SqlDataSet::Locate(const QString &field, const QVariant &value)
{
    const int column = FieldIndex(field);
    if (column < 0)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    for (int row = 0; row < RecordCount(); ++row) {
        const QVariant &cell = m_rows[row][column];
        const bool match = value.isNull() ? cell.isNull()
                                          : !cell.isNull() && cell.toString() == value.toString();
        if (match) {
            MoveTo(row);
            return true;
        }
    }
    return false;
}

void SqlDataSet::EnableControls()
{
    if (m_disabledControls > 0 && --m_disabledControls == 0)
        Q_EMIT CurrentChanged(m_current);
}

QVariant SqlDataSet::Value(const QString &field) const
{
    const int column = FieldIndex(field);
    if (column < 0)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer[column];
    return ValueAt(m_current, column);
}

QVariant SqlDataSet::ValueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= RecordCount() || fieldIndex < 0 || fieldIndex >= m_fields.size())
        return {};
    if (row == m_current && (m_state == State::Edit || m_state == State::Insert))
        return m_buffer[fieldIndex];
    return m_rows[row][fieldIndex];
}

QList<QVariant> &SqlDataSet::Buffer()
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw host::Error(QStringLiteral("Dataset not in edit or insert mode"));
    return m_buffer;
}

void SqlDataSet::SetValue(const QString &field, const QVariant &value)
{
    const int column = FieldIndex(field);
    if (column < 0)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    Buffer()[column] = value;
    m_changed[column] = true;
}

QString SqlDataSet::Text(const QString &field) const
{
    return TextAt(m_current, FieldIndex(field));
}

QString SqlDataSet::TextAt(int row, int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= m_fields.size())
        return {};
    const QVariant value = ValueAt(row, fieldIndex);
    const DataField &field = m_fields[fieldIndex];
    if (field.OnGetText)
        return field.OnGetText(*this, value);
    return value.isNull() ? QString() : value.toString();
}

void SqlDataSet::SetText(const QString &field, const QString &text)
{
    const DataField *definition = FindField(field);
    if (!definition)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    SetValue(field, definition->OnSetText ? definition->OnSetText(*this, text) : QVariant(text));
}

void SqlDataSet::Edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_current < 0)
        throw host::Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    m_buffer = m_rows[m_current];
    m_changed = QList<bool>(m_fields.size(), false);
    m_state = State::Edit;
}

void SqlDataSet::Append()
{
    if (!IsOpen())
        throw host::Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
    const State previous = m_state;
    const int previousRow = m_current;
    m_buffer = QList<QVariant>(m_fields.size());
    m_changed = QList<bool>(m_fields.size(), false);
    m_rows.emplace_back(m_buffer);
    m_current = RecordCount() - 1;
    m_state = State::Insert;
    try {
        if (OnNewRecord)
            OnNewRecord(*this);
    } catch (...) {
        m_rows.pop_back();
        m_current = previousRow;
        m_state = previous;
        throw;
    }
    Q_EMIT RowInserted(m_current);
}

void SqlDataSet::Cancel()
{
    if (m_state == State::Insert) {
        const int removed = m_current;
        m_rows.erase(m_rows.begin() + removed);
        m_current = std::min(removed, RecordCount() - 1);
        m_state = State::Browse;
        Q_EMIT RowRemoved(removed);
        return;
    }
    if (m_state == State::Edit) {
        m_state = State::Browse;
        Q_EMIT RowChanged(m_current);
    }
}

void SqlDataSet::CheckRequired() const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        const DataField &field = m_fields[i];
        if (!field.Required)
            continue;
        const QVariant &value = m_buffer[i];
        if (value.isNull() || value.toString().isEmpty()) {
            const QString caption = field.DisplayLabel.isEmpty() ? field.Name : field.DisplayLabel;
            throw host::Error(host::res::FIELD_MUST_HAVE_VALUE.arg(caption));
        }
    }
}

void SqlDataSet::Post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (m_updateTable.isEmpty())
        throw host::Error(QStringLiteral("The dataset is read-only"));
    CheckRequired();
    if (m_state == State::Insert)
        WriteInsert();
    else
        WriteUpdate();
    m_rows[m_current] = m_buffer;
    m_state = State::Browse;
    if (AfterPost)
        AfterPost(*this);
    Q_EMIT RowChanged(m_current);
}

void SqlDataSet::WriteInsert()
{
    const QSqlDriver *driver = m_connection.driver();
    QStringList columns;
    QList<QVariant> values;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].Calculated || !m_changed[i])
            continue;
        columns << driver->escapeIdentifier(m_fields[i].Name, QSqlDriver::FieldName);
        values << m_buffer[i];
    }
    const QString placeholders = QStringList(QList<QString>(columns.size(), QStringLiteral("?")))
                                     .join(QStringLiteral(", "));
    QSqlQuery query(m_connection);
    host::PrepareOrThrow(query, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(driver->escapeIdentifier(m_updateTable,
                                                                  QSqlDriver::TableName),
                                         columns.join(QStringLiteral(", ")), placeholders));
    for (const QVariant &value : values)
        query.addBindValue(value);
    host::ExecOrThrow(query);
    const int key = FieldIndex(m_keyField);
    if (key >= 0 && m_buffer[key].isNull())
        m_buffer[key] = query.lastInsertId();
}

void SqlDataSet::WriteUpdate()
{
    const QSqlDriver *driver = m_connection.driver();
    QStringList assignments;
    QList<QVariant> values;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].Calculated || !m_changed[i])
            continue;
        assignments << driver->escapeIdentifier(m_fields[i].Name, QSqlDriver::FieldName)
                           + QStringLiteral(" = ?");
        values << m_buffer[i];
    }
    if (assignments.isEmpty())
        return;
    const int key = FieldIndex(m_keyField);
    if (key < 0)
        throw host::Error(QStringLiteral("Key field '%1' not found").arg(m_keyField));
    QSqlQuery query(m_connection);
    host::PrepareOrThrow(query, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                    .arg(driver->escapeIdentifier(m_updateTable,
                                                                  QSqlDriver::TableName),
                                         assignments.join(QStringLiteral(", ")),
                                         driver->escapeIdentifier(m_keyField,
                                                                  QSqlDriver::FieldName)));
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.addBindValue(m_rows[m_current][key]);
    host::ExecOrThrow(query);
}

} // namespace seo
