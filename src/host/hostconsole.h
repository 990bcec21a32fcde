#pragma once

#include "iconsole.h"

#include <QHash>

namespace host {

// The host's console: the services it offers by interface identifier, and the grid on show.
class HostConsole : public IConsole {
public:
    // The console does not own the services; they live as long as the host's main function.
    void Register(const QUuid &iid, IHostService *service);

    bool QueryService(const QUuid &iid, IHostService *&service) const override;
    void SetGrid(QAbstractItemView *grid) override { m_grid = grid; }
    QAbstractItemView *Grid() const { return m_grid; }

private:
    QHash<QUuid, IHostService *> m_services;
    QAbstractItemView *m_grid = nullptr;
};

} // namespace host
