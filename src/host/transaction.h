#pragma once

#include <QSqlDatabase>

namespace host {

// A database transaction that is rolled back unless Commit() was called: an exception
// between the two leaves nothing half written.
class Transaction {
public:
    // Begins the transaction; raises SqlError when the server refuses.
    explicit Transaction(QSqlDatabase connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Raises SqlError when the commit fails; the transaction is then rolled back.
    void Commit();

private:
    QSqlDatabase m_connection;
    bool m_open = true;
};

} // namespace host
