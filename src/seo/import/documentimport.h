#pragma once

#include "importplan.h"

#include <seo/store/rowwrite.h>

#include <edispatchnote/envelope.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace seo {

class ImportLookups;

// The host document a received document became.
struct TImportedDocument {
    qint64 DocumentId = 0;
    QString Number;
    QString PartnerName;
    QDate IssueDate;
    // Details of an existing partner were taken over from the document.
    bool PartnerUpdated = false;
};

// The SEO row an import links, and what the new host document takes from the host.
struct TImportTarget {
    qint64 SeoDocumentId = 0;
    int SeoDirection = 0;
    qint64 UserId = 0;
    QString Currency;
    // The host's next number for a document type and return flag ("y"/"n"), taken inside the
    // import's transaction.
    std::function<QString(const QString &typeCode, const QString &returnFlag)> NextNumber;
};

// Writes a received document as a host document, whole or not at all: the partners added or
// updated as planned, the document, its shipment, its stages and its items, and the link of
// the SEO row, in one transaction. The route is kept: the company's end of the shipment names
// the warehouse (by its object code), the partner's end one of the partner's addresses, found
// by object code, else street and city, and added when the partner has none such. A value of the document that does not fit its column is
// refused before the transaction begins. The SEO row is read again, locked, inside it: when
// another workstation has linked it meanwhile nothing is written. Raises host::Error (the
// transaction rolled back) on any failure.
class DocumentImport {
public:
    DocumentImport(const QSqlDatabase &connection, const ImportLookups &lookups,
                   const edn::TRequest &request, const TImportPlan &plan);

    TImportedDocument Write(const TImportTarget &target) const;

private:
    // The rows as the document gives them, without what they take from the host.
    RowWrite PartnerRow(const TPartnerChoice &choice) const;
    // The partner's end of the route, as a new address of the partner.
    RowWrite PartnerAddressRow(const TImportTarget &target) const;
    RowWrite DocumentRow(const TImportTarget &target) const;
    RowWrite ShipmentRow() const;
    QList<RowWrite> StageRows() const;
    QList<RowWrite> ItemRows() const;

    // The partner of a choice, added or updated now from its row; 0 for none.
    qint64 ApplyChoice(const TPartnerChoice &choice, const RowWrite &row, bool &updated) const;
    // The partner's address the route names, found or added now; 0 for none.
    qint64 ApplyPartnerAddress(qint64 partnerId, RowWrite &row) const;
    void InsertShipmentStages(QList<RowWrite> &stages, qint64 shipmentId,
                              const QList<qint64> &carrierIds) const;
    void InsertDocumentItems(QList<RowWrite> &items, qint64 documentId, qint64 partnerId) const;
    void LinkSeoDocument(const TImportTarget &target, qint64 documentId) const;

    QSqlDatabase m_connection;
    const ImportLookups &m_lookups;
    const edn::TRequest &m_request;
    const TImportPlan &m_plan;
};

} // namespace seo
