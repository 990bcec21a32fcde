#include "changefetcher.h"

#include "tprimethrd.h"

#include <seo/domain/resourcestrings.h>

#include <edispatchnote/datetimes.h>
#include <edispatchnote/iedispatchnote.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

namespace seo {

namespace {

// Pages hold at most 1000 changes.
constexpr int PageSize = 1000;

int PageCount(int totalCount)
{
    return totalCount <= 0 ? 0 : (totalCount + PageSize - 1) / PageSize;
}

} // namespace

ChangeFetcher::ChangeFetcher(edn::IEDispatchNote &service, QString apiKey,
                             QString connectionName, int rolePauseMs, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_apiKey(std::move(apiKey))
    , m_connectionName(std::move(connectionName))
    , m_rolePauseMs(rolePauseMs)
{
    qRegisterMetaType<seo::FetchLogLine>();
}

ChangeFetcher::~ChangeFetcher()
{
    WaitForWorkers();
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

void ChangeFetcher::Fetch(QDate first, QDate last)
{
    const qint64 days = first.daysTo(last) + 1;
    for (qint64 k = 0; k < days; ++k) {
        WaitForWorkers();
        const QDate day = first.addDays(k);
        Q_EMIT DayStarted(int(k));
        if (!FetchChangesRecursive(day, 0)) {
            Q_EMIT LogLine({day.toString(QStringLiteral("dd.MM.yyyy")), res::SEO_GET_CHANGES_CALL_ERR,
                            FetchLogLine::Kind::CommunicationError},
                           0);
        }
    }
}

void ChangeFetcher::WaitForWorkers()
{
    while (m_runningWorkers > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

void ChangeFetcher::Pause(int ms) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                        int(std::max<qint64>(1, ms - timer.elapsed())));
    }
}

bool ChangeFetcher::FetchChangesRecursive(QDate day, int pageIndex)
{
    const double dayValue = edn::FromLocal(QDateTime(day, QTime(0, 0)));
    bool firstRole = true;
    for (const Role &role : Roles()) {
        if (!firstRole)
            Pause(m_rolePauseMs);
        firstRole = false;
        int statusCode = 0;
        edn::TBusinessChangePublicModelFilterResponse page;
        edn::TProblemDetails problem;
        if (!m_service.Changes(role.role, m_apiKey, pageIndex, dayValue, 0, statusCode, page,
                               problem)
            || statusCode != 200) {
            return false;
        }
        StartWorker(day, pageIndex, role, page);
        if (PageCount(page.TotalCount) - 1 > pageIndex)
            FetchChangesRecursive(day, pageIndex + 1);
    }
    return true;
}

void ChangeFetcher::StartWorker(QDate day, int pageIndex, const Role &role,
                                const edn::TBusinessChangePublicModelFilterResponse &page)
{
    auto *worker = new TPrimeThrd(day, pageIndex, role.logText, role.direction, page,
                                  m_connectionName, m_mergeLock);
    connect(worker, &TPrimeThrd::Report, this, &ChangeFetcher::LogLine,
            Qt::BlockingQueuedConnection);
    connect(worker, &QThread::finished, this, [this, worker] {
        --m_runningWorkers;
        worker->deleteLater();
    });
    worker->start();
    ++m_runningWorkers;
}

} // namespace seo
