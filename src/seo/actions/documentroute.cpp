#include "documentroute.h"

#include <seo/domain/resourcestrings.h>

#include <host/error.h>

namespace seo {

edn::TRole RoleOf(const QVariant &seodirection)
{
    bool isNumber = false;
    const int direction = seodirection.toInt(&isNumber);
    if (!seodirection.isNull() && isNumber) {
        switch (direction) {
        case -1:
            return edn::roSupplier;
        case 0:
            return edn::roCarrier;
        case 1:
            return edn::roCustomer;
        default:
            break;
        }
    }
    throw host::Error(res::SEO_DIRECTION_NOT_RECOGNISED);
}

edn::TModel ModelOf(const QString &type)
{
    if (type == QLatin1String("W"))
        return edn::moDespatchAdvices;
    if (type == QLatin1String("J"))
        return edn::moReceiptAdvices;
    throw host::Error(res::SEO_DOCUMENT_TYPE_NOT_RECOGNISED);
}

} // namespace seo
