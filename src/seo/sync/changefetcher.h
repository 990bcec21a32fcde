#pragma once

#include "fetchlogline.h"
#include "mergetally.h"

#include <edispatchnote/businesschangepublicmodelfilterresponse.h>
#include <edispatchnote/enums.h>
#include <edispatchnote/problemdetails.h>

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <thread>

namespace edn {
class IEDispatchNote;
}

namespace seo {

// Pulls the service's change feed for a range of days, role by role and page by page, and
// has every role's day merged by a worker thread of its own once all its pages are read. Lives
// on the user-interface thread and never blocks it: each service call runs on a thread of its
// own, pauses are timers, and the results arrive through the event loop. Every thread it starts
// is joined before its result is taken, so that when Finished comes none of them is left: a
// program may end right after it.
class ChangeFetcher : public QObject {
    Q_OBJECT

public:
    // connectionName: the data module's connection; each worker opens a copy of it.
    // pauseMs: the pause between two requests, so the service is not flooded.
    ChangeFetcher(edn::IEDispatchNote &service, QString apiKey, QString connectionName,
                  int pauseMs = 500, QObject *parent = nullptr);
    // Waits for the request on its way and the running workers.
    ~ChangeFetcher() override;

    // Starts asking every day from first to last (inclusive) in turn, and returns at once;
    // Finished tells the end. Before each day the previous day's workers are waited for.
    // Ignored while a fetch runs: one program never runs two.
    void Start(QDate first, QDate last);
    // No further service calls: the request on its way is let go, the running workers finish,
    // then Finished.
    void Cancel();
    // Start, then wait in an event loop until Finished; true when everything was stored.
    bool Run(QDate first, QDate last);

    bool IsRunning() const { return m_running; }
    bool IsCancelled() const { return m_cancelled; }
    int RunningWorkers() const { return m_runningWorkers; }
    // What the fetch under way, or the last one, added to the store and changed in it.
    const MergeTally &Tally() const { return m_tally; }

    // Pages hold at most this many changes; a role's day is read to at most MaxPages pages.
    // A count the pages cannot deliver (more than MaxPages of them, or pages that end before
    // it is reached) is a failure of the day, with what did arrive stored.
    static constexpr int PageSize = 1000;
    static constexpr int MaxPages = 100;

Q_SIGNALS:
    // A line of the status log.
    void LogLine(const seo::FetchLogLine &line);
    void DayStarted(int dayIndex);
    // The fetch has ended: every worker is done. withErrors: something was not stored.
    void Finished(bool withErrors, bool cancelled);

private:
    struct Role {
        edn::TRole role;
        QString logText;
        int direction;
    };
    struct CallResult {
        bool Ok = false;
        int StatusCode = 0;
        edn::TBusinessChangePublicModelFilterResponse Page;
        edn::TProblemDetails Problem;
    };
    static const QList<Role> &Roles();
    // One call of the service; an exception it raises becomes a failed call, for it must not
    // leave the thread that made it.
    static CallResult Call(edn::IEDispatchNote &service, edn::TRole role, const QString &apiKey,
                           int page, double day);

    void NextDay();
    void StartRole();
    void RequestPage();
    void SendRequest();
    void PageArrived();
    void RoleDone();
    void StartWorker();
    void Log(const FetchLogLine &line);
    void LogCommunicationError(const QString &reason);
    // Emits Finished once nothing runs any more.
    void FinishWhenIdle();

    edn::IEDispatchNote &m_service;
    const QString m_apiKey;
    const QString m_connectionName;
    const int m_pauseMs;

    bool m_running = false;
    bool m_cancelled = false;
    bool m_withErrors = false;
    bool m_waitingForWorkers = false;
    int m_runningWorkers = 0;
    MergeTally m_tally;
    QDate m_day;
    QDate m_last;
    int m_dayIndex = 0;
    int m_roleIndex = 0;
    int m_pageIndex = 0;
    int m_totalCount = 0;
    QList<edn::TBusinessChangePublicModel> m_changes;
    QElapsedTimer m_sinceRequest;
    QTimer m_pause;
    // The answer of the call on its way: written by the call's thread, read once it is joined.
    CallResult m_answer;
    // The call on its way; joinable until its answer is taken.
    std::jthread m_call;
};

} // namespace seo
