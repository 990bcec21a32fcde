#pragma once

#include "edispatchnote/enums.h"

#include <QString>

namespace seo {

// Converts a driver's identity document type to and from its Serbian name in documents.
class TIdentityDocumentUtils {
public:
    // "Vozačka dozvola", "Lična karta" or "Pasoš"; empty for a value outside the enumeration.
    static QString ToString(edn::TIdentityDocumentType type);
};

} // namespace seo
