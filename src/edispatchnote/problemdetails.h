#pragma once

#include "edispatchnote/businessmessage.h"

#include <QString>

namespace edn {

// Why a call failed: the service's problem details, or the library's own account of a failure
// that never reached the service. Detail is always a text a user can act on.
// The Type of a failure after which the service may have acted on the call: the call was sent
// whole and its answer never came.
inline const QString kOutcomeUnknownProblemType = QStringLiteral("urn:edispatchnote:outcome-unknown");

struct TProblemDetails {
    QString Type;
    QString Title;
    int Status = 0;
    QString Detail;
    QString Instance;
    TBusinessMessages BusinessMessages;
};

} // namespace edn
