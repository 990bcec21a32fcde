#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>

class QLineEdit;
class QSqlQueryModel;
class QTableView;

namespace host {

// A dialog that lists rows of a statement, filtered as the user types, and returns the row
// picked. The statement's first "?" receives the filter text followed by "%", the others the
// fixed values in order. The first columns are shown under the headers; the columns after them
// are read from the row picked but not shown.
class SqlPickerDialog : public QDialog {
    Q_OBJECT

public:
    SqlPickerDialog(QSqlDatabase connection, QString sql, const QStringList &headers,
                    QWidget *parent = nullptr, QVariantList fixedValues = {});

    QSqlRecord PickedRow() const;

private:
    void Refill();

    QSqlDatabase m_connection;
    QString m_sql;
    QStringList m_headers;
    QVariantList m_fixedValues;
    QLineEdit *m_filter;
    QTableView *m_table;
    QSqlQueryModel *m_model;
};

} // namespace host
