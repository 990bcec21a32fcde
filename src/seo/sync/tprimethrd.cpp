/*
 * Runs one role's day through ChangeMerge on a worker thread, using a connection cloned under a
 * fresh name. It turns the result, or the error, into log lines and emits them in order, followed
 * by Merged. The tally is kept in the object for the owner to read.
 */
#include "tprimethrd.h"

#include "changemerge.h"

#include <seo/domain/resourcestrings.h>

#include <host/error.h>
#include <host/setupsession.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace seo {

TPrimeThrd::TPrimeThrd(QDate day, QString roleText, int direction, int totalCount,
                       QList<edn::TBusinessChangePublicModel> changes,
                       QString connectionToClone)
    : m_day(day)
    , m_roleText(std::move(roleText))
    , m_direction(direction)
    , m_totalCount(totalCount)
    , m_changes(std::move(changes))
    , m_connectionToClone(std::move(connectionToClone))
{}

void TPrimeThrd::Start()
{
    // Run executes on the new thread, so Report and Merged are emitted from there.
    m_thread = std::jthread([this] { Run(); });
}

void TPrimeThrd::Run()
{
    // Lines are emitted in the order they were made, so the Loaded line comes before the failures.
    for (const FetchLogLine &line : UpdateDBData())
        Q_EMIT Report(line);
    Q_EMIT Merged();
}

QList<FetchLogLine> TPrimeThrd::UpdateDBData()
{
    const QString date = m_day.toString(QStringLiteral("dd.MM.yyyy"));
    // Only a day with no count and no changes is reported as empty; when changes are in hand, the
    // merge runs even if the count is zero.
    if (m_totalCount <= 0 && m_changes.isEmpty())
        return {{date, res::SEO_NO_NEW_EVENTS_MSG_FMT.arg(m_roleText),
                 FetchLogLine::Kind::NoChanges}};
    QList<FetchLogLine> lines;
    // A fresh name for each worker, so concurrent workers never share or replace each other's
    // registered connection.
    const QString name = QStringLiteral("merge-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase connection = QSqlDatabase::cloneDatabase(m_connectionToClone, name);
        try {
            if (!connection.open())
                throw host::Error(connection.lastError().text());
            host::SetUpSession(connection);
            // The ChangeMerge is a temporary, so its prepared statements are destroyed before the
            // connection is closed.
            const ChangeMerge::Result result = ChangeMerge(connection).MergeChanges(m_direction,
                                                                                    m_changes);
            m_tally = result.Tally;
            lines << FetchLogLine{date, res::SEO_EVENTS_LOADED_MSG_FMT.arg(m_roleText),
                                  FetchLogLine::Kind::Loaded};
            // A change that could not be stored is named with its reason; the others are.
            for (const QString &failure : result.Failures)
                lines << FetchLogLine{date, failure, FetchLogLine::Kind::Failure};
        } catch (const std::exception &error) {
            // An error from opening, session set-up or the merge leaves a single failure line
            // naming the role and the reason.
            lines = {{date,
                      QStringLiteral("Promene na %1 nisu sačuvane: %2")
                          .arg(m_roleText, QString::fromUtf8(error.what())),
                      FetchLogLine::Kind::Failure}};
        }
        connection.close();
    }
    // This runs outside the block, once the last handle to the connection has gone, which
    // removeDatabase needs.
    QSqlDatabase::removeDatabase(name);
    return lines;
}

} // namespace seo
