#pragma once

#include <QString>

namespace edn {
struct TBusinessMessage;
}

namespace seo {

// A message of the service as one line the user reads, the same wherever it is shown (a refused
// request, the messages of a failed one): its codes, its severity, what it says and where in
// the document, e.g. "XmlInvalid TYPE-CODE-02 (Error): Tip otpremnice nije ispravan. —
// /DespatchAdvice/cbc:ID". Parts the service left empty are left out with their punctuation.
QString BusinessMessageLine(const edn::TBusinessMessage &message);

} // namespace seo
