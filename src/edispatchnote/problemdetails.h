#pragma once

#include "edispatchnote/businessmessage.h"

#include <QString>

namespace edn {

// Why a call failed: the service's problem details, or the library's own account of a failure
// that never reached the service. Detail is always a text a user can act on.
struct TProblemDetails {
    QString Type;
    QString Title;
    int Status = 0;
    QString Detail;
    QString Instance;
    TBusinessMessages BusinessMessages;
};

} // namespace edn
