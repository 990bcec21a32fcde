#include "serviceenvironment.h"

#include <edispatchnote/servicesettings.h>

namespace seo {

QString EnvironmentName(TServiceEnvironment environment)
{
    switch (environment) {
    case TServiceEnvironment::Production: return QStringLiteral("Production");
    case TServiceEnvironment::Demo: return QStringLiteral("Demo");
    case TServiceEnvironment::Own: return QStringLiteral("Own");
    }
    return QStringLiteral("Demo");
}

TServiceEnvironment EnvironmentFromName(const QString &name)
{
    for (const TServiceEnvironment environment :
         {TServiceEnvironment::Production, TServiceEnvironment::Demo, TServiceEnvironment::Own}) {
        if (name.compare(EnvironmentName(environment), Qt::CaseInsensitive) == 0)
            return environment;
    }
    return TServiceEnvironment::Demo;
}

QString EnvironmentCaption(TServiceEnvironment environment)
{
    switch (environment) {
    case TServiceEnvironment::Production: return QStringLiteral("Produkcija");
    case TServiceEnvironment::Demo: return QStringLiteral("Demo");
    case TServiceEnvironment::Own: return QStringLiteral("Sopstvena adresa");
    }
    return {};
}

QString EnvironmentUrl(TServiceEnvironment environment, const QString &ownUrl)
{
    switch (environment) {
    case TServiceEnvironment::Production: return edn::ProductionBaseUrl;
    case TServiceEnvironment::Demo: return edn::DemoBaseUrl;
    case TServiceEnvironment::Own: return ownUrl;
    }
    return edn::DemoBaseUrl;
}

} // namespace seo
