#pragma once

#include <QDate>
#include <QString>

namespace host {

// A host document as the document service's picker returns it. The host counts directions
// with the opposite sign of the despatch-note module: 1 outbound, -1 inbound, 0 neither.
struct TDocumentDesc {
    qint64 DocumentId = 0;
    QString DocumentTypeCode;
    int Direction = 0;
    QString Number;
    QDate IssueDate;
    qint64 PartnerId = 0;
    qint64 PartnerAddressId = 0;
    qint64 WarehouseId = 0;
};

} // namespace host
