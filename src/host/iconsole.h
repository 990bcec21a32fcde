#pragma once

#include "ihostservice.h"

#include <QUuid>

class QAbstractItemView;

namespace host {

// What the host gives a module: its services by interface identifier, and a place to hand
// the list grid that is on show (so the host's own commands, such as printing, can use it).
class IConsole {
public:
    virtual ~IConsole() = default;

    // True and the service when the host offers the interface.
    virtual bool QueryService(const QUuid &iid, IHostService *&service) const = 0;
    // The grid of the viewer now shown, or nullptr when it is hidden.
    virtual void SetGrid(QAbstractItemView *grid) = 0;

    template <class Service>
    Service *Find() const
    {
        IHostService *service = nullptr;
        return QueryService(Service::IID, service) ? dynamic_cast<Service *>(service) : nullptr;
    }
};

} // namespace host
