/*
 * Gives the Serbian caption of each identity document type; any value outside the three cases
 * gives an empty string.
 */
#include "seo/domain/identitydocumentutils.h"


namespace seo {

QString TIdentityDocumentUtils::ToString(edn::TIdentityDocumentType type)
{
    switch (type) {
    case edn::idtDrivinLicense:
        return QStringLiteral("Vozačka dozvola");
    case edn::idtIdentityCard:
        return QStringLiteral("Lična karta");
    case edn::idtPassport:
        return QStringLiteral("Pasoš");
    }
    return {};
}

} // namespace seo
