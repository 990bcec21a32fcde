#pragma once

#include "edispatchnote/enums.h"

#include <QString>

namespace seo {

// Converts request types to and from the one-letter document type stored with a document.
class TRequestTypeUtils {
public:
    // "W", "J", "R" or "Z"; empty for an application response, which has no document type.
    static QString ToDocType(edn::TRequestType requestType);
};

} // namespace seo
