#pragma once

#include "ihostservice.h"
#include "userdesc.h"

#include <QSqlDatabase>
#include <QUuid>

namespace host {

// The host's security service: the shared database connection and the logged-in user.
class ISecurityService : public IHostService {
public:
    static inline const QUuid IID{"{3495C3AC-F17F-440C-8571-96AAA091CAF2}"};

    // The host's connection; usable on the user-interface thread only.
    virtual QSqlDatabase Connection() const = 0;
    // Makes sure the connection is open; raises host::Error naming server and reason.
    virtual void Prepare() = 0;
    virtual bool GetCurrentUser(TUserDesc &user) const = 0;
};

} // namespace host
