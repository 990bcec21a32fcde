/*
 * Turns a parsed document into the list's details: the partner's name, the issue date, and both
 * parties' addresses.
 */
#include "documentdetails.h"

#include <seo/store/addressrule.h>

#include <edispatchnote/datetimes.h>
#include <edispatchnote/envelope.h>

namespace seo {

namespace {

QString AddressOf(const edn::TParty &party)
{
    const edn::TPostalAddress &address = party.PostalAddress;
    // A postal zone of 0 contributes an empty part.
    return ComposeAddress({address.StreetName, address.CityName,
                           address.PostalZone == 0 ? QString()
                                                   : QString::number(address.PostalZone)});
}

} // namespace

TDocumentDetails DocumentDetailsOf(const edn::TRequest &request, edn::TModel model,
                                   edn::TRole role)
{
    TDocumentDetails details;
    // The supplier is the partner when the company is the customer, or when it is neither side and
    // the model is receipt advices; for example, a carrier with despatch advices gets the
    // customer's name.
    const bool supplier = role == edn::roCustomer
                          || (role != edn::roSupplier && model == edn::moReceiptAdvices);
    details.Partner = supplier ? request.SupplierParty.Name : request.CustomerParty.Name;
    // An issue date of 0 stays a null QDate.
    details.IssueDate = request.IssueDate == 0 ? QDate() : edn::DatePart(request.IssueDate);
    details.DespatchAddress = AddressOf(request.SupplierParty);
    details.DeliveryAddress = AddressOf(request.CustomerParty);
    return details;
}

} // namespace seo
