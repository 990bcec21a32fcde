#pragma once

#include "fetchlogline.h"
#include "mergetally.h"

#include <edispatchnote/businesschangepublicmodelfilterresponse.h>

#include <QDate>
#include <QObject>

#include <thread>

namespace seo {

// Merges the changes of one role's day, all its pages read, on a thread of its own, and hands
// its log lines to the thread that started it, waiting until each has been taken. It writes
// through a connection of its own; merges of every program take turns through the database's
// merge lock.
//
// The thread is joined when the object goes, so that nothing the owner does afterwards, the
// end of the program included, overlaps the end of the thread. A QThread would not do: its
// thread is detached, and wait() returns before the thread's own clean-up in the database
// client and OpenSSL has run, which then races the program's exit handlers.
class TPrimeThrd : public QObject {
    Q_OBJECT

public:
    TPrimeThrd(QDate day, QString roleText, int direction, int totalCount,
               QList<edn::TBusinessChangePublicModel> changes, QString connectionToClone);

    // Starts the merge; connect to the signals first.
    void Start();

    // What the merge added and changed; read once Merged has arrived.
    const MergeTally &Tally() const { return m_tally; }

Q_SIGNALS:
    // Emitted from the worker; a blocking connection makes the worker wait for the receiver.
    void Report(const seo::FetchLogLine &line);
    // Emitted from the worker after its last line. The thread is still ending: deleting the
    // object waits for that.
    void Merged();

private:
    void Run();
    QList<FetchLogLine> UpdateDBData();

    const QDate m_day;
    const QString m_roleText;
    const int m_direction;
    const int m_totalCount;
    const QList<edn::TBusinessChangePublicModel> m_changes;
    // The name of the connection whose settings the worker's own connection copies.
    const QString m_connectionToClone;
    MergeTally m_tally;
    // Declared last, so that it is joined before the members its thread uses go.
    std::jthread m_thread;
};

} // namespace seo
