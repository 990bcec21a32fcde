#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <QSqlRecord>

class QLineEdit;
class QSqlQueryModel;
class QTableView;

namespace host {

// A dialog that lists rows of a statement, filtered as the user types, and returns the row
// picked. The statement has one "?" that receives the filter text followed by "%".
class SqlPickerDialog : public QDialog {
    Q_OBJECT

public:
    SqlPickerDialog(QSqlDatabase connection, QString sql, const QStringList &headers,
                    QWidget *parent = nullptr);

    QSqlRecord PickedRow() const;

private:
    void Refill();

    QSqlDatabase m_connection;
    QString m_sql;
    QStringList m_headers;
    QLineEdit *m_filter;
    QTableView *m_table;
    QSqlQueryModel *m_model;
};

} // namespace host
