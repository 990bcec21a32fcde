#pragma once

#include <QString>

namespace seo {

// Which service the module talks to: production, the demonstration environment, or an address
// of the company's own choosing (a local sandbox, a proxy). A key belongs to one of them.
enum class TServiceEnvironment { Production, Demo, Own };

// The name kept in the settings ("Production", "Demo", "Own").
QString EnvironmentName(TServiceEnvironment environment);
// The environment a settings name stands for; Demo for anything else.
TServiceEnvironment EnvironmentFromName(const QString &name);
// What a user reads: "Produkcija", "Demo", "Sopstvena adresa".
QString EnvironmentCaption(TServiceEnvironment environment);
// The address of an environment; ownUrl for Own.
QString EnvironmentUrl(TServiceEnvironment environment, const QString &ownUrl);
// True when both addresses name the same service: scheme and host in any case, the default
// port written or not, a final "/" or not.
bool SameServiceUrl(const QString &a, const QString &b);
// True for an address a service can have: http or https, a server name, nothing else before it.
bool IsServiceUrl(const QString &text);

} // namespace seo
