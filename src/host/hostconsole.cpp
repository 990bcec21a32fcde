/*
 * Keeps services by interface identifier; registering an identifier again replaces its service,
 * and an unknown one yields null and false.
 */
#include "hostconsole.h"

namespace host {

void HostConsole::Register(const QUuid &iid, IHostService *service)
{
    m_services.insert(iid, service);
}

bool HostConsole::QueryService(const QUuid &iid, IHostService *&service) const
{
    service = m_services.value(iid, nullptr);
    return service != nullptr;
}

} // namespace host
