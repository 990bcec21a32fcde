#include "connectionsettings.h"

namespace host {

QString ConnectionSettings::ServerText() const
{
    const QString server = Socket.isEmpty() ? QStringLiteral("%1:%2").arg(HostName).arg(Port)
                                            : Socket;
    return QStringLiteral("„%1“ na %2").arg(Database, server);
}

} // namespace host
