/*
 * Servers splits HostName on commas and peels a port off each entry; ServerText names either the
 * socket or those servers, together with the database.
 */
#include "connectionsettings.h"

#include <QStringList>

namespace host {

QList<QPair<QString, int>> ConnectionSettings::Servers() const
{
    QList<QPair<QString, int>> servers;
    for (const QString &entry : HostName.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Entries of blanks alone trim to empty and are dropped below.
        const QString server = entry.trimmed();
        const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
        bool isPort = false;
        // "db1:3307" gives ("db1", 3307) and "db2" gives ("db2", Port); "fe80::1" keeps Port,
        // since what precedes its last colon holds a colon too.
        const int port = colon < 0 ? 0 : server.mid(colon + 1).toInt(&isPort);
        // An IPv6 address without a port has colons of its own.
        if (isPort && port > 0 && !server.left(colon).contains(QLatin1Char(':')))
            servers.append({server.left(colon), port});
        else if (!server.isEmpty())
            servers.append({server, Port});
    }
    return servers;
}

QString ConnectionSettings::ServerText() const
{
    QStringList servers;
    for (const auto &[name, port] : Servers())
        servers << QStringLiteral("%1:%2").arg(name).arg(port);
    const QString server = Socket.isEmpty() ? servers.join(QStringLiteral(", ")) : Socket;
    return QStringLiteral("„%1“ na %2").arg(Database, server);
}

} // namespace host
