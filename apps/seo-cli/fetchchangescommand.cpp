#include "fetchchangescommand.h"

#include "modulesession.h"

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
    if (!parser.parse(QStringList{QStringLiteral("fetch-changes")} + arguments)
        || !parser.positionalArguments().isEmpty() || !parser.isSet(from))
        return 2;
    const QDate first = QDate::fromString(parser.value(from), Qt::ISODate);
    const QDate last = parser.isSet(to) ? QDate::fromString(parser.value(to), Qt::ISODate) : first;
    if (!first.isValid() || !last.isValid() || last < first) {
        std::fprintf(stderr, "the days must be valid dates, the first not after the last\n");
        return 2;
    }
    try {
        const ModuleSession session(parser);
        edn::TEDispatchNoteClient service(session.ServiceSettings());
        seo::ChangeFetcher fetcher(service, session.ApiKey(), session.ConnectionName());
        bool communicationFailed = false;
        QObject::connect(&fetcher, &seo::ChangeFetcher::LogLine,
                         [&communicationFailed](const seo::FetchLogLine &line, int) {
                             if (line.LineKind == seo::FetchLogLine::Kind::CommunicationError)
                                 communicationFailed = true;
                             std::printf("%s\t%s\n", qPrintable(line.Date),
                                         line.Message.toUtf8().constData());
                             std::fflush(stdout);
                         });
        fetcher.Fetch(first, last);
        fetcher.WaitForWorkers();
        return communicationFailed ? 1 : 0;
    } catch (const host::Error &error) {
        std::fprintf(stderr, "%s\n", error.Text().toUtf8().constData());
        return 1;
    }
}

} // namespace

TCliCommand FetchChangesCommand()
{
    return {QStringLiteral("fetch-changes"),
            QStringLiteral("--from YYYY-MM-DD [--to YYYY-MM-DD] [database and service options]"),
            QStringLiteral("pulls the service's changes of those days into the database"), &Run};
}
