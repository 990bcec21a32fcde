/*
 * Runs the module without a window. The security service is registered with a console, the console
 * is made global, and the service is prepared. Its connection is then handed to the data module.
 * The user interaction is registered only when one is given.
 */
#include "headlessmodule.h"

#include "seodm.h"

#include <host/iuserinteraction.h>

namespace seo {

THeadlessModule::THeadlessModule(const host::ConnectionSettings &settings,
                                 host::IUserInteraction *ui, const QString &connectionName)
    : m_security(std::make_unique<host::SecurityService>(settings, connectionName))
    , m_console(std::make_shared<host::HostConsole>())
    , m_module(MakeDataModule)
{
    m_console->Register(host::ISecurityService::IID, m_security.get());
    if (ui)
        m_console->Register(host::IUserInteraction::IID, ui);
    SetGlobalConsole(m_console);
    m_security->Prepare();
    DataModule().SetZConnection(m_security->Connection());
}

TSEODM &THeadlessModule::DataModule()
{
    return *SEODM();
}

} // namespace seo
