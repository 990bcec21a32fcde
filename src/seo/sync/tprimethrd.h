#pragma once

#include "fetchlogline.h"

#include <edispatchnote/businesschangepublicmodelfilterresponse.h>

#include <QDate>
#include <QMutex>
#include <QThread>

#include <functional>

namespace seo {

// Merges one fetched page of changes on a thread of its own and hands its log line to the
// thread that started it, waiting until it has been taken. Merges take turns through the
// lock they share; each worker writes through a connection of its own.
class TPrimeThrd : public QThread {
    Q_OBJECT

public:
    TPrimeThrd(QDate day, int pageIndex, QString roleText, int direction,
               edn::TBusinessChangePublicModelFilterResponse page,
               QString connectionToClone, QMutex &mergeLock);

    int PageIndex() const { return m_pageIndex; }

Q_SIGNALS:
    // Emitted from the worker; a blocking connection makes the worker wait for the receiver.
    void Report(const seo::FetchLogLine &line, int pageIndex);

protected:
    void run() override;

private:
    FetchLogLine UpdateDBData();

    const QDate m_day;
    const int m_pageIndex;
    const QString m_roleText;
    const int m_direction;
    const edn::TBusinessChangePublicModelFilterResponse m_page;
    // The name of the connection whose settings the worker's own connection copies.
    const QString m_connectionToClone;
    QMutex &m_mergeLock;
};

} // namespace seo
