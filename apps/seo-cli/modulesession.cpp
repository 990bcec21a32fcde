#include "modulesession.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <QSettings>

namespace {

const QString OptionSocket = QStringLiteral("socket");
const QString OptionServer = QStringLiteral("server");
const QString OptionPort = QStringLiteral("port");
const QString OptionDatabase = QStringLiteral("database");
const QString OptionUser = QStringLiteral("db-user");
const QString OptionPassword = QStringLiteral("db-password");
const QString OptionServiceUrl = QStringLiteral("service-url");
const QString OptionApiKey = QStringLiteral("api-key");

QString Value(const QCommandLineParser &parser, const QString &option, const QSettings &settings,
              const QString &key, const QString &fallback)
{
    return parser.isSet(option) ? parser.value(option) : settings.value(key, fallback).toString();
}

} // namespace

void ModuleSession::AddOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {OptionSocket, QStringLiteral("Unix socket of the database server."), QStringLiteral("path")},
        {OptionServer, QStringLiteral("Database server (default localhost)."), QStringLiteral("name")},
        {OptionPort, QStringLiteral("Database server port (default 3306)."), QStringLiteral("port")},
        {OptionDatabase, QStringLiteral("Database name (default seo)."), QStringLiteral("name")},
        {OptionUser, QStringLiteral("Database user (default root)."), QStringLiteral("name")},
        {OptionPassword, QStringLiteral("Database password."), QStringLiteral("password")},
        {OptionServiceUrl, QStringLiteral("Address of the despatch-note service."),
         QStringLiteral("url")},
        {OptionApiKey, QStringLiteral("The service key (default: the stored one)."),
         QStringLiteral("key")},
    });
}

ModuleSession::ModuleSession(const QCommandLineParser &parser)
{
    const QSettings settings(seo::TSEODM::LocalSettingsFile(), QSettings::IniFormat);
    host::ConnectionSettings connection;
    connection.Socket = Value(parser, OptionSocket, settings, QStringLiteral("Database/Socket"), {});
    connection.HostName = Value(parser, OptionServer, settings, QStringLiteral("Database/Server"),
                                connection.HostName);
    connection.Port = Value(parser, OptionPort, settings, QStringLiteral("Database/Port"),
                            QString::number(connection.Port))
                          .toInt();
    connection.Database = Value(parser, OptionDatabase, settings, QStringLiteral("Database/Name"),
                                connection.Database);
    connection.UserName = Value(parser, OptionUser, settings, QStringLiteral("Database/User"),
                                connection.UserName);
    connection.Password = Value(parser, OptionPassword, settings,
                                QStringLiteral("Database/Password"), {});

    m_security = std::make_unique<host::SecurityService>(connection);
    m_console = std::make_shared<host::HostConsole>();
    m_console->Register(host::ISecurityService::IID, m_security.get());
    seo::SetGlobalConsole(m_console);
    m_security->Prepare();
    seo::TSEODM &dm = *seo::SEODM();
    dm.SetZConnection(m_security->Connection());
    dm.LoadOptions();
    m_apiKey = parser.isSet(OptionApiKey) ? parser.value(OptionApiKey) : dm.ApiKey();
    m_serviceSettings = dm.ServiceSettings();
    if (parser.isSet(OptionServiceUrl))
        m_serviceSettings.BaseUrl = parser.value(OptionServiceUrl);
}

QString ModuleSession::ConnectionName() const
{
    return m_security->Connection().connectionName();
}
