#pragma once

#include "edispatchnote/enums.h"

#include <QString>

namespace seo {

// Converts advice type codes to and from their text in despatch documents ("Int", "Ext").
class TAdviceTypeCodeUtils {
public:
    // "Int" or "Ext"; empty for a value outside the enumeration.
    static QString ToString(edn::TAdviceTypeCode code);
    // Ignores surrounding white space and the case of ASCII letters; raises host::Error
    // naming the text as given for anything else.
    static edn::TAdviceTypeCode FromString(const QString &text);
};

} // namespace seo
