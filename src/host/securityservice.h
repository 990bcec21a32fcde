#pragma once

#include "connectionsettings.h"

#include "isecurityservice.h"

namespace host {

// The host's security service: opens the shared connection and knows who logged in.
class SecurityService : public ISecurityService {
public:
    // connectionName names the Qt connection this service opens and owns.
    explicit SecurityService(ConnectionSettings settings,
                             QString connectionName = QStringLiteral("host"));
    ~SecurityService() override;

    QSqlDatabase Connection() const override;
    void Prepare() override;
    bool GetCurrentUser(TUserDesc &user) const override;

    // Reads the user from the "user" table; false when there is no such user.
    bool LogIn(qint64 userId);
    // Whether the last failed Prepare was the server refusing the user or password.
    bool AccessDenied() const { return m_accessDenied; }

private:
    ConnectionSettings m_settings;
    QString m_connectionName;
    TUserDesc m_user;
    bool m_loggedIn = false;
    bool m_accessDenied = false;
};

} // namespace host
