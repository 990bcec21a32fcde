#pragma once

#include "ihostservice.h"
#include "partnerdesc.h"

#include <QUuid>

namespace host {

// The host's partner service: a picker over the partner register.
class IPartnerService : public IHostService {
public:
    static inline const QUuid IID{"{4C48317F-19A9-439E-BC43-E5F13DB4962C}"};

    // False when the user cancels the picker.
    virtual bool PickPartner(TPartnerDesc &partner) = 0;
};

} // namespace host
