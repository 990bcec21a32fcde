#pragma once

#include <QString>

namespace edn {

// The service's two environments: the demonstration one, for trying things out with a
// demonstration key, and production, where documents are real.
inline const QString DemoBaseUrl = QStringLiteral("https://api.demoeotpremnica.mfin.gov.rs");
inline const QString ProductionBaseUrl = QStringLiteral("https://api.eotpremnica.mfin.gov.rs");

// Where the service is and how long to wait for it.
struct TServiceSettings {
    QString BaseUrl = DemoBaseUrl;
    int ConnectTimeoutMs = 10'000;
    // A call gives up when nothing arrives for this long; a large download that keeps
    // arriving may take as long as it needs.
    int SilenceTimeoutMs = 30'000;
};

} // namespace edn
