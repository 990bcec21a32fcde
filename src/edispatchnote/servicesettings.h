#pragma once

#include <QString>

namespace edn {

// Where the service is and how long to wait for it.
struct TServiceSettings {
    // The demonstration environment of the service; production has its own address.
    QString BaseUrl = QStringLiteral("https://api.demoeotpremnica.mfin.gov.rs");
    int ConnectTimeoutMs = 10'000;
    // A call gives up when nothing arrives for this long; a large download that keeps
    // arriving may take as long as it needs.
    int SilenceTimeoutMs = 30'000;
};

} // namespace edn
