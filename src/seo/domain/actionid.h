#pragma once

#include <QString>

namespace seo {

// Every action of the document list and of the document's detail form, one id each; the
// object name of an action is its id's name, and its availability is ActionAvailability's.
enum class TActionId {
    // The document list.
    CustomAdd,
    OutboundAdd,
    InboundAdd,
    CustomEdit,
    CustomDelete,
    GetChangesAction,
    GetXMLsAction,
    TaxExemptionsAction,
    // The tool button of the tax exemptions, an action of its own beside the menu entry.
    TaxExemptionsTB,
    SubscribeAction,
    SEOOptions,
    // The detail form of one document.
    CancelDespatchAction,
    TransportationStartAction,
    AcceptReceiptAction,
    RejectReceiptAction,
    DeliveryConfirmationAction,
    getDocumentAction,
    ClearDocumentAction,
    CustomApply,
    getInvoiceAction,
    DownloadXMLAction,
    getXMLEmbeddedPDFReprAction,
    ImportDespatchAdviceAction,
    ImportReceiptAdviceAction,
    getEventsAction,
    getAcceptanceHistoryAction,
    getEmbededFilesAction,
    getDocumentSignatureAction,
    getExternalReferenceLinksAction,
    getPDFAction,
};

// The action's object name: the id as written above ("CancelDespatchAction").
QString ActionName(TActionId id);

} // namespace seo
