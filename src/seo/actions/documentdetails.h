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

// The details of a document read by ParseXML, of the model it was downloaded as. The partner is
// the other side: the customer of a despatch advice and the supplier of a receipt advice the
// company sent or carries, the sender of one it received (received: direction 1), never the
// company itself. A postal zone the document left out (0) is not part of the address.
TDocumentDetails DocumentDetailsOf(const edn::TRequest &request, edn::TModel model,
                                   bool received);

} // namespace seo
