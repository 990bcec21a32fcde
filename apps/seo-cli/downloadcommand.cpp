/*
 * Implements the download subcommand. Run takes the kind word out of the arguments and passes the
 * rest to RunOnDocument, which calls Download with a started session. Download uses the list's
 * current row, fetches the file through the service into the folder for that kind, and prints its
 * path. For the XML it also stores the parsed details in the row and prints them. With --open it
 * then starts xdg-open on the saved file.
 */
#include "downloadcommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "runondocument.h"

#include <seo/actions/xmldetailsdownload.h>
#include <seo/actions/resourcedownload.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>

#include <QCommandLineParser>
#include <QDir>
#include <QProcess>

#include <optional>

namespace {

// The kind words the command accepts, searched in this order; the first one found after the id
// decides the kind.
const std::pair<const char *, edn::TResourceType> Kinds[] = {
    {"xml", edn::reXML}, {"signature", edn::reSignature}, {"pdf", edn::rePDF}};

void Download(edn::TResourceType kind, bool open, const ModuleSession &session)
{
    seo::TSEODM &dm = *seo::SEODM();
    // The document is the current row of the list data set, not an id passed in.
    const seo::TDocumentRef document = seo::CurrentDocumentRef(*dm.SeoDocumentZQ);
    const auto service = seo::MakeService(session.ServiceSettings());
    const QString folder = dm.GetFilesDir(seo::ResourceFolder(kind));
    QString path;
    if (kind == edn::reXML) {
        const seo::TDownloadedXml xml =
            seo::DownloadXmlWithDetails(*service, session.ApiKey(), document, folder);
        path = xml.Resource.Path;
        // Kept in the row, as the detail form and "XML datoteke" keep it.
        dm.StoreDocumentDetails(document.SeoDocumentId, xml.Details);
        const seo::TDocumentDetails &details = xml.Details;
        PrintLine(QDir::toNativeSeparators(path));
        PrintLine(QStringLiteral("Partner: ") + details.Partner);
        PrintLine(QStringLiteral("Datum izdavanja: ")
                  + details.IssueDate.toString(QStringLiteral("dd.MM.yyyy")));
        PrintLine(QStringLiteral("Adresa otpreme: ") + details.DespatchAddress);
        PrintLine(QStringLiteral("Adresa odredišta: ") + details.DeliveryAddress);
    } else {
        path = seo::DownloadResource(*service, session.ApiKey(), document, kind, folder).Path;
        PrintLine(QDir::toNativeSeparators(path));
    }
    // Opening only starts the program detached. If it cannot be started, the error comes after the
    // file is already saved and its path printed.
    if (open && !QProcess::startDetached(QStringLiteral("xdg-open"), {path}))
        throw host::Error(QStringLiteral("Datoteka %1 je preuzeta, ali ne može da se otvori: "
                                         "nema programa koji otvara datoteke (xdg-open).")
                              .arg(QDir::toNativeSeparators(path)));
}

int Run(const QStringList &arguments)
{
    QStringList rest = arguments;
    std::optional<edn::TResourceType> kind;
    for (const auto &[word, resource] : Kinds) {
        const qsizetype at = rest.indexOf(QLatin1String(word));
        // Position 0 is the id, so a kind word there does not count. For example, "5 pdf --open"
        // finds pdf at 1 and leaves "5 --open", while "pdf" alone finds no kind and ends with the
        // usage status.
        if (at > 0) {
            kind = resource;
            rest.removeAt(at);
            break;
        }
    }
    if (!kind) {
        PrintError(QStringLiteral("download ID xml|signature|pdf: the kind of file follows the id"));
        return ExitUsage;
    }
    const QCommandLineOption openOption(QStringLiteral("open"),
                                        QStringLiteral("opens the downloaded file."));
    bool open = false;
    // Records whether --open was set once the options are parsed, and returns an empty text, which
    // means no refusal.
    const auto readOptions = [&](const QCommandLineParser &parser) -> QString {
        open = parser.isSet(openOption);
        return {};
    };
    // One positional id is expected. The ids list is ignored because Download reads the current
    // row.
    return RunOnDocument(
        QStringLiteral("download"), rest, 1,
        [&](const ModuleSession &session, const QList<qint64> &) { Download(*kind, open, session); },
        {openOption}, readOptions);
}

} // namespace

TCliCommand DownloadCommand()
{
    return {QStringLiteral("download"),
            QStringLiteral("ID xml|signature|pdf [--open] [database and service options]"),
            QStringLiteral("downloads the SEO document's signed XML, signature or PDF into its "
                           "folder and prints the file's path (for the XML also the partner, "
                           "date and addresses it gives)"),
            &Run};
}
