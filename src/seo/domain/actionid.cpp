/*
 * Maps each action id to its object name, the text of the enumerator exactly as spelled. Each of
 * the enumerators declared in the header has its own case returning a literal of the same
 * spelling. That includes the ones starting with a lowercase "get" and the "Embeded" spelling, so
 * finding an action by its object name matches the id one to one. Renaming an enumerator without
 * changing its literal here changes nothing a name lookup sees, so the two must be kept in step.
 */
#include "actionid.h"

namespace seo {

QString ActionName(TActionId id)
{
    // The switch has no default, so a compiler warning for unhandled enumerators can point out a
    // new id that lacks a name.
    switch (id) {
    case TActionId::CustomAdd:
        return QStringLiteral("CustomAdd");
    case TActionId::OutboundAdd:
        return QStringLiteral("OutboundAdd");
    case TActionId::InboundAdd:
        return QStringLiteral("InboundAdd");
    case TActionId::CustomEdit:
        return QStringLiteral("CustomEdit");
    case TActionId::CustomDelete:
        return QStringLiteral("CustomDelete");
    case TActionId::GetChangesAction:
        return QStringLiteral("GetChangesAction");
    case TActionId::GetXMLsAction:
        return QStringLiteral("GetXMLsAction");
    case TActionId::TaxExemptionsAction:
        return QStringLiteral("TaxExemptionsAction");
    case TActionId::TaxExemptionsTB:
        return QStringLiteral("TaxExemptionsTB");
    case TActionId::SubscribeAction:
        return QStringLiteral("SubscribeAction");
    case TActionId::SEOOptions:
        return QStringLiteral("SEOOptions");
    case TActionId::CancelDespatchAction:
        return QStringLiteral("CancelDespatchAction");
    case TActionId::TransportationStartAction:
        return QStringLiteral("TransportationStartAction");
    case TActionId::AcceptReceiptAction:
        return QStringLiteral("AcceptReceiptAction");
    case TActionId::RejectReceiptAction:
        return QStringLiteral("RejectReceiptAction");
    case TActionId::DeliveryConfirmationAction:
        return QStringLiteral("DeliveryConfirmationAction");
    // The lowercase initial is kept here because the name must match the object name exactly.
    case TActionId::getDocumentAction:
        return QStringLiteral("getDocumentAction");
    case TActionId::ClearDocumentAction:
        return QStringLiteral("ClearDocumentAction");
    case TActionId::CustomApply:
        return QStringLiteral("CustomApply");
    case TActionId::getInvoiceAction:
        return QStringLiteral("getInvoiceAction");
    case TActionId::DownloadXMLAction:
        return QStringLiteral("DownloadXMLAction");
    case TActionId::getXMLEmbeddedPDFReprAction:
        return QStringLiteral("getXMLEmbeddedPDFReprAction");
    case TActionId::ImportDespatchAdviceAction:
        return QStringLiteral("ImportDespatchAdviceAction");
    case TActionId::ImportReceiptAdviceAction:
        return QStringLiteral("ImportReceiptAdviceAction");
    case TActionId::getEventsAction:
        return QStringLiteral("getEventsAction");
    case TActionId::getAcceptanceHistoryAction:
        return QStringLiteral("getAcceptanceHistoryAction");
    // The literal keeps the enumerator's spelling, since a corrected spelling would no longer find
    // the action.
    case TActionId::getEmbededFilesAction:
        return QStringLiteral("getEmbededFilesAction");
    case TActionId::getDocumentSignatureAction:
        return QStringLiteral("getDocumentSignatureAction");
    case TActionId::getExternalReferenceLinksAction:
        return QStringLiteral("getExternalReferenceLinksAction");
    case TActionId::getPDFAction:
        return QStringLiteral("getPDFAction");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; the
    // caller then gets an empty name.
    return {};
}

} // namespace seo
