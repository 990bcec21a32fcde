#pragma once

#include <QSqlDatabase>

namespace seo {

// Holds the database's named lock of the change merge for its lifetime, so that the merges
// of every program working on the same database take turns: a desktop fetch and a scheduled
// one never merge at once. The lock belongs to the server the connection talks to; on a
// cluster, where each node has locks of its own, the unique key of seodocument is what keeps
// one row per document.
class MergeLock {
public:
    // Waits up to timeoutSeconds for the lock; raises host::Error when it is not granted.
    MergeLock(QSqlDatabase connection, int timeoutSeconds);
    ~MergeLock();
    MergeLock(const MergeLock &) = delete;
    MergeLock &operator=(const MergeLock &) = delete;

private:
    QSqlDatabase m_connection;
};

} // namespace seo
