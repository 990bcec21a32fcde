#pragma once

#include "ipartnerservice.h"

#include <QSqlDatabase>

class QWidget;

namespace host {

// The host's partner service: a picker over the "partner" table.
class PartnerService : public IPartnerService {
public:
    PartnerService(QSqlDatabase connection, QWidget *dialogParent);

    bool PickPartner(TPartnerDesc &partner) override;

private:
    QSqlDatabase m_connection;
    QWidget *m_dialogParent;
};

} // namespace host
