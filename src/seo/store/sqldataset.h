#pragma once

#include "datafield.h"
#include "keysetquery.h"
#include "keysreader.h"
#include "rowstore.h"
#include "windowedrows.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace seo {

class RowWrite;

// A live dataset on one SELECT statement: rows held after opening, a current row, browse, edit
// and insert states; a post writes only the changed columns of one table, by key, with bound
// values. Display and typing go through the fields' text handlers.
//
// With a keyset query instead of a statement, the dataset holds only its rows' keys and reads
// the rows a window at a time, and the database sorts. Opening reads the first rows at once
// and the keys of the others on a connection of their own in the background; until they
// arrive the first rows are all rows (AllRowsKnown, RowsAppended).
class SqlDataSet : public QObject {
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Hook = std::function<void(SqlDataSet &)>;
    // The rows read at once when a keyset dataset opens: more than a screen.
    static constexpr int HeadRows = 100;

    explicit SqlDataSet(QObject *parent = nullptr);
    ~SqlDataSet() override;

    void SetConnection(const QSqlDatabase &connection) { m_connection = connection; }
    QSqlDatabase Connection() const { return m_connection; }
    // The statement and the values of its named placeholders (":documentId").
    void SetSql(const QString &sql, const QVariantMap &parameters = {});
    const QString &Sql() const { return m_sql; }
    // Reads the rows through a keyset query from the next opening on (nullptr: the statement
    // of SetSql again).
    void SetKeysetQuery(std::shared_ptr<const KeysetQuery> query);
    // The table posts write to and its key column; without one the dataset is read-only.
    void SetUpdateTable(const QString &table, const QString &keyField);

    // Field settings made before or after opening; they survive reopening.
    void SetDisplayLabel(const QString &field, const QString &label);
    void SetRequired(const QString &field, bool required);
    void SetOnGetText(const QString &field, DataField::GetText handler);
    void SetOnSetText(const QString &field, DataField::SetText handler);

    Hook AfterOpen;
    // Runs in a transaction with the write of a post, after the required fields are checked;
    // an exception aborts the post and leaves the row as it was being edited.
    Hook BeforePost;
    Hook AfterPost;
    // Runs when a row is inserted, to fill its defaults; an exception aborts the insertion.
    Hook OnNewRecord;

    void Open();
    void Close();

    // The order of the rows: field names, each optionally followed by ASC or DESC, separated
    // by commas ("documentissuedate DESC, documentid DESC"). Kept across reopening; sorting
    // an open dataset keeps its current row current. Nulls sort before every value. Empty:
    // the order of the statement. A keyset dataset of more rows than it reads at once is
    // sorted in the background (Reordering, then Reordered).
    void SetSortedFields(const QString &sortedFields);
    const QString &SortedFields() const { return m_sortedFields; }
    bool IsOpen() const { return m_state != State::Inactive; }
    State DataSetState() const { return m_state; }

    const QList<DataField> &Fields() const { return m_fields; }
    int FieldIndex(const QString &name) const;
    const DataField *FindField(const QString &name) const;

    // The rows known: with a keyset query, the first rows until the keys of all have come.
    int RecordCount() const { return m_window ? m_window->RowCount() : m_rows.RowCount(); }
    bool IsEmpty() const { return RecordCount() == 0; }
    bool AllRowsKnown() const { return !m_keysPending; }
    // A sort is being read; the rows show in their old order until it comes (Reordered).
    bool Reordering() const { return m_reordering; }
    // Waits for the keys of every row; raises host::Error when they could not be read.
    void WaitForRows();
    // The current row, -1 when there is none.
    int RecNo() const { return m_current; }
    void MoveTo(int row);
    void First() { MoveTo(0); }
    void Last();
    void Next() { MoveTo(m_current + 1); }
    bool Bof() const { return m_current <= 0; }
    bool Eof() const { return m_current < 0 || m_current >= RecordCount() - 1; }
    // Moves to the first row whose field equals value (a null value matches null); false and
    // no move when none does. Every row is looked at: with a keyset query, the key field is
    // the one to search by.
    bool Locate(const QString &field, const QVariant &value);
    // Reads the rows again; the current row stays current (by the update key), wherever it is
    // now. Nothing while closed.
    void Reopen();

    // The current row's value (the edit buffer while editing or inserting).
    QVariant Value(const QString &field) const;
    QVariant ValueAt(int row, int fieldIndex) const;
    // The current row's value as it was read, before the edit.
    QVariant OldValue(const QString &field) const;
    void SetValue(const QString &field, const QVariant &value);
    // The value as shown to the user, through the field's get-text handler.
    QString Text(const QString &field) const;
    QString TextAt(int row, int fieldIndex) const;
    // Stores a typed text through the field's set-text handler.
    void SetText(const QString &field, const QString &text);

    void Edit();
    void Append();
    void Post();
    void Cancel();
    // Reads the current row again from the database, with its computed columns; a row that
    // is gone keeps what it showed. Browsing a keyset dataset only.
    void RefreshRow();

    // While disabled, moving through rows is not announced (controls stay still).
    void DisableControls() { ++m_disabledControls; }
    void EnableControls();
    bool ControlsDisabled() const { return m_disabledControls > 0; }

Q_SIGNALS:
    void Opened();
    void Closed();
    // DataSetState() is another now.
    void StateChanged();
    // A value of the row being edited or inserted was set.
    void FieldChanged(const QString &field);
    // The rows were sorted anew; the current row may now be at another place.
    void Reordered();
    void CurrentChanged(int row);
    void RowChanged(int row);
    void RowInserted(int row);
    void RowRemoved(int row);
    // The keys of more rows came after the first rows: rows first to last are new.
    void RowsAppended(int first, int last);
    // Rows could not be read from the database; the text says why.
    void LoadFailed(const QString &text);

private:
    void SetState(State state);
    DataField &FieldOrThrow(const QString &name);
    QList<QVariant> &Buffer();
    void CheckRequired() const;
    // The table's columns the edit changed, with their new values.
    RowWrite ChangedColumns() const;
    void WriteInsert();
    void WriteUpdate();
    struct SortKey {
        int Field;
        bool Descending;
    };
    // The keys a sort text names among fields; raises host::Error for an unknown field.
    static std::vector<SortKey> SortKeys(const QString &sortedFields,
                                         const QList<DataField> &fields);
    void SortRows(const std::vector<SortKey> &keys);
    void OpenKeyset();
    // The rows just read are browsed from the first.
    void StartBrowsing();
    // The after-open hook, which closes the dataset again when it fails, and the notice.
    void RunAfterOpen();
    // Every row's key by a keys statement, read on this dataset's connection.
    std::vector<qint64> ReadKeys(const QString &sql) const;
    void StartReadingKeys(const QString &sql);
    // Waits for a reading of keys and lets its result go.
    void DropKeysReading();
    void KeysRead();
    // Puts the keys read into place; the error text when they could not be read.
    QString TakeKeys();
    // Every row's key: more rows after the first ones, or all rows in a new order.
    void PutKeys(std::vector<qint64> keys);
    std::vector<QList<QVariant>> FetchRows(const std::vector<qint64> &keys);
    // The rows, all held or a window at a time.
    QVariant Cell(int row, int column) const;
    QList<QVariant> RowValues(int row) const;

    QSqlDatabase m_connection;
    QString m_sql;
    QVariantMap m_parameters;
    QString m_updateTable;
    QString m_keyField;
    QList<DataField> m_fields;
    QString m_sortedFields;
    RowStore m_rows;
    std::shared_ptr<const KeysetQuery> m_keyset;
    std::unique_ptr<WindowedRows> m_window;
    std::unique_ptr<KeysReader> m_reader;
    bool m_keysPending = false;
    // The keys being read are in a new order, for a sort.
    bool m_reordering = false;
    // Readings let go before they finished; the dataset waits for them when it goes.
    std::vector<std::unique_ptr<KeysReader>> m_abandoned;
    // The keys statement of an opening whose reading has not begun yet.
    QString m_keysSqlToRead;
    QList<QVariant> m_buffer;
    QList<bool> m_changed;
    int m_current = -1;
    State m_state = State::Inactive;
    int m_disabledControls = 0;
};

} // namespace seo
