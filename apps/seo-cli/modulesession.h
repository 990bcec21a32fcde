#pragma once

#include <seo/store/headlessmodule.h>

#include <host/documentservice.h>

#include <edispatchnote/servicesettings.h>

#include <QCommandLineParser>
#include <QStringList>

#include <memory>

// The module loaded without a window, on the company's database, as the headless commands
// need it. Database and service come from the module's settings (the sections "Database" and
// "SEO" of seo-cli's settings file, and the database's own settings store), and the command
// line overrides them. The host user a command works for (--user, else "Session/User" of the
// settings file) is logged in, so that what the module stamps on a document names them.
class ModuleSession {
public:
    // Adds the options the session understands to a command's parser.
    static void AddOptions(QCommandLineParser &parser);
    // Parses a command's arguments (after its name) with parser, and checks the values of the
    // session's options; false for wrong arguments, the reason of a wrong value printed.
    static bool Parse(QCommandLineParser &parser, const QString &command,
                      const QStringList &arguments);
    // Connects to the database, logs the user in and reads the module's settings; raises
    // host::Error, also for a user the host does not know.
    explicit ModuleSession(const QCommandLineParser &parser);
    // The same, or null when the session cannot start, after printing why.
    static std::unique_ptr<ModuleSession> Start(const QCommandLineParser &parser);
    ModuleSession(const ModuleSession &) = delete;
    ModuleSession &operator=(const ModuleSession &) = delete;

    // The key for the service the command talks to: --api-key or SEO_API_KEY, else the stored
    // one when it was saved for that service. Raises host::Error when the only key there is
    // belongs to another service.
    QString ApiKey() const;
    edn::TServiceSettings ServiceSettings() const { return m_serviceSettings; }
    QString ConnectionName() const;
    // Raises host::Error when no user is logged in: a command that changes a document needs one.
    void RequireUser() const;

private:
    std::unique_ptr<seo::THeadlessModule> m_module;
    // Numbers the host documents an import makes, on the module's connection; let go before
    // the module closes that connection.
    std::unique_ptr<host::DocumentService> m_documents;
    QString m_apiKey;
    // Why there is no key for the service, when a stored key belongs to another.
    QString m_apiKeyRefusal;
    edn::TServiceSettings m_serviceSettings;
};
