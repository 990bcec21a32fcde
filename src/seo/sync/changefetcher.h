#pragma once

#include "fetchlogline.h"

#include <edispatchnote/businesschangepublicmodelfilterresponse.h>
#include <edispatchnote/enums.h>

#include <QDate>
#include <QMutex>
#include <QObject>

namespace edn {
class IEDispatchNote;
}

namespace seo {

// Pulls the service's change feed for a range of days, role by role and page by page, and
// has every page merged by a worker thread of its own. Lives on the user-interface thread,
// which stays responsive: it serves window messages while it waits.
class ChangeFetcher : public QObject {
    Q_OBJECT

public:
    // connectionName: the data module's connection; each worker opens a copy of it.
    // rolePause: the pause between two roles' requests, so the service is not flooded.
    ChangeFetcher(edn::IEDispatchNote &service, QString apiKey, QString connectionName,
                  int rolePauseMs = 500, QObject *parent = nullptr);
    ~ChangeFetcher() override;

    // Asks every day from first to last (inclusive) in turn; before each day waits until the
    // previous day's workers have ended. Workers of the last day may still run on return.
    void Fetch(QDate first, QDate last);
    // Serves window messages until every worker has ended.
    void WaitForWorkers();
    int RunningWorkers() const { return m_runningWorkers; }

    // Fetches page pageIndex of the four roles for day and descends to further pages;
    // false when a call failed, which ends this level.
    bool FetchChangesRecursive(QDate day, int pageIndex);

Q_SIGNALS:
    // A line of the status log, on the user-interface thread; pageIndex for the progress.
    void LogLine(const seo::FetchLogLine &line, int pageIndex);
    void DayStarted(int dayIndex);

private:
    struct Role {
        edn::TRole role;
        QString logText;
        int direction;
    };
    static const QList<Role> &Roles();
    void Pause(int ms) const;
    void StartWorker(QDate day, int pageIndex, const Role &role,
                     const edn::TBusinessChangePublicModelFilterResponse &page);

    edn::IEDispatchNote &m_service;
    const QString m_apiKey;
    const QString m_connectionName;
    const int m_rolePauseMs;
    int m_runningWorkers = 0;
    QMutex m_mergeLock;
};

} // namespace seo
