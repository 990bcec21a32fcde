#include "sqldataset.h"

#include "rowwrite.h"

#include <host/error.h>
#include <host/hosttexts.h>
#include <host/sqlerror.h>

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <numeric>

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
    // A sort naming a field the statement does not have is dropped here, so that it fails
    // this opening only and not every later one.
    std::vector<SortKey> keys;
    try {
        keys = SortKeys(m_sortedFields, fields);
    } catch (const host::Error &) {
        m_sortedFields.clear();
        throw;
    }

    const int columns = record.count();
    RowStore rows;
    rows.Reset(columns);
    QList<QVariant> row(columns);
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            row[i] = query.value(i);
        rows.Append(row);
    }
    // The driver's copy of the result goes before the rows are sorted and shown.
    query.finish();
    // Nothing above changed the dataset; from here on nothing can fail but the hook.
    m_fields = fields;
    m_rows = std::move(rows);
    m_buffer.clear();
    m_current = IsEmpty() ? -1 : 0;
    m_state = State::Browse;
    SortRows(keys);
    if (AfterOpen) {
        try {
            AfterOpen(*this);
        } catch (...) {
            Close();
            throw;
        }
    }
    Q_EMIT Opened();
}

void SqlDataSet::SetSortedFields(const QString &sortedFields)
{
    const QString sorted = sortedFields.trimmed();
    if (!IsOpen()) {
        m_sortedFields = sorted;
        return;
    }
    // Checked before it is kept: a rejected sort leaves the dataset as it was.
    const std::vector<SortKey> keys = SortKeys(sorted, m_fields);
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
    m_sortedFields = sorted;
    if (!keys.empty()) {
        SortRows(keys);
        Q_EMIT Reordered();
    }
}

namespace {

// Nulls first, then numbers, dates and texts compared as what they are.
int CompareValues(const QVariant &left, const QVariant &right)
{
    if (left.isNull() || right.isNull())
        return int(right.isNull()) - int(left.isNull());
    const QPartialOrdering order = QVariant::compare(left, right);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    return left.toString().compare(right.toString());
}

} // namespace

std::vector<SqlDataSet::SortKey> SqlDataSet::SortKeys(const QString &sortedFields,
                                                      const QList<DataField> &fields)
{
    std::vector<SortKey> keys;
    for (const QString &part : sortedFields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&words](const DataField &candidate) {
                                            return candidate.Name.compare(words.value(0),
                                                                          Qt::CaseInsensitive)
                                                == 0;
                                        });
        const QString direction = words.value(1);
        if (field == fields.end() || words.size() > 2
            || (!direction.isEmpty() && direction.compare(u"ASC", Qt::CaseInsensitive) != 0
                && direction.compare(u"DESC", Qt::CaseInsensitive) != 0))
            throw host::Error(QStringLiteral("Field '%1' not found").arg(part.simplified()));
        keys.push_back({int(field - fields.begin()),
                        direction.compare(u"DESC", Qt::CaseInsensitive) == 0});
    }
    return keys;
}

void SqlDataSet::SortRows(const std::vector<SortKey> &keys)
{
    if (keys.empty())
        return;
    // The sort values are read once per row, not at every comparison.
    const int rows = RecordCount();
    std::vector<QVariant> values(size_t(rows) * keys.size());
    for (int row = 0; row < rows; ++row) {
        for (size_t k = 0; k < keys.size(); ++k)
            values[row * keys.size() + k] = m_rows.Value(row, keys[k].Field);
    }
    std::vector<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const int result = CompareValues(values[left * keys.size() + k],
                                             values[right * keys.size() + k]);
            if (result != 0)
                return keys[k].Descending ? result > 0 : result < 0;
        }
        return false;
    });
    const int current = m_current;
    m_rows.Reorder(order);
    if (current >= 0)
        m_current = int(std::find(order.begin(), order.end(), current) - order.begin());
}

void SqlDataSet::Close()
{
    if (!IsOpen())
        return;
    m_rows.Clear();
    m_buffer.clear();
    m_current = -1;
    m_state = State::Inactive;
    Q_EMIT Closed();
}

void SqlDataSet::MoveTo(int row)
{
    if (IsEmpty())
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
        const QVariant cell = m_rows.Value(row, column);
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
    return m_rows.Value(row, fieldIndex);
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
    m_buffer = m_rows.Row(m_current);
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
    m_rows.Append(m_buffer);
    m_current = RecordCount() - 1;
    m_state = State::Insert;
    try {
        if (OnNewRecord)
            OnNewRecord(*this);
    } catch (...) {
        m_rows.Remove(RecordCount() - 1);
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
        m_rows.Remove(removed);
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
    m_rows.Replace(m_current, m_buffer);
    m_state = State::Browse;
    if (AfterPost)
        AfterPost(*this);
    Q_EMIT RowChanged(m_current);
}

RowWrite SqlDataSet::ChangedColumns() const
{
    RowWrite row(m_updateTable);
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!m_fields[i].Calculated && m_changed[i])
            row.Set(m_fields[i].Name, m_buffer[i]);
    }
    return row;
}

void SqlDataSet::WriteInsert()
{
    const QVariant id = ChangedColumns().Insert(m_connection);
    const int key = FieldIndex(m_keyField);
    if (key >= 0 && m_buffer[key].isNull())
        m_buffer[key] = id;
}

void SqlDataSet::WriteUpdate()
{
    const RowWrite row = ChangedColumns();
    if (row.IsEmpty())
        return;
    const int key = FieldIndex(m_keyField);
    if (key < 0)
        throw host::Error(QStringLiteral("Key field '%1' not found").arg(m_keyField));
    row.Update(m_connection, m_keyField, m_rows.Value(m_current, key));
}

} // namespace seo
