#pragma once

#include "edispatchnote/enums.h"

#include <QChar>

namespace seo {

// Converts shipment methods to and from the one-letter codes and the numbers of despatch
// documents: seller "s" 1, carrier "t" 2, recipient "p" 3, personal pickup "l" 4, personal
// delivery "d" 5.
class TShipmentMethodTypeHelper {
public:
    // Lower-case letters only; raises host::Error for any other character.
    static edn::TShipmentMethodType FromChar(QChar c);
    // A carriage return (code 13) for a value outside the enumeration.
    static QChar ToChar(edn::TShipmentMethodType method);
    // 1 to 5; raises host::Error for any other number.
    static edn::TShipmentMethodType FromInteger(int n);
    // 0 for a value outside the enumeration.
    static int ToInteger(edn::TShipmentMethodType method);
};

} // namespace seo
