#include "seo/domain/requesttypeutils.h"

#include "host/error.h"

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

edn::TRequestType TRequestTypeUtils::FromDocType(const QString &docType)
{
    if (docType == QLatin1String("W"))
        return edn::rtDespatchAdvice;
    if (docType == QLatin1String("J"))
        return edn::rtReceiptAdvice;
    if (docType == QLatin1String("R"))
        return edn::rtInvoice;
    if (docType == QLatin1String("Z"))
        return edn::rtCreditNote;
    throw host::Error(QStringLiteral("Unknown TRequestType value: %1").arg(docType));
}

} // namespace seo
