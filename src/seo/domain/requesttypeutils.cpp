/*
 * Maps each request type to the one-letter document type stored with a document. An application
 * response, or any value outside the enumeration, gives an empty string.
 */
#include "seo/domain/requesttypeutils.h"


namespace seo {

QString TRequestTypeUtils::ToDocType(edn::TRequestType requestType)
{
    switch (requestType) {
    case edn::rtDespatchAdvice:
        return QStringLiteral("W");
    case edn::rtReceiptAdvice:
        return QStringLiteral("J");
    case edn::rtInvoice:
        return QStringLiteral("R");
    case edn::rtCreditNote:
        return QStringLiteral("Z");
    case edn::rtApplicationResponse:
        break;
    }
    return {};
}

} // namespace seo
