#pragma once

#include <seo/module/modulescope.h>

#include <host/connectionsettings.h>
#include <host/hostconsole.h>
#include <host/securityservice.h>

#include <memory>

namespace host {
class IUserInteraction;
}

namespace seo {

class TSEODM;

// The module run without a host's window, as seo-cli and the benchmarks run it: the host's
// security service on a connection of its own, a console that offers it (and a user
// interaction, where one is given), the module's objects, and the data module working on that
// connection. Everything is let go in the reverse order, also when the set-up fails half way.
class THeadlessModule {
public:
    // Connects (raises host::Error when the database cannot be reached).
    explicit THeadlessModule(const host::ConnectionSettings &settings,
                             host::IUserInteraction *ui = nullptr,
                             const QString &connectionName = QStringLiteral("host"));
    THeadlessModule(const THeadlessModule &) = delete;
    THeadlessModule &operator=(const THeadlessModule &) = delete;

    host::SecurityService &Security() { return *m_security; }
    const host::SecurityService &Security() const { return *m_security; }
    // For services the program offers besides (a document service, ...).
    host::HostConsole &Console() { return *m_console; }
    TSEODM &DataModule();

private:
    std::unique_ptr<host::SecurityService> m_security;
    std::shared_ptr<host::HostConsole> m_console;
    ModuleScope m_module;
};

} // namespace seo
