/*
 * Implements import. Run reads --yes or --no into an optional answer and lets RunOnDocument call
 * Import for the chosen document. Import requires a user and checks the import availability the
 * detail form uses. It takes the XML from the signed-XML folder or downloads it, then passes the
 * envelope and a question handler to ImportReceivedDocument. It prints the new document's id and
 * number.
 */
#include "importcommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "runondocument.h"

#include <seo/actions/documentxml.h>
#include <seo/actions/resourcedownload.h>
#include <seo/domain/actionstate.h>
#include <seo/domain/resourcestrings.h>
#include <seo/import/receivedimport.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/currentrowsnapshot.h>
#include <seo/store/seodm.h>

#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>

#include <QCommandLineParser>
#include <QFileInfo>

#include <optional>

namespace {

// The partner questions' answer given on the command line; none: a question cannot be
// answered.
void Import(std::optional<bool> answer, const ModuleSession &session)
{
    // Importing writes a host document, so a logged-in user is required before any check or
    // download.
    session.RequireUser();
    seo::TSEODM &dm = *seo::SEODM();
    const seo::SqlDataSet &list = *dm.SeoDocumentZQ;
    // What the detail form's import actions allow, by the same rule; the XML is downloaded
    // below when it is not here.
    const seo::TActionState state = seo::ImportAvailability(seo::CurrentRowSnapshot(list));
    // Not visible means this kind of document is never imported. Visible but disabled comes with a
    // reason why this one is not.
    if (!state.Visible)
        throw host::Error(QStringLiteral("Uvozi se samo primljena otpremnica ili prijemnica "
                                         "primljena kao dobavljač."));
    if (!state.Enabled)
        throw host::Error(QStringLiteral("Dokument %1 se ne uvozi. %2")
                              .arg(list.Value(QStringLiteral("number")).toString(),
                                   state.Reason));
    const QString seoId = list.Value(QStringLiteral("seoid")).toString();
    const QString folder = dm.GetFilesDir(seo::fsSignedXML);
    QString xml = seo::LocalResourcePath(folder, seoId, edn::reXML);
    // An empty path from LocalResourcePath is reported as a document without an SEO id.
    if (xml.isEmpty())
        throw host::Error(seo::res::SEO_DOCUMENT_HAS_NO_SEOID);
    const auto service = seo::MakeService(session.ServiceSettings());
    edn::TEnvelope envelope;
    // An XML already in the folder is read instead of downloaded again; otherwise the document
    // parsed from the download is used.
    envelope.Body.Request =
        QFileInfo(xml).isFile()
            ? seo::ReadDocumentXml(*service, xml)
            : seo::DownloadResource(*service, session.ApiKey(), seo::CurrentDocumentRef(list),
                                    edn::reXML, folder)
                  .Document;
    // With neither option given, the first question throws with its own text and a hint at --yes
    // or --no, so the import stops. Informational texts go to standard error, keeping standard
    // output for the id and number.
    const seo::TImportQuestions questions{
        [answer](const QString &question) {
            if (!answer)
                throw host::Error(question.simplified()
                                  + QStringLiteral(" (odgovorite sa --yes ili --no)"));
            return *answer;
        },
        [](const QString &text) { PrintError(text); }};
    const std::optional<seo::TImportedDocument> imported =
        seo::ImportReceivedDocument(dm, seo::ImportRowOf(list), envelope, questions);
    // An empty result is reported as a cancelled import.
    if (!imported)
        throw host::Error(seo::res::SEO_DOC_IMPORT_CANCELED);
    PrintCells({QString::number(imported->DocumentId), imported->Number});
}

int Run(const QStringList &arguments)
{
    const QCommandLineOption yes(QStringLiteral("yes"),
                                 QStringLiteral("answers yes to the partner questions."));
    const QCommandLineOption no(QStringLiteral("no"),
                                QStringLiteral("answers no to the partner questions."));
    std::optional<bool> answer;
    const auto readOptions = [&](const QCommandLineParser &parser) -> QString {
        // Both options together are refused. With neither, answer stays empty and any question
        // stops the import.
        if (parser.isSet(yes) && parser.isSet(no))
            return QStringLiteral("--yes and --no exclude each other");
        if (parser.isSet(yes) || parser.isSet(no))
            answer = parser.isSet(yes);
        return {};
    };
    return RunOnDocument(
        QStringLiteral("import"), arguments, 1,
        [&](const ModuleSession &session, const QList<qint64> &) { Import(answer, session); },
        {yes, no}, readOptions);
}

} // namespace

TCliCommand ImportCommand()
{
    return {QStringLiteral("import"),
            QStringLiteral("ID [--yes|--no] --user USERID [database and service options]"),
            QStringLiteral("imports the received SEO document as a host document (downloading "
                           "its XML when it is not here) and prints the new document's id and "
                           "number; --yes or --no answers the questions about partners"),
            &Run};
}
