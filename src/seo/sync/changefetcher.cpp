/*
 * Walks the service's change feed day by day, role by role and page by page as a chain of calls on
 * its own thread: NextDay opens a day, StartRole resets the page state, RequestPage waits out the
 * pause, SendRequest runs one service call on m_call, and PageArrived takes the answer and asks
 * the next page or ends the role. RoleDone hands the role's changes to a TPrimeThrd worker and
 * goes on to the next role or day; a new day starts only once the previous day's workers have all
 * merged. FinishWhenIdle emits Finished once no call and no worker remains.
 */
#include "changefetcher.h"

#include "tprimethrd.h"

#include <seo/domain/resourcestrings.h>

#include <edispatchnote/datetimes.h>
#include <edispatchnote/iedispatchnote.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>

#include <algorithm>

namespace seo {

namespace {

int PageCount(int totalCount)
{
    // Rounds up: 0 changes give 0 pages, 1000 give 1, 1001 give 2.
    return totalCount <= 0 ? 0 : (totalCount - 1) / ChangeFetcher::PageSize + 1;
}

} // namespace

ChangeFetcher::ChangeFetcher(edn::IEDispatchNote &service, QString apiKey,
                             QString connectionName, int pauseMs, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_apiKey(std::move(apiKey))
    , m_connectionName(std::move(connectionName))
    , m_pauseMs(pauseMs)
{
    qRegisterMetaType<seo::FetchLogLine>();
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &ChangeFetcher::SendRequest);
}

ChangeFetcher::~ChangeFetcher()
{
    // Set before the join, so a PageArrived served by the loop below returns through
    // FinishWhenIdle instead of sending another request.
    m_cancelled = true;
    if (m_call.joinable())
        m_call.join();
    // The workers hand their lines over before they end; serve them until the last has ended.
    while (m_runningWorkers > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

const QList<ChangeFetcher::Role> &ChangeFetcher::Roles()
{
    static const QList<Role> roles{
        {edn::roCarrier, res::SEO_THIRDPARTY_DOCS, 0},
        {edn::roCustomer, res::SEO_INBOUND_DOCS, 1},
        {edn::roSupplier, res::SEO_OUTBOUND_DOCS, -1},
        {edn::roRequest, res::SEO_REQUESTS, -1},
    };
    return roles;
}

void ChangeFetcher::Start(QDate first, QDate last)
{
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    m_withErrors = false;
    m_waitingForWorkers = false;
    m_tally = {};
    m_day = first;
    m_last = last;
    m_dayIndex = 0;
    NextDay();
}

bool ChangeFetcher::Run(QDate first, QDate last)
{
    QEventLoop loop;
    connect(this, &ChangeFetcher::Finished, &loop, &QEventLoop::quit);
    Start(first, last);
    // Start can emit Finished before the loop runs, as for a range whose first day is after its
    // last; the loop runs only while the fetch still goes, or it would never quit.
    if (m_running)
        loop.exec();
    return !m_withErrors && !m_cancelled;
}

void ChangeFetcher::Cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    m_pause.stop();
    // Clearing the flag sends the last worker's Merged handler to FinishWhenIdle instead of
    // NextDay.
    m_waitingForWorkers = false;
    FinishWhenIdle();
}

void ChangeFetcher::NextDay()
{
    if (m_cancelled || m_day > m_last) {
        FinishWhenIdle();
        return;
    }
    // A day's merges end before the next day's begin.
    if (m_runningWorkers > 0) {
        // The last worker's Merged handler sees this flag and calls NextDay again.
        m_waitingForWorkers = true;
        return;
    }
    Q_EMIT DayStarted(m_dayIndex);
    m_roleIndex = 0;
    StartRole();
}

void ChangeFetcher::StartRole()
{
    m_pageIndex = 0;
    m_totalCount = 0;
    m_changes.clear();
    RequestPage();
}

void ChangeFetcher::RequestPage()
{
    // With a pause of 500 ms and 180 ms since the last answer, the request waits 320 ms; before
    // any answer has been timed it goes at once.
    const qint64 wait = m_sinceRequest.isValid() ? m_pauseMs - m_sinceRequest.elapsed() : 0;
    if (wait > 0)
        m_pause.start(int(wait));
    else
        SendRequest();
}

void ChangeFetcher::SendRequest()
{
    if (m_cancelled) {
        FinishWhenIdle();
        return;
    }
    const edn::TRole role = Roles().at(m_roleIndex).role;
    const int page = m_pageIndex;
    const double day = edn::FromLocal(QDateTime(m_day, QTime(0, 0)));
    // The thread gets copies of role, key, page and day and writes only m_answer, which
    // PageArrived reads after joining it.
    m_call = std::jthread([this, role, key = m_apiKey, page, day] {
        m_answer = Call(m_service, role, key, page, day);
        QMetaObject::invokeMethod(this, &ChangeFetcher::PageArrived, Qt::QueuedConnection);
    });
}

ChangeFetcher::CallResult ChangeFetcher::Call(edn::IEDispatchNote &service, edn::TRole role,
                                              const QString &apiKey, int page, double day)
{
    CallResult result;
    try {
        result.Ok = service.Changes(role, apiKey, page, day, 0, result.StatusCode, result.Page,
                                    result.Problem);
    } catch (const std::exception &error) {
        result = {};
        result.Problem.Detail = QString::fromUtf8(error.what());
    } catch (...) {
        result = {};
        result.Problem.Detail = QStringLiteral("neočekivana greška");
    }
    return result;
}

void ChangeFetcher::PageArrived()
{
    // The destructor may have joined the call already and be serving the notice of its end.
    if (m_call.joinable())
        m_call.join();
    m_sinceRequest.start();
    if (m_cancelled) {
        FinishWhenIdle();
        return;
    }
    const CallResult result = std::exchange(m_answer, {});
    // A status other than 0 or 200 is logged with its code; otherwise only the problem detail is
    // logged.
    if (!result.Ok || result.StatusCode != 200) {
        LogCommunicationError(result.StatusCode == 0 || result.StatusCode == 200
                                  ? result.Problem.Detail
                                  : QStringLiteral("HTTP %1 – %2")
                                        .arg(result.StatusCode)
                                        .arg(result.Problem.Detail));
        // The day's remaining roles are not asked; what they hold comes with the next fetch.
        m_day = m_day.addDays(1);
        ++m_dayIndex;
        NextDay();
        return;
    }
    // A feed only grows while it is read, so the largest count announced is the one to reach.
    m_totalCount = std::max(m_totalCount, result.Page.TotalCount);
    m_changes += result.Page.Items;
    const int announced = PageCount(m_totalCount);
    // The role's day ends on an empty page or when the next page index reaches the announced page
    // count: 2500 announced changes mean pages 0, 1 and 2.
    const bool last = result.Page.Items.isEmpty() || m_pageIndex + 1 >= announced;
    if (!last && m_pageIndex + 1 >= MaxPages) {
        LogCommunicationError(QStringLiteral("servis najavljuje %1 promena, a preuzima se "
                                             "najviše %2 po danu; ostale nisu preuzete")
                                  .arg(m_totalCount)
                                  .arg(MaxPages * PageSize));
        RoleDone();
        return;
    }
    // The pages ended before the changes they announced: a count the feed does not deliver
    // leaves the day not fetched whole, whatever arrived.
    if (last && m_changes.size() < m_totalCount) {
        LogCommunicationError(QStringLiteral("servis najavljuje %1 promena, a njegove strane su "
                                             "donele %2; dan nije preuzet ceo")
                                  .arg(m_totalCount)
                                  .arg(m_changes.size()));
        RoleDone();
        return;
    }
    if (last) {
        RoleDone();
        return;
    }
    ++m_pageIndex;
    RequestPage();
}

void ChangeFetcher::RoleDone()
{
    // The worker takes the changes and the role index of the role just finished, so it must start
    // before StartRole resets them.
    StartWorker();
    if (++m_roleIndex < Roles().size()) {
        StartRole();
        return;
    }
    m_day = m_day.addDays(1);
    ++m_dayIndex;
    NextDay();
}

void ChangeFetcher::StartWorker()
{
    const Role &role = Roles().at(m_roleIndex);
    auto *worker = new TPrimeThrd(m_day, role.logText, role.direction, m_totalCount,
                                  std::exchange(m_changes, {}), m_connectionName);
    // The worker waits until Log has run on this object's thread, which the destructor's event
    // loop keeps serving.
    connect(worker, &TPrimeThrd::Report, this, &ChangeFetcher::Log,
            Qt::BlockingQueuedConnection);
    // The worker's tally is added before the worker is deleted; the handler runs queued on this
    // object's thread.
    connect(worker, &TPrimeThrd::Merged, this, [this, worker] {
        m_tally += worker->Tally();
        // Waits for the rest of the thread's end, so that a worker counted as done has ended.
        delete worker;
        --m_runningWorkers;
        if (m_runningWorkers > 0)
            return;
        if (m_waitingForWorkers) {
            m_waitingForWorkers = false;
            NextDay();
        } else if (m_cancelled || m_day > m_last) {
            FinishWhenIdle();
        }
    }, Qt::QueuedConnection);
    ++m_runningWorkers;
    worker->Start();
}

void ChangeFetcher::Log(const FetchLogLine &line)
{
    // Any error line, from a worker or a failed call, makes Run return false and Finished report
    // withErrors.
    if (line.IsError())
        m_withErrors = true;
    Q_EMIT LogLine(line);
}

void ChangeFetcher::LogCommunicationError(const QString &reason)
{
    Log({m_day.toString(QStringLiteral("dd.MM.yyyy")),
         QStringLiteral("%1 Promene na %2, strana %3: %4")
             .arg(res::SEO_GET_CHANGES_CALL_ERR, Roles().at(m_roleIndex).logText)
             .arg(m_pageIndex + 1)
             .arg(reason),
         FetchLogLine::Kind::CommunicationError});
}

void ChangeFetcher::FinishWhenIdle()
{
    // Returning here leaves the emit to whichever of the call or the workers ends last, since each
    // of them calls this again.
    if (!m_running || m_runningWorkers > 0 || m_call.joinable())
        return;
    m_running = false;
    Q_EMIT Finished(m_withErrors, m_cancelled);
}

} // namespace seo
