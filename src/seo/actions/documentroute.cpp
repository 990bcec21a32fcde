/*
 * Maps a document's direction and type to the role and model the service is asked with, raising
 * for anything unrecognised.
 */
#include "documentroute.h"

#include <seo/domain/companyside.h>
#include <seo/domain/resourcestrings.h>

#include <host/error.h>

namespace seo {

edn::TRole RoleOf(const QVariant &seodirection)
{
    const TCompanySide *side = CompanySideOf(seodirection);
    if (!side)
        throw host::Error(res::SEO_DIRECTION_NOT_RECOGNISED);
    return side->Role;
}

edn::TModel ModelOf(const QString &type)
{
    // The match is exact and case-sensitive, so "w" raises.
    if (type == QLatin1String("W"))
        return edn::moDespatchAdvices;
    if (type == QLatin1String("J"))
        return edn::moReceiptAdvices;
    throw host::Error(res::SEO_DOCUMENT_TYPE_NOT_RECOGNISED);
}

} // namespace seo
