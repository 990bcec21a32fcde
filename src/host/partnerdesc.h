#pragma once

#include <QString>

namespace host {

// A partner as the host's partner picker returns it.
struct TPartnerDesc {
    qint64 PartnerId = 0;
    QString Name;
    QString Code;                 // tax identification number
    QString CompanyNumber;        // registration number
    QString DebtorCompanyNumber;  // public-funds user number
};

} // namespace host
