#pragma once

// The enumerations shared with the service library. Their ordinals cross the library boundary,
// so members keep their order.

namespace edn {

enum TRole : int { roCarrier, roCustomer, roSupplier, roRequest };
enum TModel : int { moDespatchAdvices, moReceiptAdvices, moApplicationResponses };
enum TResourceType : int { reDetails, reXML, reSignature, rePDF };
enum TRequestType : int {
    rtDespatchAdvice,
    rtReceiptAdvice,
    rtApplicationResponse,
    rtInvoice,
    rtCreditNote
};
enum TAdviceTypeCode : int { atcInt, atcExt };
enum TIdentityDocumentType : int { idtDrivinLicense, idtIdentityCard, idtPassport };
enum TShipmentMethodType : int {
    smtSeller,
    smtCarrier,
    smtRecipient,
    smtPersonalPickup,
    smtPersonalDelivery
};

} // namespace edn
