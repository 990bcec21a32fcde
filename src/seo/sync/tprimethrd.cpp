#include "tprimethrd.h"

#include "changemerge.h"

#include <seo/domain/resourcestrings.h>

#include <host/error.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace seo {

TPrimeThrd::TPrimeThrd(QDate day, int pageIndex, QString roleText, int direction,
                       edn::TBusinessChangePublicModelFilterResponse page,
                       QString connectionToClone, QMutex &mergeLock)
    : m_day(day)
    , m_pageIndex(pageIndex)
    , m_roleText(std::move(roleText))
    , m_direction(direction)
    , m_page(std::move(page))
    , m_connectionToClone(std::move(connectionToClone))
    , m_mergeLock(mergeLock)
{}

void TPrimeThrd::run()
{
    Q_EMIT Report(UpdateDBData(), m_pageIndex);
}

FetchLogLine TPrimeThrd::UpdateDBData()
{
    FetchLogLine line;
    line.Date = m_day.toString(QStringLiteral("dd.MM.yyyy"));
    if (m_page.TotalCount <= 0) {
        line.Message = res::SEO_NO_NEW_EVENTS_MSG_FMT.arg(m_roleText);
        line.LineKind = FetchLogLine::Kind::NoChanges;
        return line;
    }
    const QString name = QStringLiteral("merge-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase connection = QSqlDatabase::cloneDatabase(m_connectionToClone, name);
        try {
            if (!connection.open())
                throw host::Error(connection.lastError().text());
            const QMutexLocker lock(&m_mergeLock);
            ChangeMerge(connection).MergePage(m_direction, m_page);
            line.Message = res::SEO_EVENTS_LOADED_MSG_FMT.arg(m_roleText);
            line.LineKind = FetchLogLine::Kind::Loaded;
        } catch (const std::exception &error) {
            // The changes before the failing one are stored; the rest come with the next fetch.
            line.Message = QString::fromUtf8(error.what());
            line.LineKind = FetchLogLine::Kind::Failure;
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    return line;
}

} // namespace seo
