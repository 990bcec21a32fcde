/*
 * Builds the status log's one-line text for a document of the bulk XML download.
 */
#include "xmlfilestatus.h"

#include <seo/domain/resourcestrings.h>

namespace seo {

QString TXMLFileStatus::LogText() const
{
    // An empty number falls back to the service identifier.
    const QString name = Document.Number.isEmpty() ? Document.SeoId : Document.Number;
    if (Ok())
        return res::SEO_XML_FILE_DOWNLOAD_SUCCESS_MSG_FMT.arg(name);
    QString error = Error;
    // Multi-line errors are flattened so each document keeps one log line.
    error.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return QStringLiteral("%1: %2").arg(name, error);
}

} // namespace seo
