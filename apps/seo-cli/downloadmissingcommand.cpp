/*
 * Implements download-missing. Run parses --pause and the session options and starts a module
 * session. It then runs a BulkXMLDownload into the signed-XML folder, printing one tab-separated
 * status line each time the Document signal fires and a summary line at the end. The exit status
 * reports whether any document failed.
 */
#include "downloadmissingcommand.h"

#include "clioutput.h"
#include "modulesession.h"

#include <seo/actions/bulkxmldownload.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/edispatchnoteclient.h>
#include <host/error.h>

#include <QCommandLineParser>

namespace {

int Run(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption pause(QStringLiteral("pause"),
                                   QStringLiteral("Pause between two documents (default 500)."),
                                   QStringLiteral("ms"), QStringLiteral("500"));
    parser.addOption(pause);
    ModuleSession::AddOptions(parser);
    bool pauseIsNumber = false;
    if (!ModuleSession::Parse(parser, QStringLiteral("download-missing"), arguments)
        || !parser.positionalArguments().isEmpty())
        return ExitUsage;
    // The pause must be a whole number of milliseconds, zero or more. "abc" or "-1" ends with the
    // usage status before anything connects to the database.
    const int pauseMs = parser.value(pause).toInt(&pauseIsNumber);
    if (!pauseIsNumber || pauseMs < 0)
        return ExitUsage;
    std::unique_ptr<ModuleSession> session = ModuleSession::Start(parser);
    // A null session means Start has already printed why it could not start.
    if (!session)
        return ExitNoStart;
    try {
        seo::TSEODM &dm = *seo::SEODM();
        edn::TEDispatchNoteClient service(session->ServiceSettings());
        seo::BulkXMLDownload run(dm, service, session->ApiKey(),
                                 dm.GetFilesDir(seo::fsSignedXML), pauseMs);
        QObject::connect(&run, &seo::BulkXMLDownload::Document,
                         [](int, const seo::TXMLFileStatus &status) {
                             PrintCells({status.Ok() ? QStringLiteral("OK")
                                                     : QStringLiteral("GREŠKA"),
                                         status.LogText()});
                         });
        // Run returns the number of documents that failed: 0 gives ExitComplete, and 2 gives
        // ExitIncomplete.
        const int failures = run.Run();
        PrintLine(run.Summary());
        return failures == 0 ? ExitComplete : ExitIncomplete;
    } catch (const host::Error &error) {
        // An error raised outside the per-document status lines, such as ApiKey's refusal of a
        // stored key, ends the command as incomplete.
        PrintError(error.Text());
        return ExitIncomplete;
    }
}

} // namespace

TCliCommand DownloadMissingCommand()
{
    return {QStringLiteral("download-missing"),
            QStringLiteral("[--pause MS] [database and service options]"),
            QStringLiteral("downloads the XML of every received document without details and "
                           "stores its partner, issue date and addresses"),
            &Run};
}
