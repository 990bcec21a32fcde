/*
 * Decides whether a stored identifier may go into a local file name, and names the three
 * downloaded resource files after that identifier.
 */
#include "localfilenames.h"

#include "resourcestrings.h"

#include <host/error.h>

#include <QRegularExpression>

namespace seo {

bool IsPlainFileId(const QString &id)
{
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9_.-]*$)"));
    // The pattern alone still allows "a..b", so this separate check refuses any "..".
    return plain.match(id).hasMatch() && !id.contains(QStringLiteral(".."));
}

QString ResourceFileName(const QString &seoId, edn::TResourceType kind)
{
    switch (kind) {
    case edn::reXML:
        return seoId + QStringLiteral(".xml");
    case edn::reSignature:
        return seoId + QStringLiteral("_signature.xml");
    case edn::rePDF:
        return seoId + QStringLiteral(".pdf");
    default:
        throw host::Error(res::SEO_UNKNOWN_RESOURCE_TYPE);
    }
}

} // namespace seo
