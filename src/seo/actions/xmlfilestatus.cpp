#include "xmlfilestatus.h"

#include <seo/domain/resourcestrings.h>

namespace seo {

QString TXMLFileStatus::LogText() const
{
    if (Ok())
        return res::SEO_XML_FILE_DOWNLOAD_SUCCESS_MSG_FMT.arg(Document.SeoId);
    QString error = Error;
    error.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return QStringLiteral("%1: %2").arg(Document.SeoId, error);
}

} // namespace seo
