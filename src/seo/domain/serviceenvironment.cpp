/*
 * Maps the three service environments to their stored names, shown captions and base URLs, and
 * checks and compares URLs typed for the own environment. EnvironmentName and EnvironmentFromName
 * round-trip a stored setting, falling back to Demo on anything unknown.
 */
#include "serviceenvironment.h"

#include <edispatchnote/servicesettings.h>

#include <QUrl>

namespace seo {

QString EnvironmentName(TServiceEnvironment environment)
{
    switch (environment) {
    case TServiceEnvironment::Production: return QStringLiteral("Production");
    case TServiceEnvironment::Demo: return QStringLiteral("Demo");
    case TServiceEnvironment::Own: return QStringLiteral("Own");
    }
    // Reached only for a value outside the three enumerators, such as one cast from a stored int.
    return QStringLiteral("Demo");
}

TServiceEnvironment EnvironmentFromName(const QString &name)
{
    for (const TServiceEnvironment environment :
         {TServiceEnvironment::Production, TServiceEnvironment::Demo, TServiceEnvironment::Own}) {
        // The match ignores case, so "production" and "PRODUCTION" both give Production. An empty
        // or misspelt name gives Demo.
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
    // The own URL is returned as given, with no check here.
    case TServiceEnvironment::Own: return ownUrl;
    }
    return edn::DemoBaseUrl;
}

bool IsServiceUrl(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool SameServiceUrl(const QString &a, const QString &b)
{
    const auto normal = [](const QString &text) {
        QUrl url(text.trimmed());
        if (!url.isValid() || url.host().isEmpty())
            return QString();
        const QString scheme = url.scheme().toLower();
        if (url.port() == (scheme == QLatin1String("https") ? 443 : 80))
            url.setPort(-1);
        QString path = url.path();
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        url.setPath(path);
        return url.adjusted(QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
    };
    const QString left = normal(a);
    return !left.isEmpty() && left == normal(b);
}

} // namespace seo
