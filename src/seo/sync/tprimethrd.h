#pragma once

#include "fetchlogline.h"
#include "mergetally.h"

#include <edispatchnote/businesschangepublicmodelfilterresponse.h>

#include <QDate>
#include <QThread>

namespace seo {

// Merges the changes of one role's day, all its pages read, on a thread of its own, and hands
// its log lines to the thread that started it, waiting until each has been taken. It writes
// through a connection of its own; merges of every program take turns through the database's
// merge lock.
class TPrimeThrd : public QThread {
    Q_OBJECT

public:
    TPrimeThrd(QDate day, QString roleText, int direction, int totalCount,
               QList<edn::TBusinessChangePublicModel> changes, QString connectionToClone);

    // What the merge added and changed; read once the thread has finished.
    const MergeTally &Tally() const { return m_tally; }

Q_SIGNALS:
    // Emitted from the worker; a blocking connection makes the worker wait for the receiver.
    void Report(const seo::FetchLogLine &line);

protected:
    void run() override;

private:
    QList<FetchLogLine> UpdateDBData();

    const QDate m_day;
    const QString m_roleText;
    const int m_direction;
    const int m_totalCount;
    const QList<edn::TBusinessChangePublicModel> m_changes;
    // The name of the connection whose settings the worker's own connection copies.
    const QString m_connectionToClone;
    MergeTally m_tally;
};

} // namespace seo
