/*
 * Holds the rows of one SQL statement and lets callers browse, sort, edit, append and post them
 * back to one update table. Without a keyset query, Open reads every row into a RowStore and sorts
 * in memory. With one, it reads only the first HeadRows rows, then reads every key later through a
 * KeysReader, and a WindowedRows calls FetchRows for the keys it lacks. Field settings made before
 * the first open are placeholders that ResultFields carries over by name. Edits go into m_buffer
 * with m_changed flags, and Post writes the changed table columns through RowWrite; every state
 * change emits StateChanged.
 */
#include "sqldataset.h"

#include "rowwrite.h"

#include <host/error.h>
#include <host/transaction.h>
#include <host/hosttexts.h>
#include <host/sqlerror.h>

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace seo {

SqlDataSet::SqlDataSet(QObject *parent)
    : QObject(parent)
{}

SqlDataSet::~SqlDataSet()
{
    // The keys being read are for nobody now, but their connections must close first.
    DropKeysReading();
}

// Takes effect at the next Open, which then takes the keyset path instead of reading every row.
void SqlDataSet::SetKeysetQuery(std::shared_ptr<const KeysetQuery> query)
{
    m_keyset = std::move(query);
}

// Parameter names are given without the colon, which Open prepends when binding; an empty map runs
// the statement unprepared.
void SqlDataSet::SetSql(const QString &sql, const QVariantMap &parameters)
{
    if (IsOpen())
        throw host::Error(QStringLiteral("Cannot change the statement of an open dataset."));
    m_sql = sql;
    m_parameters = parameters;
}

// An empty table leaves the dataset read-only: Post throws and every column counts as calculated.
// The key field serves the insert id, the update's row and Reopen's return to the current row.
void SqlDataSet::SetUpdateTable(const QString &table, const QString &keyField)
{
    m_updateTable = table;
    m_keyField = keyField;
}

// On a closed dataset an unknown name becomes a placeholder field whose settings ResultFields
// copies at open; on an open one it throws.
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

// Case-insensitive linear search; the first match wins and -1 means absent.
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

namespace {

// The fields of a statement's result, with the settings made for them earlier.
QList<DataField> ResultFields(const QSqlRecord &record, const QSqlRecord &tableRecord,
                              const SqlDataSet &dataSet)
{
    QList<DataField> fields;
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        const DataField *earlier = dataSet.FindField(name);
        // Earlier settings are kept, but the name is the result's own, so its case follows the
        // statement.
        DataField field = earlier ? *earlier : DataField{name, {}, false, false, {}, {}};
        field.Name = name;
        // A column the update table lacks is never written; with no update table the record is
        // empty, so every field is calculated.
        field.Calculated = !tableRecord.contains(name);
        fields.append(field);
    }
    return fields;
}

} // namespace

void SqlDataSet::Open()
{
    // Opening twice does nothing; Reopen is the way to read the statement again.
    if (IsOpen())
        return;
    if (m_keyset) {
        OpenKeyset();
        return;
    }
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    if (m_parameters.isEmpty()) {
        host::ExecOrThrow(query, m_sql);
    } else {
        host::PrepareOrThrow(query, m_sql);
        for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        host::ExecOrThrow(query);
    }

    const QSqlRecord record = query.record();
    // The table's own record, read from the connection, tells which result columns can be written
    // back.
    const QSqlRecord tableRecord = m_updateTable.isEmpty() ? QSqlRecord()
                                                           : m_connection.record(m_updateTable);
    const QList<DataField> fields = ResultFields(record, tableRecord, *this);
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
    // Without a window, Cell and RowValues read from m_rows.
    m_window.reset();
    m_rows = std::move(rows);
    // StartBrowsing runs before SortRows, which follows the current row, so after opening the
    // current row is the statement's first row at its sorted place.
    StartBrowsing();
    SortRows(keys);
    RunAfterOpen();
}

void SqlDataSet::StartBrowsing()
{
    m_buffer.clear();
    m_current = IsEmpty() ? -1 : 0;
    SetState(State::Browse);
}

// Emits only on a real change, so repeated calls with the same state stay quiet.
void SqlDataSet::SetState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT StateChanged();
}

// A failing hook closes the dataset and rethrows, so callers never see it open with a failed hook;
// Opened is emitted only after the hook succeeds.
void SqlDataSet::RunAfterOpen()
{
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

void SqlDataSet::OpenKeyset()
{
    // A reading left by an earlier opening must not deliver its keys to this one.
    DropKeysReading();
    // A sort the list cannot take is dropped here, so that it fails this opening only.
    QString keysSql;
    try {
        // The keys statement is built before any query runs, so a bad sort fails before anything
        // is read.
        keysSql = m_keyset->KeysSql(m_sortedFields);
    } catch (const host::Error &) {
        m_sortedFields.clear();
        throw;
    }
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    host::ExecOrThrow(query, m_keyset->HeadSql(m_sortedFields, HeadRows));
    const QSqlRecord record = query.record();
    const QSqlRecord tableRecord = m_updateTable.isEmpty() ? QSqlRecord()
                                                           : m_connection.record(m_updateTable);
    QList<DataField> fields = ResultFields(record, tableRecord, *this);
    // When the key column is absent, the index equals fields.size() and the check below throws.
    const int keyColumn = int(std::find_if(fields.begin(), fields.end(),
                                           [this](const DataField &field) {
                                               return field.Name.compare(m_keyset->KeyField(),
                                                                         Qt::CaseInsensitive)
                                                   == 0;
                                           })
                              - fields.begin());
    if (keyColumn >= fields.size())
        throw host::Error(QStringLiteral("Key field '%1' not found").arg(m_keyset->KeyField()));
    const int columns = record.count();
    std::vector<QList<QVariant>> head;
    while (query.next()) {
        QList<QVariant> row(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = query.value(i);
        head.push_back(std::move(row));
    }
    query.finish();

    m_fields = fields;
    // In keyset mode the cells live in the window; m_rows is emptied.
    m_rows.Clear();
    // The window calls FetchRows for rows whose keys it has but whose values it lacks.
    m_window = std::make_unique<WindowedRows>(
        columns, keyColumn, [this](const std::vector<qint64> &keys) { return FetchRows(keys); });
    m_window->SetHead(head);
    StartBrowsing();
    RunAfterOpen();
    // Fewer rows than were asked for are every row. The others' keys are read once the
    // first screen has been drawn, so that the reading does not slow it down.
    if (head.size() == size_t(HeadRows)) {
        m_keysPending = true;
        m_keysSqlToRead = keysSql;
        // The captured window pointer makes a timer left from a closed or reopened dataset do
        // nothing; an empty statement means WaitForRows already read the keys itself.
        QTimer::singleShot(0, this, [this, opened = m_window.get()] {
            if (m_window.get() == opened && !m_keysSqlToRead.isEmpty())
                StartReadingKeys(std::exchange(m_keysSqlToRead, QString()));
        });
    }
}

void SqlDataSet::DropKeysReading()
{
    m_keysSqlToRead.clear();
    m_reordering = false;
    if (!m_keysPending)
        return;
    m_keysPending = false;
    // A reading still under way is let finish on its own, unheard; it is waited for only when
    // it has ended or the dataset goes.
    std::erase_if(m_abandoned, [](const std::unique_ptr<KeysReader> &reader) {
        return reader->IsDone();
    });
    if (m_reader) {
        // Disconnected first, so that a later Done no longer reaches KeysRead.
        m_reader->disconnect(this);
        if (!m_reader->IsDone())
            m_abandoned.push_back(std::move(m_reader));
        m_reader.reset();
    }
}

// m_keysPending stays true until TakeKeys takes the result or DropKeysReading gives it up.
void SqlDataSet::StartReadingKeys(const QString &sql)
{
    m_keysPending = true;
    m_reader = std::make_unique<KeysReader>(m_connection.connectionName(), sql);
    connect(m_reader.get(), &KeysReader::Done, this, &SqlDataSet::KeysRead);
}

// Reading ends outside any caller, so failures go out as LoadFailed instead of an exception.
void SqlDataSet::KeysRead()
{
    const QString error = TakeKeys();
    if (!error.isEmpty())
        Q_EMIT LoadFailed(error);
}

// Returns the reading's error text, or empty on success or when nothing is pending.
QString SqlDataSet::TakeKeys()
{
    if (!m_keysPending)
        return {};
    m_keysPending = false;
    KeysReader::Result result = m_reader->Take();
    // A dataset closed since the reading began has no use for it.
    if (!m_window || !result.Error.isEmpty()) {
        m_reordering = false;
        return result.Error;
    }
    PutKeys(std::move(result.Keys));
    return {};
}

// The window's SetKeys result decides the signal: rows announced as appended, or a new order.
void SqlDataSet::PutKeys(std::vector<qint64> keys)
{
    if (m_reordering) {
        m_reordering = false;
        // The current row is followed by its key; 0 stands in when there is no current row.
        const qint64 current = m_current >= 0 ? m_window->Key(m_current) : 0;
        // Clearing before setting makes the window take the keys as a whole new order rather than
        // a continuation.
        m_window->SetKeys({});
        m_window->SetKeys(std::move(keys));
        // A current key missing from the new keys falls back to the first row.
        m_current = IsEmpty() ? -1 : std::max(0, m_window->RowOfKey(current));
        Q_EMIT Reordered();
        return;
    }
    const int known = RecordCount();
    if (m_window->SetKeys(std::move(keys))) {
        // For example, a head of 50 rows and 500 keys emits RowsAppended(50, 499).
        if (RecordCount() > known)
            Q_EMIT RowsAppended(known, RecordCount() - 1);
    } else {
        // The new order can be shorter, so the current row is clamped to the last one.
        m_current = std::min(m_current, RecordCount() - 1);
        Q_EMIT Reordered();
    }
}

// Makes every key known before work that needs all rows, such as Last and Locate; a reading error
// is thrown here.
void SqlDataSet::WaitForRows()
{
    if (!m_keysPending)
        return;
    if (!m_keysSqlToRead.isEmpty()) {
        // Not begun yet: read here and now.
        m_keysPending = false;
        PutKeys(ReadKeys(std::exchange(m_keysSqlToRead, QString())));
        return;
    }
    const QString error = TakeKeys();
    if (!error.isEmpty())
        throw host::Error(error);
}

// Runs on the dataset's own connection and waits; the first column of each row is taken as the
// key.
std::vector<qint64> SqlDataSet::ReadKeys(const QString &sql) const
{
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    host::ExecOrThrow(query, sql);
    std::vector<qint64> keys;
    while (query.next())
        keys.push_back(query.value(0).toLongLong());
    return keys;
}

// Each result is placed in the slot of its key by a linear search, so the order follows keys, not
// the statement; for example, keys {7, 3} with 3 returned first puts it in slot 1. Keys with no
// row stay empty lists.
std::vector<QList<QVariant>> SqlDataSet::FetchRows(const std::vector<qint64> &keys)
{
    std::vector<QList<QVariant>> rows(keys.size());
    if (keys.empty())
        return rows;
    try {
        QSqlQuery query(m_connection);
        query.setForwardOnly(true);
        host::ExecOrThrow(query, m_keyset->RowsSql(keys));
        // The key column is looked up in m_fields, so the rows statement is read with the head's
        // column order.
        const int key = FieldIndex(m_keyset->KeyField());
        const int columns = query.record().count();
        while (query.next()) {
            const auto at = std::find(keys.begin(), keys.end(), query.value(key).toLongLong());
            if (at == keys.end())
                continue;
            QList<QVariant> &row = rows[size_t(at - keys.begin())];
            row.resize(columns);
            for (int i = 0; i < columns; ++i)
                row[i] = query.value(i);
        }
    } catch (const host::Error &error) {
        // Rows are read while the grid draws: the rows stay blank and the user is told.
        Q_EMIT LoadFailed(error.Text());
    }
    return rows;
}

void SqlDataSet::SetSortedFields(const QString &sortedFields)
{
    const QString sorted = sortedFields.trimmed();
    // On a closed dataset the sort is only stored; Open checks it.
    if (!IsOpen()) {
        m_sortedFields = sorted;
        return;
    }
    if (m_window) {
        // The database sorts: every key is read again in the new order, and the row that is
        // current when they come stays current. A short list is sorted at once; a long one in
        // the background, showing its old order meanwhile.
        const QString sql = m_keyset->KeysSql(sorted);
        if (m_state == State::Edit || m_state == State::Insert)
            Post();
        m_sortedFields = sorted;
        // All keys known and fewer than HeadRows rows: reading them again is cheap enough to do at
        // once.
        const bool shortList = AllRowsKnown() && RecordCount() < HeadRows;
        DropKeysReading();
        // Set after DropKeysReading, which clears it, so that PutKeys treats the keys as a new
        // order.
        m_reordering = true;
        if (shortList)
            PutKeys(ReadKeys(sql));
        else
            StartReadingKeys(sql);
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
    // Values with no order between them are compared as text.
    return left.toString().compare(right.toString());
}

} // namespace

// Parses a list such as "date DESC, type" into column indexes with directions; an empty text gives
// no keys. An unknown field, a third word or a direction other than ASC or DESC throws.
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

// Stable sort, so rows that compare equal keep their statement order.
void SqlDataSet::SortRows(const std::vector<SortKey> &keys)
{
    if (keys.empty())
        return;
    // The sort values are read once per row, not at every comparison.
    const int rows = RecordCount();
    std::vector<QVariant> values(size_t(rows) * keys.size());
    for (int row = 0; row < rows; ++row) {
        for (size_t k = 0; k < keys.size(); ++k)
            values[row * keys.size() + k] = Cell(row, keys[k].Field);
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
    m_window.reset();
    // A reading not yet begun is forgotten. One under way stays pending, and TakeKeys discards its
    // keys because the window is gone.
    if (!m_keysSqlToRead.isEmpty()) {
        m_keysSqlToRead.clear();
        m_keysPending = false;
    }
    // Any edit in progress is discarded without posting.
    m_buffer.clear();
    m_current = -1;
    SetState(State::Inactive);
    Q_EMIT Closed();
}

void SqlDataSet::MoveTo(int row)
{
    if (IsEmpty())
        return;
    // Posting first may throw, which leaves the current row unmoved.
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
    const int target = std::clamp(row, 0, RecordCount() - 1);
    if (target == m_current)
        return;
    m_current = target;
    // While controls are disabled the move is silent; EnableControls reports the final row once
    // the count returns to zero.
    if (!ControlsDisabled())
        Q_EMIT CurrentChanged(m_current);
}

void SqlDataSet::Last()
{
    // Without this, the last row would be the last known row rather than the last in the result.
    WaitForRows();
    MoveTo(RecordCount() - 1);
}

void SqlDataSet::Reopen()
{
    if (!IsOpen())
        return;
    // Value throws for a missing key field before Close runs, so a failed Reopen leaves the
    // dataset open.
    const QVariant current = m_current < 0 ? QVariant() : Value(m_keyField);
    Close();
    Open();
    if (!current.isNull())
        Locate(m_keyField, current);
}

bool SqlDataSet::Locate(const QString &field, const QVariant &value)
{
    const int column = FieldIndex(field);
    if (column < 0)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    WaitForRows();
    // The key field in keyset mode is found from the keys alone, without reading any row.
    if (m_window && field.compare(m_keyset->KeyField(), Qt::CaseInsensitive) == 0) {
        const int row = value.isNull() ? -1 : m_window->RowOfKey(value.toLongLong());
        if (row >= 0)
            MoveTo(row);
        return row >= 0;
    }
    // Other fields are compared as text, so 5 and "5" match and null matches only null; in keyset
    // mode Cell fetches rows as the scan reaches them.
    for (int row = 0; row < RecordCount(); ++row) {
        const QVariant cell = Cell(row, column);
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
    // Calls nest: only the call that brings the count back to zero emits, giving the current row.
    if (m_disabledControls > 0 && --m_disabledControls == 0)
        Q_EMIT CurrentChanged(m_current);
}

QVariant SqlDataSet::Value(const QString &field) const
{
    const int column = FieldIndex(field);
    if (column < 0)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    // While editing, values come from the buffer; OldValue gives the stored row.
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer[column];
    return ValueAt(m_current, column);
}

QVariant SqlDataSet::OldValue(const QString &field) const
{
    const int column = FieldIndex(field);
    if (column < 0)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    return m_current < 0 ? QVariant() : Cell(m_current, column);
}

QVariant SqlDataSet::ValueAt(int row, int fieldIndex) const
{
    // Out-of-range rows or fields give a null value instead of throwing.
    if (row < 0 || row >= RecordCount() || fieldIndex < 0 || fieldIndex >= m_fields.size())
        return {};
    if (row == m_current && (m_state == State::Edit || m_state == State::Insert))
        return m_buffer[fieldIndex];
    return Cell(row, fieldIndex);
}

QVariant SqlDataSet::Cell(int row, int column) const
{
    return m_window ? m_window->Value(row, column) : m_rows.Value(row, column);
}

QList<QVariant> SqlDataSet::RowValues(int row) const
{
    return m_window ? m_window->Row(row) : m_rows.Row(row);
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
    // The flag makes Post write this column; m_changed is sized by Edit or Append.
    m_changed[column] = true;
    Q_EMIT FieldChanged(field);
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
    // The handler gets the raw value, including an unposted buffer value, and decides the whole
    // text, null included.
    if (field.OnGetText)
        return field.OnGetText(*this, row, value);
    return value.isNull() ? QString() : value.toString();
}

void SqlDataSet::SetText(const QString &field, const QString &text)
{
    const DataField *definition = FindField(field);
    if (!definition)
        throw host::Error(QStringLiteral("Field '%1' not found").arg(field));
    // Without a handler the text is stored as a string value.
    SetValue(field, definition->OnSetText ? definition->OnSetText(*this, text) : QVariant(text));
}

void SqlDataSet::Edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_current < 0)
        throw host::Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    // The buffer starts as a copy of the stored row; m_changed starts all false.
    m_buffer = RowValues(m_current);
    m_changed = QList<bool>(m_fields.size(), false);
    SetState(State::Edit);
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
    // A blank row is added at the end and becomes current before OnNewRecord runs, so the hook can
    // fill defaults through SetValue.
    if (m_window)
        m_window->Append(m_buffer);
    else
        m_rows.Append(m_buffer);
    m_current = RecordCount() - 1;
    // Set directly, so no StateChanged is emitted before the hook succeeds.
    m_state = State::Insert;
    try {
        if (OnNewRecord)
            OnNewRecord(*this);
    } catch (...) {
        // A failing hook removes the blank row and restores the earlier row and state before
        // rethrowing.
        if (m_window)
            m_window->RemoveLast();
        else
            m_rows.Remove(RecordCount() - 1);
        m_current = previousRow;
        m_state = previous;
        throw;
    }
    Q_EMIT RowInserted(m_current);
    if (previous != State::Insert)
        Q_EMIT StateChanged();
}

void SqlDataSet::Cancel()
{
    if (m_state == State::Insert) {
        const int removed = m_current;
        if (m_window)
            m_window->RemoveLast();
        else
            m_rows.Remove(removed);
        // The inserted row was the last, so the new last row becomes current, or -1 when none are
        // left.
        m_current = std::min(removed, RecordCount() - 1);
        m_state = State::Browse;
        Q_EMIT RowRemoved(removed);
        Q_EMIT StateChanged();
        return;
    }
    if (m_state == State::Edit) {
        // The buffer is simply left; RowChanged tells views to show the stored values again.
        m_state = State::Browse;
        Q_EMIT RowChanged(m_current);
        Q_EMIT StateChanged();
    }
}

void SqlDataSet::CheckRequired() const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        const DataField &field = m_fields[i];
        if (!field.Required)
            continue;
        const QVariant &value = m_buffer[i];
        // Both null and empty text fail; the label is used in the message when one is set.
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
    // Checked before anything else, so a read-only dataset stays in edit state with its buffer.
    if (m_updateTable.isEmpty())
        throw host::Error(QStringLiteral("The dataset is read-only"));
    CheckRequired();
    {
        // The checks before a write see what it writes over, and nobody changes that between.
        std::optional<host::Transaction> transaction;
        if (BeforePost) {
            // A transaction is opened only when a BeforePost hook exists; if the hook or the write
            // throws, Commit is never reached and the state stays Edit or Insert.
            transaction.emplace(m_connection);
            BeforePost(*this);
        }
        if (m_state == State::Insert)
            WriteInsert();
        else
            WriteUpdate();
        if (transaction)
            transaction->Commit();
    }
    // The stored row is replaced only after the write has succeeded.
    if (m_window)
        m_window->Replace(m_current, m_buffer);
    else
        m_rows.Replace(m_current, m_buffer);
    m_state = State::Browse;
    // AfterPost runs in Browse state, before the row and state signals.
    if (AfterPost)
        AfterPost(*this);
    Q_EMIT RowChanged(m_current);
    Q_EMIT StateChanged();
}

void SqlDataSet::RefreshRow()
{
    // Only a browsed current row is read again; otherwise nothing happens.
    if (m_state != State::Browse || m_current < 0)
        return;
    if (!m_window)
        throw host::Error(QStringLiteral("Only a keyset dataset reads one row again"));
    const qint64 key = Cell(m_current, FieldIndex(m_keyset->KeyField())).toLongLong();
    const std::vector<QList<QVariant>> rows = FetchRows({key});
    // A row the database no longer returns comes back empty, and the shown row is left as it was.
    if (rows.front().isEmpty())
        return;
    m_window->Replace(m_current, rows.front());
    Q_EMIT RowChanged(m_current);
}

// Only columns changed since Edit or Append and present in the update table are written.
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
    // The id returned by the insert fills the key only when the user left it null.
    if (key >= 0 && m_buffer[key].isNull())
        m_buffer[key] = id;
}

void SqlDataSet::WriteUpdate()
{
    const RowWrite row = ChangedColumns();
    // When nothing changed, no statement runs.
    if (row.IsEmpty())
        return;
    const int key = FieldIndex(m_keyField);
    if (key < 0)
        throw host::Error(QStringLiteral("Key field '%1' not found").arg(m_keyField));
    // The row is found by its stored key, not the buffer's, so changing the key column still
    // updates the row under its old key.
    row.Update(m_connection, m_keyField, Cell(m_current, key));
}

} // namespace seo
