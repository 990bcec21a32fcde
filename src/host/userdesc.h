#pragma once

#include <QString>

namespace host {

// The logged-in user as the security service describes it.
struct TUserDesc {
    qint64 Id = 0;
    QString FirstName;
    QString LastName;
};

} // namespace host
