/*
 * Builds the context every command runs in. AddOptions and Parse declare and check the database,
 * service and user options. The constructor resolves each setting from the command line, then the
 * local settings file, then the defaults. It starts the headless module, registers a document
 * service, logs in the given user, and reads the service settings and key. Start turns a failure
 * into a printed message and a null pointer, while ApiKey and RequireUser throw only when a
 * command needs what is missing.
 */
#include "modulesession.h"

#include "clioutput.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/error.h>

#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {

const QString OptionSocket = QStringLiteral("socket");
const QString OptionServer = QStringLiteral("server");
const QString OptionPort = QStringLiteral("port");
const QString OptionDatabase = QStringLiteral("database");
const QString OptionDbUser = QStringLiteral("db-user");
const QString OptionPassword = QStringLiteral("db-password");
const QString OptionServiceUrl = QStringLiteral("service-url");
const QString OptionApiKey = QStringLiteral("api-key");
const QString OptionUser = QStringLiteral("user");
// The settings file key for the user id; RequireUser's message also names it.
const QString KeyUser = QStringLiteral("Session/User");

// A set option beats the settings file, and a missing key gives the fallback. For example, with no
// --database and no Database/Name, the connection keeps its default name.
QString Value(const QCommandLineParser &parser, const QString &option, const QSettings &settings,
              const QString &key, const QString &fallback)
{
    return parser.isSet(option) ? parser.value(option) : settings.value(key, fallback).toString();
}

void Warn(const QString &text)
{
    PrintError(QStringLiteral("upozorenje: ") + text);
}

// A secret from the command line (visible to every user of the machine, so it is taken with a
// warning), else from the environment, else from the settings file, which must then be
// readable by its owner alone.
QString Secret(const QCommandLineParser &parser, const QString &option, const char *environment,
               const QSettings *settings, const QString &key)
{
    if (parser.isSet(option)) {
        Warn(QStringLiteral("--%1 mogu da vide drugi korisnici ovog računara (na primer "
                            "naredbom ps); koristite promenljivu %2 ili datoteku podešavanja "
                            "koju čita samo vlasnik.")
                 .arg(option, QLatin1String(environment)));
        return parser.value(option);
    }
    // An environment value loses its surrounding whitespace; values from the command line and the
    // settings file are used as they are.
    if (qEnvironmentVariableIsSet(environment))
        return qEnvironmentVariable(environment).trimmed();
    // A null settings object, as for the API key, means there is no file to fall back on, so the
    // result is empty.
    if (settings == nullptr || !settings->contains(key))
        return {};
    const QFileInfo file(settings->fileName());
    // Any group or other read bit refuses the file's secret. Mode 640 or 644 gives an empty value
    // and a warning, while 600 is accepted.
    if (file.permissions() & (QFile::ReadGroup | QFile::ReadOther)) {
        Warn(QStringLiteral("datoteku %1 mogu da čitaju i drugi korisnici, pa se %2 iz nje ne "
                            "koristi; ograničite je na vlasnika (chmod 600 %1).")
                 .arg(file.filePath(), key));
        return {};
    }
    return settings->value(key).toString();
}

} // namespace

void ModuleSession::AddOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {OptionSocket, QStringLiteral("Unix socket of the database server."), QStringLiteral("path")},
        {OptionServer, QStringLiteral("Database server (default localhost); several, tried in "
                                      "order: name[:port],name[:port]..."),
         QStringLiteral("name")},
        {OptionPort, QStringLiteral("Database server port (default 3306)."), QStringLiteral("port")},
        {OptionDatabase, QStringLiteral("Database name (default seo)."), QStringLiteral("name")},
        {OptionDbUser, QStringLiteral("Database user (default root)."), QStringLiteral("name")},
        {OptionPassword, QStringLiteral("Database password (better: SEO_DB_PASSWORD in the "
                                        "environment; others can read a command line)."),
         QStringLiteral("password")},
        {OptionServiceUrl, QStringLiteral("Address of the despatch-note service."),
         QStringLiteral("url")},
        {OptionApiKey, QStringLiteral("The service key (default: SEO_API_KEY in the "
                                      "environment, else the stored one)."),
         QStringLiteral("key")},
        {OptionUser, QStringLiteral("The host user (id of the user table) that link, unlink "
                                    "and request stamp on the document (default: Session/User "
                                    "of the settings file)."),
         QStringLiteral("id")},
    });
}

bool ModuleSession::Parse(QCommandLineParser &parser, const QString &command,
                          const QStringList &arguments)
{
    // The command name goes first because parse treats the first element as the program name.
    if (!parser.parse(QStringList{command} + arguments)) {
        PrintError(parser.errorText());
        return false;
    }
    if (parser.isSet(OptionPort)) {
        bool isNumber = false;
        const int port = parser.value(OptionPort).toInt(&isNumber);
        // Only a number from 1 to 65535 passes; "0", "70000" or "abc" prints the message and gives
        // the usage status.
        if (!isNumber || port < 1 || port > 65535) {
            PrintError(QStringLiteral("--port %1: port servera baze je ceo broj od 1 do 65535.")
                           .arg(parser.value(OptionPort)));
            return false;
        }
    }
    return true;
}

ModuleSession::ModuleSession(const QCommandLineParser &parser)
{
    const QSettings settings(seo::TSEODM::LocalSettingsFile(), QSettings::IniFormat);
    host::ConnectionSettings connection;
    connection.Socket = Value(parser, OptionSocket, settings, QStringLiteral("Database/Socket"), {});
    // Several servers, "a:3306, b:3306", read unquoted from the settings file are a list.
    const QString servers = settings.value(QStringLiteral("Database/Server"))
                                .toStringList()
                                .join(QLatin1Char(','));
    // The server is --server if given, else the joined list from Database/Server, else the default
    // of ConnectionSettings.
    connection.HostName = parser.isSet(OptionServer) ? parser.value(OptionServer)
                          : servers.isEmpty()       ? connection.HostName
                                                    : servers;
    connection.Port = Value(parser, OptionPort, settings, QStringLiteral("Database/Port"),
                            QString::number(connection.Port))
                          .toInt();
    connection.Database = Value(parser, OptionDatabase, settings, QStringLiteral("Database/Name"),
                                connection.Database);
    connection.UserName = Value(parser, OptionDbUser, settings, QStringLiteral("Database/User"),
                                connection.UserName);
    connection.Password = Secret(parser, OptionPassword, "SEO_DB_PASSWORD", &settings,
                                 QStringLiteral("Database/Password"));

    // The module is started with the resolved connection. The document service shares the security
    // service's connection and is registered on the console under IDocumentService::IID.
    m_module = std::make_unique<seo::THeadlessModule>(connection);
    host::SecurityService &security = m_module->Security();
    m_documents = std::make_unique<host::DocumentService>(security.Connection(), nullptr);
    m_module->Console().Register(host::IDocumentService::IID, m_documents.get());
    // The user id must be a whole number that LogIn accepts. Otherwise the constructor throws, and
    // Start reports that as could not start; without an id nobody is logged in.
    const QString user = Value(parser, OptionUser, settings, KeyUser, {}).trimmed();
    if (!user.isEmpty()) {
        bool isNumber = false;
        const qint64 userId = user.toLongLong(&isNumber);
        if (!isNumber || !security.LogIn(userId))
            throw host::Error(QStringLiteral("Korisnik %1 ne postoji.").arg(user));
    }
    seo::TSEODM &dm = m_module->DataModule();
    // Options are loaded before the service settings are copied from the data module.
    dm.LoadOptions();
    m_serviceSettings = dm.ServiceSettings();
    // --service-url replaces only the base address; the other stored service settings are kept.
    if (parser.isSet(OptionServiceUrl))
        m_serviceSettings.BaseUrl = parser.value(OptionServiceUrl);
    // A key from --api-key or SEO_API_KEY is used as given, and the stored key is not consulted.
    m_apiKey = Secret(parser, OptionApiKey, "SEO_API_KEY", nullptr, {});
    if (!m_apiKey.isEmpty())
        return;
    // A stored key is used only for the address it belongs to. When a stored key exists but not
    // for this address, a refusal is recorded instead of failing here, so commands that never ask
    // for the key still run.
    m_apiKey = dm.ApiKeyFor(m_serviceSettings.BaseUrl);
    if (m_apiKey.isEmpty() && !dm.ApiKey().isEmpty())
        m_apiKeyRefusal = QStringLiteral("Sačuvani API ključ važi samo za servis %1 i ne šalje se "
                                         "na adresu %2; ključ za tu adresu navedite promenljivom "
                                         "SEO_API_KEY.")
                              .arg(dm.ApiKeyServiceText(), m_serviceSettings.BaseUrl);
}

QString ModuleSession::ApiKey() const
{
    // The recorded refusal surfaces only when a command actually asks for the key.
    if (!m_apiKeyRefusal.isEmpty())
        throw host::Error(m_apiKeyRefusal);
    return m_apiKey;
}

QString ModuleSession::ConnectionName() const
{
    // The name of the module's database connection; fetch-changes passes it to ChangeFetcher.
    return m_module->Security().Connection().connectionName();
}

void ModuleSession::RequireUser() const
{
    host::TUserDesc user;
    // Fails when no user was logged in, that is, when neither --user nor Session/User gave one.
    if (!m_module->Security().GetCurrentUser(user))
        throw host::Error(QStringLiteral("Izmena dokumenta beleži korisnika koji ju je napravio: "
                                         "navedite njegov id opcijom --user ili ključem %1 "
                                         "datoteke podešavanja.")
                              .arg(KeyUser));
}

std::unique_ptr<ModuleSession> ModuleSession::Start(const QCommandLineParser &parser)
{
    try {
        // Any host::Error from the constructor is printed, and the null result tells the caller to
        // exit with ExitNoStart.
        return std::make_unique<ModuleSession>(parser);
    } catch (const host::Error &error) {
        PrintError(error.Text());
        return nullptr;
    }
}
