#pragma once

#include <QString>

namespace edn {

// Where the service is and how long to wait for it.
struct TServiceSettings {
    // The demonstration environment of the service; production has its own address.
    QString BaseUrl = QStringLiteral("https://api.demoeotpremnica.mfin.gov.rs");
    int ConnectTimeoutMs = 15'000;
    // The whole call, answer included.
    int TotalTimeoutMs = 120'000;
};

} // namespace edn
