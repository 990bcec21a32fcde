/*
 * Reads a downloaded signed XML through the service and lists the files and links its additional
 * document references carry.
 */
#include "documentxml.h"

#include <seo/domain/resourcestrings.h>

#include <edispatchnote/iedispatchnote.h>
#include <host/error.h>

#include <QUrl>

namespace seo {

edn::TRequest ReadDocumentXml(edn::IEDispatchNote &service, const QString &xmlPath,
                              const QString &embeddedFolder)
{
    edn::TEnvelope envelope;
    // The folder is passed to ParseXML as an extra reference whose file URL names it; without a
    // folder, no reference is added.
    if (!embeddedFolder.isEmpty()) {
        edn::TAdditionalDocumentReference where;
        where.Attachment.FileUri = QUrl::fromLocalFile(embeddedFolder).toString();
        envelope.Body.Request.AdditionalDocumentReferences.append(where);
    }
    edn::TProblemDetails problem;
    if (!service.ParseXML(xmlPath, envelope, problem)) {
        // The reader's detail, when there is one, follows the fixed message after a CRLF.
        throw host::Error(problem.Detail.isEmpty()
                              ? res::PHARSING_XML_ERR
                              : res::PHARSING_XML_ERR + QStringLiteral("\r\n") + problem.Detail);
    }
    // Only the request part of the envelope is returned, moved out rather than copied.
    return std::move(envelope.Body.Request);
}

QStringList EmbeddedFilePaths(const edn::TRequest &request)
{
    QStringList paths;
    for (const edn::TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
        const QUrl url(reference.Attachment.FileUri);
        // References that are not local-file URLs, such as web links or empty ones, are skipped; a
        // path repeated by several references is listed once.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
}

QStringList ExternalLinks(const edn::TRequest &request)
{
    QStringList links;
    for (const edn::TAdditionalDocumentReference &reference : request.AdditionalDocumentReferences) {
        // Links are trimmed, and a link made only of spaces counts as empty.
        const QString link = reference.Attachment.ExternalReferenceUri.trimmed();
        if (!link.isEmpty())
            links.append(link);
    }
    return links;
}

} // namespace seo
