/*
 * Implements fetch-changes. Run reads the day range, checks it is valid and in order, and applies
 * the same period rule the changes form uses. It then builds a session and lets a ChangeFetcher
 * pull the changes, printing each log line as it arrives and a final line with the days and the
 * tally. The exit status separates a complete run, an incomplete one and a session that did not
 * start.
 */
#include "fetchchangescommand.h"

#include "clicommand.h"
#include "clioutput.h"
#include "modulesession.h"

#include <seo/domain/fetchperiod.h>
#include <seo/sync/changefetcher.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <host/error.h>

#include <QCommandLineParser>
#include <QDate>

#include <cstdio>

namespace {

int Run(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("First day."),
                                  QStringLiteral("yyyy-mm-dd"));
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("Last day (default: the "
                                                                     "first)."),
                                QStringLiteral("yyyy-mm-dd"));
    parser.addOptions({from, to});
    ModuleSession::AddOptions(parser);
    if (!ModuleSession::Parse(parser, QStringLiteral("fetch-changes"), arguments)
        || !parser.positionalArguments().isEmpty() || !parser.isSet(from))
        return ExitUsage;
    const QDate first = QDate::fromString(parser.value(from), Qt::ISODate);
    // Without --to the range is one day, with first equal to last.
    const QDate last = parser.isSet(to) ? QDate::fromString(parser.value(to), Qt::ISODate) : first;
    // A malformed --from or --to parses to an invalid QDate and is refused here along with a
    // reversed range.
    if (!first.isValid() || !last.isValid() || last < first) {
        PrintError(QStringLiteral("the days must be valid dates, the first not after the last"));
        return ExitUsage;
    }
    // The days the changes form lets a user choose.
    const QString refused = seo::FetchPeriodRefusal(first, last, QDate::currentDate());
    if (!refused.isEmpty()) {
        PrintError(refused);
        return ExitUsage;
    }
    try {
        // The session is constructed directly rather than through Start. Any host::Error thrown in
        // this block, the key refusal from ApiKey included, therefore ends in the catch below with
        // ExitNoStart.
        const ModuleSession session(parser);
        edn::TEDispatchNoteClient service(session.ServiceSettings());
        seo::ChangeFetcher fetcher(service, session.ApiKey(), session.ConnectionName());
        QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine, [](const seo::FetchLogLine &line) {
            PrintCells({line.Date, line.Message});
            // Flushing after every line lets whoever reads piped output see progress while the
            // fetch is still running.
            std::fflush(stdout);
        });
        // Anything not stored (a failed call, an unreadable answer, a change the database
        // refused) makes the run fail, so that a scheduled fetch is not taken for complete.
        const bool complete = fetcher.Run(first, last);
        const QString format = QStringLiteral("dd.MM.yyyy");
        // One day prints as a single date; a range prints as two dates joined by an en dash.
        const QString days = first == last ? first.toString(format)
                                           : first.toString(format) + QStringLiteral(" – ")
                                                 + last.toString(format);
        PrintCells({days, fetcher.Tally().Summary()});
        return complete ? ExitComplete : ExitIncomplete;
    } catch (const host::Error &error) {
        PrintError(error.Text());
        return ExitNoStart;
    }
}

} // namespace

TCliCommand FetchChangesCommand()
{
    return {QStringLiteral("fetch-changes"),
            QStringLiteral("--from YYYY-MM-DD [--to YYYY-MM-DD] [database and service options]"),
            QStringLiteral("pulls the service's changes of those days into the database"), &Run};
}
