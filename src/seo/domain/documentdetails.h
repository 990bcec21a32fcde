#pragma once

#include <edispatchnote/enums.h>

#include <QDate>
#include <QString>

namespace edn {
struct TRequest;
}

namespace seo {

// What the list shows of a document not linked to a host document, as read from its signed
// XML: the partner, the issue date and the two addresses, each composed by the one address
// rule.
struct TDocumentDetails {
    QString Partner;
    QDate IssueDate;
    QString DespatchAddress;
    QString DeliveryAddress;

    bool operator==(const TDocumentDetails &) const = default;
};

// The details of a document read by ParseXML, of the model it was downloaded as, for the
// company in role (the role of the row's direction). The partner is the other side, never the
// company: the customer when the company is the supplier, the supplier when it is the
// customer; to a carrier, the customer of a despatch advice and the supplier of a receipt
// advice. The addresses are the route of the shipment, where the goods leave from and where
// they arrive, each the party's seat (the supplier's, the customer's) only where the shipment
// names none. A postal zone the document left out (0) is not part of the address.
TDocumentDetails DocumentDetailsOf(const edn::TRequest &request, edn::TModel model,
                                   edn::TRole role);

} // namespace seo
