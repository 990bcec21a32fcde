#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace host {

// Where the host's database is: a Unix socket, or a server name and port. HostName may name
// several servers, separated by commas, each as name or name:port (Port when it has none): the
// nodes of a cluster, tried in order until one answers.
struct ConnectionSettings {
    QString Socket;
    QString HostName = QStringLiteral("localhost");
    int Port = 3306;
    QString Database = QStringLiteral("seo");
    QString UserName = QStringLiteral("root");
    QString Password;

    // The servers HostName names, in order, each with its port.
    QList<QPair<QString, int>> Servers() const;
    // How the server is named to the user: the socket or host:port, and the database.
    QString ServerText() const;
};

} // namespace host
