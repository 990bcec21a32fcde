#include "downloadcommand.h"

#include "clioutput.h"
#include "modulesession.h"
#include "runondocument.h"

#include <seo/actions/documentdetails.h>
#include <seo/actions/documentroute.h>
#include <seo/actions/documentxml.h>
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

const std::pair<const char *, edn::TResourceType> Kinds[] = {
    {"xml", edn::reXML}, {"signature", edn::reSignature}, {"pdf", edn::rePDF}};

void Download(edn::TResourceType kind, bool open, const ModuleSession &session)
{
    const seo::SqlDataSet &list = *seo::SEODM()->SeoDocumentZQ;
    const QVariant direction = list.Value(QStringLiteral("seodirection"));
    const QString type = list.Value(QStringLiteral("type")).toString();
    const auto service = seo::MakeService(session.ServiceSettings());
    const QString path = seo::DownloadResource(
        *service, session.ApiKey(), direction, type, list.Value(QStringLiteral("seoid")).toString(),
        kind, seo::SEODM()->GetFilesDir(seo::ResourceFolder(kind)));
    PrintLine(QDir::toNativeSeparators(path));
    if (kind == edn::reXML) {
        // The file is there whether or not it reads; what does not read is said, not hidden.
        try {
            const seo::TDocumentDetails details = seo::DocumentDetailsOf(
                seo::ReadDocumentXml(*service, path), seo::ModelOf(type),
                                            seo::RoleOf(direction));
            PrintLine(QStringLiteral("Partner: ") + details.Partner);
            PrintLine(QStringLiteral("Datum izdavanja: ")
                      + details.IssueDate.toString(QStringLiteral("dd.MM.yyyy")));
            PrintLine(QStringLiteral("Adresa otpreme: ") + details.DespatchAddress);
            PrintLine(QStringLiteral("Adresa odredišta: ") + details.DeliveryAddress);
        } catch (const host::Error &error) {
            PrintError(error.Text());
        }
    }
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
    const auto readOptions = [&](const QCommandLineParser &parser) -> QString {
        open = parser.isSet(openOption);
        return {};
    };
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
