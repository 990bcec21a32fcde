#pragma once

#include <QString>

namespace host {

// Where the host's database is: a Unix socket, or a server name and port.
struct ConnectionSettings {
    QString Socket;
    QString HostName = QStringLiteral("localhost");
    int Port = 3306;
    QString Database = QStringLiteral("seo");
    QString UserName = QStringLiteral("root");
    QString Password;

    // How the server is named to the user: the socket or host:port, and the database.
    QString ServerText() const;
};

} // namespace host
