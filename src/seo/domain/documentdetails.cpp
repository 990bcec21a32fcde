/*
 * Reads from a parsed document what the list shows for a row with no host document. The partner is
 * chosen by the company's role, and each of the route's two addresses falls back to the party's
 * own seat when the shipment gives none.
 */
#include "documentdetails.h"

#include "addressrule.h"

#include <edispatchnote/datetimes.h>
#include <edispatchnote/envelope.h>

namespace seo {

namespace {

QString AddressOf(const edn::TPostalAddress &address)
{
    // A postal zone of 0 passes an empty part, so ComposeAddress leaves it out.
    return ComposeAddress({address.StreetName, address.CityName,
                           address.PostalZone == 0 ? QString()
                                                   : QString::number(address.PostalZone)});
}

// The route's end as the shipment gives it; the party's seat only where the shipment has none.
QString RouteAddress(const edn::TPostalAddress &shipment, const edn::TParty &party)
{
    const QString address = AddressOf(shipment);
    return address.isEmpty() ? AddressOf(party.PostalAddress) : address;
}

} // namespace

TDocumentDetails DocumentDetailsOf(const edn::TRequest &request, edn::TModel model,
                                   edn::TRole role)
{
    TDocumentDetails details;
    // supplier means the partner shown is the supplier. That holds for a customer, and for a
    // carrier only on a receipt advice; a supplier always sees the customer.
    const bool supplier = role == edn::roCustomer
                          || (role != edn::roSupplier && model == edn::moReceiptAdvices);
    details.Partner = supplier ? request.SupplierParty.Name : request.CustomerParty.Name;
    details.IssueDate = request.IssueDate == 0 ? QDate() : edn::DatePart(request.IssueDate);
    const edn::TDelivery &delivery = request.Shipment.Delivery;
    details.DespatchAddress = RouteAddress(delivery.Despatch.DespatchAddress, request.SupplierParty);
    details.DeliveryAddress = RouteAddress(delivery.DeliveryAddress, request.CustomerParty);
    return details;
}

} // namespace seo
