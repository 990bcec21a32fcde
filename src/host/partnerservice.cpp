/*
 * Shows the partner register in a picker dialog and copies the chosen row into a partner
 * description.
 */
#include "partnerservice.h"

#include "sqlpickerdialog.h"

#include <QSqlRecord>

namespace host {

PartnerService::PartnerService(QSqlDatabase connection, QWidget *dialogParent)
    : m_connection(std::move(connection))
    , m_dialogParent(dialogParent)
{}

bool PartnerService::PickPartner(TPartnerDesc &partner)
{
    // CONCAT('%', ?) lets a row match when its name, a space and its tax number end with the bound
    // search text. IFNULL keeps a partner without a tax number in the list, since MySQL's CONCAT
    // yields NULL when any part is NULL.
    SqlPickerDialog picker(
        m_connection,
        QStringLiteral("SELECT partnerid, `name`, code, `number`, debtorcompanynumber "
                       "FROM partner WHERE CONCAT(`name`, ' ', IFNULL(code, '')) "
                       "LIKE CONCAT('%', ?) ORDER BY `name`"),
        {QStringLiteral("Id"), QStringLiteral("Naziv"), QStringLiteral("PIB"),
         QStringLiteral("Matični broj"), QStringLiteral("JBKJS")},
        m_dialogParent);
    picker.setWindowTitle(QStringLiteral("Izbor partnera"));
    if (picker.exec() != QDialog::Accepted)
        return false;
    const QSqlRecord row = picker.PickedRow();
    if (row.isEmpty())
        return false;
    // The indices follow the order of the SELECT list.
    partner.PartnerId = row.value(0).toLongLong();
    partner.Name = row.value(1).toString();
    partner.Code = row.value(2).toString();
    partner.CompanyNumber = row.value(3).toString();
    partner.DebtorCompanyNumber = row.value(4).toString();
    return true;
}

} // namespace host
