#pragma once

#include "edispatchnote/enums.h"

#include <QChar>

namespace seo {

// What the module needs to know of a shipment method: the one-letter code the host keeps
// (seller "s", carrier "t", recipient "p", personal pickup "l", personal delivery "d") and
// whether the document's stages name a carrier.
class TShipmentMethodTypeHelper {
public:
    // A carriage return (code 13) for a value outside the enumeration.
    static QChar ToChar(edn::TShipmentMethodType method);
    // The seller, a carrier or the recipient carries the goods, and each stage names who; the
    // personal pickup and delivery name none.
    static bool NamesCarrier(edn::TShipmentMethodType method);
};

} // namespace seo
